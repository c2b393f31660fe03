/*
 * Fills the data grid with run-time values of the inspected object, working down its class levels.
 * UpdateData clears the header cell, sizes the grid and opens one fill, which it lends to a row
 * function for each level that the object belongs to. Those functions turn values into text and
 * hand them to AddDataRow, which writes at the fill's current row and then advances it. The order
 * of the calls is therefore the order of the rows.
 */
#include "inspect/runtime_values.h"

#include "inspect/grid_rows.h"
#include "inspect/value_text.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// Writes the next data row: the value's name and text, and its type's information.
void AddDataRow(TGridFill& fill, const String& name, const String& text, PTypeInfo type) {
    TStringGrid& grid = fill.Grid();
    grid.SetCells(0, fill.Row(), name);
    grid.SetCells(1, fill.Row(), text);
    SetCellTypeInfo(grid, 0, fill.Row(), type);
    // Overwrites any object pointer left in this cell, since a data row belongs to no sub-object.
    grid.SetObjects(1, fill.Row(), nullptr);
    fill.Advance();
}

String OwnerText(const TComponent* owner) {
    if (owner == nullptr) return "none";
    // The application is recognised by its address, before its name is asked for.
    if (owner == Application) return "Application";
    return owner->Name();
}

void AddComponentRows(TGridFill& fill, TComponent& component) {
    AddDataRow(fill, "ComponentCount", IntToStr(component.ComponentCount()), TypeInfoOf<Integer>());
    AddDataRow(fill, "ComponentIndex", IntToStr(component.ComponentIndex()), TypeInfoOf<Integer>());
    AddDataRow(fill, "ComponentStyle",
               SetToText(component.ComponentStyle().Mask(), TypeInfoOf<TComponentStyle>()),
               TypeInfoOf<TComponentStyle>());
    AddDataRow(fill, "Owner", OwnerText(component.Owner()), TypeInfoOf<TComponent*>());
}

void AddControlRows(TGridFill& fill, TControl& control) {
    AddDataRow(fill, "ControlState",
               SetToText(control.ControlState().Mask(), TypeInfoOf<TControlState>()),
               TypeInfoOf<TControlState>());
    AddDataRow(fill, "ControlStyle",
               SetToText(control.ControlStyle().Mask(), TypeInfoOf<TControlStyle>()),
               TypeInfoOf<TControlStyle>());
    AddDataRow(fill, "Parent", control.Parent() != nullptr ? control.Parent()->Name() : "none",
               TypeInfoOf<TWinControl*>());
}

// Reading the handle makes the platform create the control's window when it has none.
void AddWindowedRows(TGridFill& fill, TWinControl& control) {
    AddDataRow(fill, "ControlCount", IntToStr(control.ControlCount()), TypeInfoOf<Integer>());
    AddDataRow(fill, "Handle", String("$").append(IntToHex(control.Handle(), 8)), TypeInfoHWND());
    AddDataRow(fill, "Showing", GetEnumName(TypeInfoOf<Boolean>(), control.Showing()),
               TypeInfoOf<Boolean>());
}

}  // namespace

PTypeInfo TypeInfoHWND() {
    // Made on the first call and kept, so later calls return the same record.
    static const PTypeInfo info = MakeOrdinalType(tkInteger, "HWND", otULong, 0, -1);
    return info;
}

// Anything but a component (none at all, when there is no root) shows no rows.
void TVeskOrvexForm::UpdateData() {
    sgData->SetCells(1, 0, "");
    sgData->SetRowCount(15);
    FillInspectorGrid(*sgData, [&](TGridFill& rows) {
        // A null object also casts to null. The return below leaves only the callback, so
        // FillInspectorGrid still finishes its own work.
        auto* component = dynamic_cast<TComponent*>(InspectedObj);
        if (component == nullptr) return;
        AddComponentRows(rows, *component);
        // Both casts are tried, because a windowed control is also a control: it gets 4 + 3 + 3 =
        // 10 rows.
        if (auto* control = dynamic_cast<TControl*>(component)) AddControlRows(rows, *control);
        if (auto* windowed = dynamic_cast<TWinControl*>(component))
            AddWindowedRows(rows, *windowed);
    });
}

}  // namespace orvex
