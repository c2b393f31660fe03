// What the window inspects and edits: the inspected object, the property being edited
// and the sub-object switch. Every change of this state goes through the operations
// below, which keep its one rule: SubObjEditing is true exactly while a switch is in
// force, and then InspectedObj holds the sub-object and SavedObj the chosen component.
#pragma once

#include "vcl/classes.h"

namespace orvex {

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

private:
    vcl::TObject* inspectedObj_ = nullptr;
    vcl::TComponent* savedObj_ = nullptr;
    bool subObjEditing_ = false;
    vcl::PPropInfo editProp_ = nullptr;
    vcl::Integer editRow_ = 0;
    bool editChanged_ = false;
};

}  // namespace orvex
