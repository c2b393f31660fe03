// The form writer's rules, shared with the saving of form files: which values of a
// component it stores, in which order, how it spells and lays them out, and where a
// component's block nests.
#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "vcl/classes.h"

namespace vcl::streaming {

// One value that the writer may store for a component: a property at a dotted path
// ("Caption", "Font.Height", "Buddy"), or the lines of a string list ("Items.Strings").
struct StoredSlot {
    String Path;
    const TObject* Object = nullptr;  // the object that publishes Prop
    PPropInfo Prop = nullptr;
    const TStrings* Lines = nullptr;  // set for a string list's Strings
};

// Calls `visit` for every slot of `component` in the writer's order: its readable and
// stored properties in their published order, a sub-object's in its place as dotted
// paths, written or not. A component reference or a value counts only when writable.
void ForEachStoredSlot(const TObject* component,
                       const std::function<void(const StoredSlot&)>& visit);

// True when the writer leaves the slot out as being at its default.
bool IsDefaultSlot(const StoredSlot& slot);

// The slot's value in the one spelling of the platform, as PropertyValueToText (or
// StringListToText) gives it; empty when a form text cannot hold it.
String SlotText(const StoredSlot& slot, const TComponent* root);

// A string as a form text writes it: printable runs in quotes, other characters as #nn
// codes ('one'#13#10'two'), '' for an empty one.
String QuotedText(const String& text);

// How the text of a form file is laid out: the indentation of one level and the end of
// a line.
struct TextLayout {
    String Unit = "  ";
    String Newline = "\n";
};

// The slot's value as the writer puts it after "Path = ": a string list over lines of
// its own, each indented by `itemIndent`; anything else as SlotText.
String LaidOutSlotText(const StoredSlot& slot, const TComponent* root, const String& itemIndent,
                       const TextLayout& layout);

// Writes the text of `root`, or the block of one of its components.
class FormWriter {
public:
    explicit FormWriter(TComponent* root, TextLayout layout = {});

    String Run();
    // The block of `component` and of the components nested in it, each line indented by
    // `indent` and its depth below the block.
    String Block(TComponent* component, const String& indent);

    // The component that `component` nests under: its parent component when that is one
    // of the root's and leads up to the root, else the root.
    const TComponent* EnclosingOf(const TComponent* component) const;
    // The components nested in `component`, in their owner's order.
    const std::vector<TComponent*>& NestedIn(const TComponent* component) const;

private:
    void Line(int depth, const String& text);
    bool IsOwned(const TComponent* component) const { return owned_.count(component) != 0; }
    void WriteComponent(TComponent* component, int depth);
    void WriteIntegerLists(const TComponent& component, int depth);

    TComponent* root_;
    TextLayout layout_;
    String indent_;
    std::unordered_set<const TComponent*> owned_;
    std::unordered_map<const TComponent*, std::vector<TComponent*>> children_;
    String out_;
};

}  // namespace vcl::streaming
