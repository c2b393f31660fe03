// What saving and reloading form files share.
#include <unordered_map>
#include <unordered_set>

#include "form_files_internal.h"
#include "streaming_assign.h"
#include "streaming_write.h"
#include "vcl/stored_values.h"
#include "vcl/streaming.h"

namespace vcl {

// Component and path are joined with a dot only when both are there: "Button1" and "Font.Size"
// give "Button1.Font.Size: " before the message, while a path alone stands without a leading dot.
String TFormReport::Text() const {
    if (Component.empty() && Path.empty()) return What;
    String where = Component;
    if (!Path.empty()) where += (where.empty() ? "" : ".") + Path;
    return where + ": " + What;
}

std::vector<TStoredValue> SnapshotValues(const TComponent* component, const TComponent* root) {
    std::vector<TStoredValue> values;
    streaming::ForEachStoredSlot(component, [&](const streaming::StoredSlot& slot) {
        values.push_back({slot.Path, streaming::SlotText(slot, root)});
    });
    return values;
}

// Matches the two snapshots by path, ignoring case, and compares texts exactly. New and altered
// values come first, in the order of `after`, then the values that are gone, in the order of
// `before`. An altered or vanished value carries its old text; a new one is given none.
std::vector<TPropertyRef> ChangedValues(const String& component,
                                        const std::vector<TStoredValue>& before,
                                        const std::vector<TStoredValue>& after) {
    // Holds pointers into `before`, so that vector must stay unchanged while the map is in use.
    std::unordered_map<String, const String*> was;  // by the path in upper case
    for (const TStoredValue& value : before) was.emplace(UpperCase(value.Path), &value.Text);
    std::vector<TPropertyRef> changed;
    for (const TStoredValue& value : after) {
        auto it = was.find(UpperCase(value.Path));
        if (it == was.end())
            changed.push_back({component, value.Path});
        else if (*it->second != value.Text)
            changed.push_back({component, value.Path, *it->second});
        // Erasing each matched path leaves in the map just the paths that `after` lacks, which the
        // last loop reports.
        if (it != was.end()) was.erase(it);
    }
    // Walks the vector and not the map, because an unordered map would give the vanished values in
    // no fixed order.
    for (const TStoredValue& value : before)
        if (was.count(UpperCase(value.Path)))
            changed.push_back({component, value.Path, value.Text});
    return changed;
}

namespace form_files {

using streaming::ObjectBlock;
using streaming::PropertyAssignment;

// The top block is filed under the empty name with no parent, the same key by which ComponentByKey
// finds the root. Entries point into the tree, so it must outlive the index and not be changed
// meanwhile.
BlockIndex::BlockIndex(const ObjectBlock& top) {
    byName_.emplace(String(), Entry{&top, nullptr});
    for (const ObjectBlock& child : top.Children) Add(child, &top);
}

void BlockIndex::Add(const ObjectBlock& block, const ObjectBlock* parent) {
    // The first block of a name wins. An unnamed or repeated block gets no entry, yet its children
    // are still indexed with it as their parent.
    if (!block.Name.empty() && byName_.emplace(block.Name, Entry{&block, parent}).second)
        nested_.push_back(&block);
    for (const ObjectBlock& child : block.Children) Add(child, &block);
}

const BlockIndex::Entry* BlockIndex::Find(const String& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

String JoinedPath(const std::vector<String>& path) {
    String joined;
    for (const String& step : path) joined.append(joined.empty() ? "" : ".").append(step);
    return joined;
}

// Compares whole joined paths, so "Font" does not match an assignment to "Font.Size". If a path is
// assigned twice, the first assignment is returned.
const PropertyAssignment* FindAssignment(const ObjectBlock& block, const String& path) {
    for (const PropertyAssignment& assignment : block.Properties)
        if (SameText(JoinedPath(assignment.Path), path)) return &assignment;
    return nullptr;
}

TComponent* ComponentByKey(TComponent* root, const String& key) {
    return key.empty() ? root : root->FindComponent(key);
}

// A path that does not parse or resolve gives an empty text, just as an empty value does, so
// callers cannot tell the two apart.
String StoredTextAt(TComponent* component, const String& path, const TComponent* root) {
    try {
        streaming::PropertyTarget target =
            streaming::ResolveProperty(component, streaming::ParsePath(path), 0);
        if (target.Lines) return StringListToText(*target.Lines);
        return PropertyValueToText(target.Object, target.Prop, root);
    } catch (const streaming::ReadFailure&) {
        return {};
    } catch (const Exception&) {
        return {};
    }
}

namespace {

// What the writer wrote of an added component: its values that are not at their
// defaults.
void RecordWrittenValues(TStoredComponent& entry, const TComponent* component,
                         const TComponent* root) {
    streaming::ForEachStoredSlot(component, [&](const streaming::StoredSlot& slot) {
        // Default values and empty texts get no stored entry.
        if (streaming::IsDefaultSlot(slot)) return;
        String text = streaming::SlotText(slot, root);
        if (!text.empty()) entry.Store(slot.Path, std::move(text));
    });
}

}  // namespace

// Builds a fresh set of stored values from the old one and the edits, then swaps it in at the end.
// The old set stays readable through `before` until then.
void FollowEdits(TComponent* root, const std::vector<TFormEdit>& edits, bool recordAddedBlocks) {
    const TStoredValues* before = FindStoredValues(root);
    std::unordered_set<String> removed;  // by their names in upper case
    // Removals are collected first, so a component added under the name of a removed one starts
    // without the old values.
    for (const TFormEdit& edit : edits)
        if (edit.Kind == TFormEditKind::ComponentRemoved) removed.insert(UpperCase(edit.Component));
    TStoredValues after;
    if (before != nullptr)
        for (const String& name : before->ComponentNames())
            if (removed.count(UpperCase(name)) == 0) after.Entry(name) = *before->Find(name);
    for (const TFormEdit& edit : edits) {
        TComponent* component = ComponentByKey(root, edit.Component);
        // An edit may name a component that the root no longer has; there is nothing to store for
        // it.
        if (component == nullptr) continue;
        switch (edit.Kind) {
            case TFormEditKind::Changed:
            case TFormEditKind::Added:
                if (!edit.Text.empty()) {
                    after.Entry(edit.Component).Store(edit.Path, edit.Text);
                    break;
                }
                // A change with no text drops the stored value instead of keeping an empty one.
                [[fallthrough]];
            case TFormEditKind::Removed:
                after.Entry(edit.Component).Remove(edit.Path);
                break;
            case TFormEditKind::ComponentAdded:
                if (recordAddedBlocks)
                    RecordWrittenValues(after.Entry(edit.Component), component, root);
                break;
            case TFormEditKind::ComponentRemoved:
                break;
        }
    }
    ReplaceStoredValues(root, std::move(after));
}

}  // namespace form_files

}  // namespace vcl
