// The component palette: classes by page, each entry remembering the package that put
// it there.
#include <algorithm>

#include "packages_internal.h"
#include "vcl/classes.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Keeps the component palette as one flat list, in the order entries were made, from which pages
// and their classes are worked out on demand. RegisterComponents checks a whole batch, then adds
// entries stamped with the package whose code is running. The loader relies on that order: it
// takes a count before a Register procedure and drops the later entries if the procedure fails.
struct PaletteEntry {
    String Page;
    TClass Class;
    const void* Package;  // nil for the program
};

// Built on first use, so classes can be registered from static initializers in other units,
// whatever order those run in.
std::vector<PaletteEntry>& Palette() {
    static std::vector<PaletteEntry> entries;
    return entries;
}

bool OnPage(const String& page, TClass cls) {
    auto& entries = Palette();
    return std::any_of(entries.begin(), entries.end(), [&](const PaletteEntry& entry) {
        return entry.Class == cls && SameText(entry.Page, page);
    });
}

// Raises before anything is stored; the nil test comes first because the next one calls through
// the class.
void CheckPaletteClass(const String& page, TClass cls) {
    if (!cls) throw EComponentError("Cannot put a nil class on palette page " + page);
    if (!cls->InheritsFrom(TComponent::StaticClass()))
        throw EComponentError("Cannot put " + cls->ClassName() + " on palette page " + page +
                              ": it is not a component class");
}

}  // namespace

void RegisterComponents(const String& page, const std::vector<TClass>& classes) {
    if (Trim(page).empty()) throw EComponentError("A palette page needs a name");
    // The batch is checked in full before the first entry is made, so one bad class leaves the
    // palette as it was.
    for (TClass cls : classes) CheckPaletteClass(page, cls);
    const void* package = detail::RegisteringPackage();
    for (TClass cls : classes) {
        RegisterClass(cls);
        // A class already on this page keeps its first entry and that entry's package. The same
        // class may still stand on several pages.
        if (!OnPage(page, cls)) Palette().push_back({page, cls, package});
    }
}

void RegisterComponents(const String& page, std::initializer_list<TClass> classes) {
    RegisterComponents(page, std::vector<TClass>(classes));
}

std::vector<String> GetPalettePages() {
    std::vector<String> pages;
    for (const PaletteEntry& entry : Palette()) {
        bool listed = std::any_of(pages.begin(), pages.end(),
                                  [&](const String& page) { return SameText(page, entry.Page); });
        // A page takes its place and its spelling from the first entry that names it.
        if (!listed) pages.push_back(entry.Page);
    }
    return pages;
}

std::vector<TClass> GetPaletteClasses(const String& page) {
    std::vector<TClass> classes;
    for (const PaletteEntry& entry : Palette())
        if (SameText(entry.Page, page)) classes.push_back(entry.Class);
    return classes;
}

namespace detail {

size_t PaletteEntryCount() {
    return Palette().size();
}

void DropPaletteEntriesFrom(size_t count) {
    // Without the test, a count above the current size would make resize add blank entries with
    // nil classes.
    if (count < Palette().size()) Palette().resize(count);
}

void RemovePaletteEntries(const void* package, const std::vector<TClass>& classes) {
    std::erase_if(Palette(), [&](const PaletteEntry& entry) {
        return entry.Package == package ||
               std::find(classes.begin(), classes.end(), entry.Class) != classes.end();
    });
}

}  // namespace detail
}  // namespace vcl
