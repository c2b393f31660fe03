/*
 * Records writes as form texts before and after, and replays them for undo and redo. Write takes a
 * snapshot on both sides of the caller's function; Undo and Redo look the object up by identity
 * and assign the matching snapshot through WriteBack. entries_ is split by done_: entries below it
 * are done, those from it on wait for Redo, and each change to the list must keep done_ within its
 * size.
 */
#include "changes/journal.h"

#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

String ReadPathText(const TObject* object, const String& path) {
    // "Strings" is no published property of a list, so its lines are read directly; for an object
    // that is not a list the name is looked up like any other.
    if (SameText(path, "Strings"))
        if (auto* lines = dynamic_cast<const TStrings*>(object)) return StringListToText(*lines);
    PPropInfo prop = GetPropInfo(object, path);
    return prop ? PropertyValueToText(object, prop, nullptr) : String();
}

// A getter that raises leaves the value unknown; the write itself must still go ahead,
// so the journal only leaves out what it could not read.
String PathText(const TObject* object, const String& path) {
    try {
        return ReadPathText(object, path);
    } catch (const Exception&) {
        return {};
    }
}

std::vector<TStoredValue> Snapshot(const TObject* object, const std::vector<String>& paths) {
    std::vector<TStoredValue> values;
    for (const String& path : paths) values.push_back({path, PathText(object, path)});
    return values;
}

void WriteBack(TObject* object, const std::vector<TStoredValue>& values) {
    // An empty text marks a value that could not be read, so it is left alone rather than
    // assigned.
    for (const TStoredValue& value : values)
        if (!value.Text.empty()) AssignPropertyText(object, value.Path, value.Text, nullptr);
}

}  // namespace

void TEditJournal::Write(TObject* object, const String& label, const std::vector<String>& paths,
                         const std::function<void()>& write) {
    std::vector<TStoredValue> before = Snapshot(object, paths);
    write();
    std::vector<TStoredValue> after = Snapshot(object, paths);
    bool changed = false;
    for (size_t i = 0; i < before.size(); ++i) changed = changed || before[i].Text != after[i].Text;
    if (!changed) return;
    // With five entries and done_ at 3, a new write drops the two undone ones and becomes the
    // fourth.
    entries_.resize(done_);
    entries_.push_back({object, LiveObjectId(object), label, std::move(before), std::move(after)});
    done_ = entries_.size();
    Changed();
}

bool TEditJournal::Undo() {
    while (done_ > 0) {
        TJournalEntry& entry = entries_[done_ - 1];
        if (TObject* object = FindLiveObject(entry.Object, entry.Identity)) {
            WriteBack(object, entry.Before);
            // Moved only after WriteBack returns, so a setter that raises leaves the entry
            // undoable.
            --done_;
            Changed();
            return true;
        }
        // Erasing a done entry shifts the undone ones down by one, so done_ drops with it and
        // still marks the first of them.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_ - 1));
        --done_;
    }
    return false;
}

bool TEditJournal::Redo() {
    while (done_ < entries_.size()) {
        TJournalEntry& entry = entries_[done_];
        if (TObject* object = FindLiveObject(entry.Object, entry.Identity)) {
            WriteBack(object, entry.After);
            ++done_;
            Changed();
            return true;
        }
        // The next undone entry slides into this index, so done_ stays as it is.
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_));
    }
    return false;
}

void TEditJournal::Changed() const {
    if (OnChange) OnChange();
}

std::vector<String> ValuePaths(const TObject* object) {
    std::vector<String> paths;
    for (PPropInfo prop : GetPropList(object))
        if (prop->Readable() && prop->Writable() && prop->PropType->Kind != tkClass)
            paths.push_back(prop->Name.str());
    return paths;
}

String JournalLabel(const TObject* object, const String& property) {
    auto* component = dynamic_cast<const TComponent*>(object);
    String owner =
        component && !component->Name().empty() ? component->Name() : object->ClassName();
    return property.empty() ? owner : owner + "." + property;
}

}  // namespace orvex
