// What the inspector inspects and edits: the inspected object, the property being edited
// and the sub-object switch. Every change of this state goes through the operations
// below, which keep its one rule: SubObjEditing is true exactly while a switch is in
// force, and then InspectedObj holds the sub-object and SavedObj the chosen component.
#pragma once

#include <variant>

#include "vcl/classes.h"

namespace orvex {

// A value as an editor writes it: an ordinal (through SetOrdProp) or a string (through
// SetStrProp).
using TEditorValue = std::variant<int64_t, vcl::String>;

class TEditState {
public:
    // The object whose properties, events and data the grids show and into which the
    // editors write; during a switch, the sub-object.
    vcl::TObject* InspectedObj() const { return inspectedObj_; }
    // During a switch, the component to return to when it ends.
    vcl::TComponent* SavedObj() const { return savedObj_; }
    bool SubObjEditing() const { return subObjEditing_; }
    // The property of the value cell selected last and that cell's row; nil and 0 until
    // the first selection. Nothing but the next selection replaces them.
    vcl::PPropInfo EditProp() const { return editProp_; }
    vcl::Integer EditRow() const { return editRow_; }
    // The text of the open edit box has changed since the box opened.
    bool EditChanged() const { return editChanged_; }

    // The component chosen in the components list: SavedObj during a switch,
    // InspectedObj otherwise. Not checked for liveness.
    vcl::TObject* ChosenObject() const { return subObjEditing_ ? savedObj_ : inspectedObj_; }
    // The sub-object of the switch in force; nil when none is.
    vcl::TObject* SwitchedSubObject() const { return subObjEditing_ ? inspectedObj_ : nullptr; }

    // Nothing inspected, no switch.
    void Reset();
    // Inspects `object`, the choice of the components list. Expects no switch in force.
    void Inspect(vcl::TObject* object) { inspectedObj_ = object; }
    // Records the value cell selected in a property or event grid.
    void SelectValueCell(vcl::PPropInfo prop, vcl::Integer row);
    // The sub-object switch: while an editor is open on a row of a sub-object, that
    // sub-object is the inspected object and the chosen component waits in SavedObj.
    // Begin expects no switch in force; End returns to the chosen component and does
    // nothing when no switch is in force.
    void BeginSubObjectSwitch(vcl::TObject* subObject);
    void EndSubObjectSwitch();
    // Set on every change of an edit box's text, cleared when one opens.
    void SetEditChanged(bool changed) { editChanged_ = changed; }

    // The in-place editor that is open writes to one object: the one it was opened for,
    // kept by its identity, so that a write never reaches an object listed in its place
    // or a new one at its address. `shownText` is the value text it shows, `opened` the
    // value it opened with.
    void EditorOpened(vcl::TObject* target, const vcl::String& shownText, TEditorValue opened);
    // No editor is open: nothing is written until the next one opens.
    void EditorClosed();
    // The object the open editor was opened for, while that very object lives; nil when
    // no editor is open or its object is gone.
    vcl::TObject* EditTarget() const;
    // An editor is open: from EditorOpened to EditorClosed, whether or not its object
    // still lives.
    bool EditorOpen() const { return target_ != nullptr; }
    // The value text of the edited property as the open editor last showed it: at
    // opening, and after each of its writes. A text in the editor that differs from it
    // is typing that has not been written.
    const vcl::String& ShownText() const { return shownText_; }
    void SetShownText(const vcl::String& text) { shownText_ = text; }
    // The value the property had when the editor opened.
    const TEditorValue& OpenedValue() const { return openedValue_; }

    // While the property grid is being listed its rows are not yet what they will show,
    // and the open editor waits for the end of the listing to follow them.
    bool Listing() const { return listing_ > 0; }
    void BeginListing() { ++listing_; }
    void EndListing() { --listing_; }

private:
    vcl::TObject* inspectedObj_ = nullptr;
    vcl::TComponent* savedObj_ = nullptr;
    bool subObjEditing_ = false;
    vcl::PPropInfo editProp_ = nullptr;
    vcl::Integer editRow_ = 0;
    bool editChanged_ = false;
    vcl::TObject* target_ = nullptr;
    vcl::TObjectId targetId_ = 0;
    vcl::String shownText_;
    TEditorValue openedValue_;
    int listing_ = 0;
};

}  // namespace orvex
