// The three grids filled from the inspected object: the rows come from the listings of
// the rows folder, and each is written into the next row of its grid.
#include "edit/edit_routines.h"
#include "rows/grid_cells.h"
#include "rows/prop_list.h"
#include "rows/prop_rows.h"
#include "rows/runtime_values.h"
#include "window/grid_rows.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

// Writes a property or event row into the next row of its grid. The grid grows by the
// sub-object's count at an expanded row, and by one where that and the count it was
// given do not cover the row (a listing without events).
void WritePropRow(TGridFill& fill, const TPropRow& row) {
    TStringGrid& grid = fill.Grid();
    if (row.ExpandedCount > 0) grid.SetRowCount(grid.RowCount() + row.ExpandedCount);
    if (fill.Row() >= grid.RowCount()) grid.SetRowCount(fill.Row() + 1);
    grid.SetCells(0, fill.Row(), row.Name);
    grid.SetCells(1, fill.Row(), row.Text);
    SetCellPropInfo(grid, 0, fill.Row(), row.Prop);
    grid.SetObjects(1, fill.Row(), row.SubObject);
    fill.Advance();
}

// The row that shows the property at `path`: its own row ("Caption", "+Font"), or the
// sub-object's row below its expanded one ("Font.Height"); -1 when none does.
int RowOfPath(const TStringGrid& grid, const String& path) {
    const size_t dot = path.find('.');
    const String first = dot == String::npos ? path : path.substr(0, dot);
    int row = 1;
    while (row < grid.RowCount() && grid.Cells(0, row) != first &&
           grid.Cells(0, row) != "+" + first)
        ++row;
    if (row >= grid.RowCount() || dot == String::npos) return row < grid.RowCount() ? row : -1;
    const String indented = "    " + path.substr(dot + 1);
    for (++row; row < grid.RowCount() && grid.Cells(0, row).starts_with("    "); ++row)
        if (grid.Cells(0, row) == indented) return row;
    return -1;
}

void WriteDataRow(TGridFill& fill, const TDataRow& row) {
    TStringGrid& grid = fill.Grid();
    grid.SetCells(0, fill.Row(), row.Name);
    grid.SetCells(1, fill.Row(), row.Text);
    SetCellTypeInfo(grid, 0, fill.Row(), row.Type);
    grid.SetObjects(1, fill.Row(), nullptr);
    fill.Advance();
}

}  // namespace

// The sub-objects that the rows refer to are listed, for the editors' liveness checks.
// An open editor follows the rows once they are all written.
void TVeskOrvexForm::UpdateProps() {
    sgProp->SetCells(1, 0, "");
    sgEvt->SetCells(1, 0, "");
    TEditState& state = session_.EditState();
    TListedObjects& subObjects = session_.ListedSubObjects();
    subObjects.Clear();
    TObject* inspected = state.InspectedObj();
    const int count = PublishedPropCount(inspected);
    state.BeginListing();
    TryFinally(
        [&] {
            SetInspectorRowCount(*sgProp, count);
            SetInspectorRowCount(*sgEvt, count);
            FillInspectorGrid(*sgProp, [&](TGridFill& properties) {
                FillInspectorGrid(*sgEvt, [&](TGridFill& events) {
                    if (inspected == nullptr) return;
                    const TPropRowSink sink{
                        [&](const TPropRow& row) {
                            subObjects.Add(row.SubObject);
                            WritePropRow(properties, row);
                        },
                        [&](const TPropRow& row) { WritePropRow(events, row); }};
                    ListPropRows(*inspected, sink);
                });
            });
        },
        [&] { state.EndListing(); });
    FollowListing(session_);
}

// As a click on the row's name does, through the grid's cell selection: the header names
// the row's type, and no editor opens.
void TVeskOrvexForm::ChooseRowOf(const String& path) {
    for (TStringGrid* grid : {sgProp, sgEvt}) {
        const int row = RowOfPath(*grid, path);
        if (row < 0) continue;
        PageControl1->SetActivePage(grid == sgProp ? TabSheet1 : TabSheet2);
        grid->FocusCell(0, row, true);
        return;
    }
}

void TVeskOrvexForm::UpdateData() {
    sgData->SetCells(1, 0, "");
    sgData->SetRowCount(15);
    FillInspectorGrid(*sgData, [&](TGridFill& rows) {
        ListDataRows(session_.EditState().InspectedObj(),
                     [&](const TDataRow& row) { WriteDataRow(rows, row); });
    });
}

}  // namespace orvex
