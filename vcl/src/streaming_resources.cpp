// Form resources: the form texts that classes carry, by class name.
#include <map>
#include <mutex>

#include "vcl/streaming.h"

namespace vcl {

namespace {

// Keys that differ only in letter case are one entry: for "TMainForm" and "TMAINFORM" CompareText
// gives 0, so neither sorts before the other.
struct NameLess {
    bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// Modules register from static initializers and unregister from static destructors in
// any order at exit, so the table is never destroyed.
struct FormResource {
    String Text;
    String FileName;
};

struct FormResources {
    std::mutex lock;
    std::map<String, FormResource, NameLess> byClass;
};

FormResources& Resources() {
    // Built on the first call, so a static initializer in another module can register before this
    // file's own statics have run.
    static FormResources* resources = new FormResources;
    return *resources;
}

}  // namespace

void RegisterFormResource(std::string_view className, std::string_view text,
                          std::string_view fileName) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    // Registering a name again overwrites its entry in place, so a pointer from FindFormResource
    // then sees the new text.
    resources.byClass[String(className)] = {String(text), String(fileName)};
}

void UnregisterFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    // A name that is not registered is ignored.
    resources.byClass.erase(String(className));
}

const String* FindFormResource(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    auto it = resources.byClass.find(String(className));
    // Points into the map's node, which other insertions and erasures don't move; it dangles once
    // this class is unregistered. The lock covers the lookup only, not the caller's reading of the
    // text.
    return it == resources.byClass.end() ? nullptr : &it->second.Text;
}

String FormResourceFileName(std::string_view className) {
    FormResources& resources = Resources();
    std::lock_guard guard(resources.lock);
    auto it = resources.byClass.find(String(className));
    // A copy, so it outlives the entry. Empty means either no entry or one registered without a
    // file name.
    return it == resources.byClass.end() ? String() : it->second.FileName;
}

TFormResourceRegistration::TFormResourceRegistration(std::string_view className,
                                                     std::string_view text,
                                                     std::string_view fileName)
    : ClassName(className) {
    RegisterFormResource(className, text, fileName);
}

TFormResourceRegistration::~TFormResourceRegistration() {
    UnregisterFormResource(ClassName);
}

}  // namespace vcl
