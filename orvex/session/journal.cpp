/*
 * Records writes as texts read before and after them, and assigns those texts again for undo and
 * redo. entries_ is divided at done_: the entries below it are done, those from it on wait for
 * Redo. Entries of one step share a number and lie side by side, so Undo and Redo move done_
 * across the whole run. Objects are looked up by identity before they are written, and the entries
 * of dead ones are erased on the way.
 */
#include "session/journal.h"

#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

// The object that holds the last step of a dotted path, and that step: Height of the
// font for "Font.Height". Nil when a step on the way is no object.
const TObject* PathHolder(const TObject* object, const String& path, String& last) {
    // For "Font.Height" the loop looks up Font, moves to its object and sets begin to 5, which
    // leaves Height as the last step. A path without a dot gives back the object itself.
    size_t begin = 0;
    for (size_t dot = path.find('.'); dot != String::npos; dot = path.find('.', begin)) {
        PPropInfo step = object ? GetPropInfo(object, path.substr(begin, dot - begin)) : nullptr;
        if (step == nullptr || step->PropType->Kind != tkClass) return nullptr;
        object = GetObjectProp(object, step);
        begin = dot + 1;
    }
    last = path.substr(begin);
    return object;
}

String ReadPathText(const TObject* object, const String& path, const TComponent* root) {
    String last;
    const TObject* holder = PathHolder(object, path, last);
    if (holder == nullptr) return {};
    // Strings is taken as the lines of a string list, not as a property; on any other holder the
    // name goes through the ordinary look-up.
    if (SameText(last, "Strings"))
        if (auto* lines = dynamic_cast<const TStrings*>(holder)) return StringListToText(*lines);
    PPropInfo prop = GetPropInfo(holder, last);
    return prop ? PropertyValueToText(holder, prop, root) : String();
}

// A getter that raises leaves the value unknown; the write itself must still go ahead,
// so the journal only leaves out what it could not read.
String PathText(const TObject* object, const String& path, const TComponent* root) {
    try {
        return ReadPathText(object, path, root);
    } catch (const Exception&) {
        // WriteBack skips an empty text, so a value that could not be read is never assigned.
        return {};
    }
}

std::vector<TStoredValue> Snapshot(const TObject* object, const std::vector<String>& paths,
                                   const TComponent* root) {
    std::vector<TStoredValue> values;
    for (const String& path : paths) values.push_back({path, PathText(object, path, root)});
    return values;
}

void WriteBack(TObject* object, const TJournalEntry& entry,
               const std::vector<TStoredValue>& values) {
    // The root may have been freed since the write, so it is found again by identity.
    TComponent* root = static_cast<TComponent*>(FindLiveObject(entry.Root, entry.RootIdentity));
    for (const TStoredValue& value : values)
        if (!value.Text.empty()) AssignPropertyText(object, value.Path, value.Text, root);
}

}  // namespace

void TEditJournal::Write(TObject* object, const String& label, const std::vector<String>& paths,
                         const std::function<void()>& write, TComponent* root) {
    // The object must survive the write, as it is read again right after it.
    std::vector<TStoredValue> before = Snapshot(object, paths, root);
    write();
    std::vector<TStoredValue> after = Snapshot(object, paths, root);
    bool changed = false;
    for (size_t i = 0; i < before.size(); ++i) changed = changed || before[i].Text != after[i].Text;
    if (!changed) return;
    // Undone entries are dropped only once a change is certain, so a write that changes nothing
    // leaves Redo possible. With 5 entries and done_ at 3, two are dropped and the new one becomes
    // the fourth.
    entries_.resize(done_);
    const size_t step = inStep_ ? lastStep_ : ++lastStep_;
    entries_.push_back({object, LiveObjectId(object), root, LiveObjectId(root), label,
                        std::move(before), std::move(after), step});
    done_ = entries_.size();
    Changed();
}

void TEditJournal::Step(const std::function<void()>& writes) {
    if (inStep_) return writes();
    inStep_ = true;
    changedInStep_ = false;
    ++lastStep_;
    // Writes recorded before a raise remain as a step. inStep_ has to be cleared first, or Changed
    // would only set its flag again and nobody would be told.
    TryFinally(writes, [this] {
        inStep_ = false;
        if (changedInStep_) Changed();
    });
}

bool TEditJournal::Undo() {
    bool undone = false;
    while (done_ > 0 && !undone) {
        // The number is copied because the entry it comes from may be erased below. When every
        // object of a step is gone, the outer loop goes on to the step before.
        const size_t step = entries_[done_ - 1].Step;
        while (done_ > 0 && entries_[done_ - 1].Step == step) {
            TJournalEntry& entry = entries_[done_ - 1];
            if (TObject* object = FindLiveObject(entry.Object, entry.Identity)) {
                WriteBack(object, entry, entry.Before);
                undone = true;
            } else {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_ - 1));
            }
            // Both branches count down, as an erased entry also lay below done_. The count drops
            // only after WriteBack, so an entry whose setter raises still counts as done.
            --done_;
        }
    }
    if (undone) Changed();
    return undone;
}

bool TEditJournal::Redo() {
    bool redone = false;
    while (done_ < entries_.size() && !redone) {
        const size_t step = entries_[done_].Step;
        while (done_ < entries_.size() && entries_[done_].Step == step) {
            TJournalEntry& entry = entries_[done_];
            if (TObject* object = FindLiveObject(entry.Object, entry.Identity)) {
                WriteBack(object, entry, entry.After);
                redone = true;
                ++done_;
            } else {
                // done_ stays put here: the entry after the erased one slides into its place and
                // is looked at next.
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(done_));
            }
        }
    }
    if (redone) Changed();
    return redone;
}

void TEditJournal::Changed() {
    if (inStep_) {
        changedInStep_ = true;
        return;
    }
    if (changed_) changed_();
}

std::vector<String> ValuePaths(const TObject* object) {
    std::vector<String> paths;
    // A value that cannot be read has no text to keep, and one that cannot be written could not be
    // put back.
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
