// Grid settings, the current cell and the selection, moved lines; what the grids publish.
#include "vcl/grids.h"

#include <algorithm>

namespace vcl {

namespace {

constexpr const char* IndexOutOfRange = "Grid index out of range";
// Used both by the constructor and as the published default of ColCount and RowCount, so that the
// two agree.
constexpr int InitialLines = 5;

}  // namespace

TCustomGrid::TCustomGrid(TComponent* owner) : TCustomControl(owner) {
    cols_.Sizes.assign(InitialLines, defaultColWidth_);
    rows_.Sizes.assign(InitialLines, defaultRowHeight_);
    // The grid decides itself which releases are clicks: those that end a selecting press.
    SetControlStyle(ControlStyle() - TControlStyle{csClickEvents});
    SetTabStop(true);
    // With widths of 64 and heights of 24 this makes 320 by 120; the grid lines are not counted
    // in.
    SetBounds(Left(), Top(), InitialLines * defaultColWidth_, InitialLines * defaultRowHeight_);
}

// Gives an axis a new number of lines; added lines get `defaultSize`, and lines that stay keep
// their own sizes. Too large a count throws before anything has changed, while one below 1 is
// raised to 1.
void TCustomGrid::ResizeAxis(TGridAxis& axis, int count, int defaultSize) {
    if (count > MaxLines) throw EInvalidGridOperation("Grid too large for operation");
    count = std::max(count, 1);
    if (count == axis.Count()) return;
    // Both counts are taken before the resize, because SizeChanged is told the old columns and the
    // old rows whichever axis changed.
    int oldCols = ColCount();
    int oldRows = RowCount();
    // At least one line must stay outside the header. Cutting an axis with 3 fixed lines to 2
    // leaves 1 fixed, and cutting it to 1 leaves none.
    bool fixedShrinks = axis.Fixed >= count;
    axis.Sizes.resize(count, defaultSize);
    if (fixedShrinks) axis.Fixed = count - 1;
    // Fixed has to be corrected before this, as std::clamp needs its lower bound not to be above
    // its upper one.
    axis.First = std::clamp(axis.First, axis.Fixed, count - 1);
    SizeChanged(oldCols, oldRows);
    Changed(TChange::Contents);
    if (fixedShrinks) Changed(TChange::Style);
    // Runs last, so during SizeChanged the current cell and the anchor may still lie beyond the
    // new last line.
    KeepInGrid();
}

void TCustomGrid::SetColCount(int count) {
    ResizeAxis(cols_, count, defaultColWidth_);
}
void TCustomGrid::SetRowCount(int count) {
    ResizeAxis(rows_, count, defaultRowHeight_);
}

// `coord` picks the X or Y of the current cell and the anchor to go with `axis`, so one body
// serves columns and rows. The count must be below the number of lines, which is why a larger
// header needs the larger grid first.
void TCustomGrid::SetFixed(TGridAxis& axis, int TGridCoord::*coord, int count, const char* tooBig) {
    if (count < 0) throw EInvalidGridOperation(IndexOutOfRange);
    if (count >= axis.Count()) throw EInvalidGridOperation(tooBig);
    if (count == axis.Fixed) return;
    // A new header starts the grid over from its first scrolled line.
    axis.Fixed = count;
    axis.First = count;
    current_.*coord = count;
    anchor_.*coord = count;
    Changed(TChange::Style);
    Changed(TChange::Selection);
    KeepInGrid();
}

void TCustomGrid::SetFixedCols(int count) {
    SetFixed(cols_, &TGridCoord::X, count, "Fixed column count must be less than column count");
}

void TCustomGrid::SetFixedRows(int count) {
    SetFixed(rows_, &TGridCoord::Y, count, "Fixed row count must be less than row count");
}

void TCustomGrid::SetDefaultColWidth(int width) {
    // There is no early return for an equal width: columns may have widths of their own, and
    // setting the default again resets them.
    defaultColWidth_ = std::max(width, 0);
    std::fill(cols_.Sizes.begin(), cols_.Sizes.end(), defaultColWidth_);
    Changed(TChange::Bounds);
    KeepInGrid();
}

void TCustomGrid::SetDefaultRowHeight(int height) {
    defaultRowHeight_ = std::max(height, 0);
    std::fill(rows_.Sizes.begin(), rows_.Sizes.end(), defaultRowHeight_);
    Changed(TChange::Bounds);
    KeepInGrid();
}

int TCustomGrid::ColWidths(int index) const {
    if (index < 0 || index >= ColCount()) throw EInvalidGridOperation(IndexOutOfRange);
    return cols_.Sizes[index];
}

int TCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= RowCount()) throw EInvalidGridOperation(IndexOutOfRange);
    return rows_.Sizes[index];
}

void TCustomGrid::SetLineSize(TGridAxis& axis, int index, int size) {
    if (index < 0 || index >= axis.Count()) throw EInvalidGridOperation(IndexOutOfRange);
    size = std::max(size, 0);
    if (axis.Sizes[index] == size) return;
    // Only this line changes; the default size, which later added lines get, stays as it is.
    axis.Sizes[index] = size;
    Changed(TChange::Bounds);
    KeepInGrid();
}

void TCustomGrid::SetColWidths(int index, int width) {
    SetLineSize(cols_, index, width);
}
void TCustomGrid::SetRowHeights(int index, int height) {
    SetLineSize(rows_, index, height);
}

void TCustomGrid::SetGridLineWidth(int width) {
    width = std::max(width, 0);
    // Both axes are given the same width here, so comparing one of them is enough.
    if (width == cols_.LineWidth) return;
    cols_.LineWidth = width;
    rows_.LineWidth = width;
    Changed(TChange::Bounds);
    KeepInGrid();
}

void TCustomGrid::SetOptions(TGridOptions options) {
    if (options == options_) return;
    // Compared before options_ is overwritten. Selection() widens to whole rows under goRowSelect,
    // so the selection changes although the current cell and the anchor do not move.
    bool rowSelectChanged = options.Contains(goRowSelect) != options_.Contains(goRowSelect);
    options_ = options;
    Changed(TChange::Style);
    if (rowSelectChanged) Changed(TChange::Selection);
    // The new options may forbid editing, so an open editor is closed before the grid looks at
    // whether one should be shown.
    if (!CanEdit()) SetEditorMode(false);
    ShowEditorIfWanted();
}

void TCustomGrid::SetScrollBars(TScrollStyle scrollBars) {
    if (scrollBars == scrollBars_) return;
    scrollBars_ = scrollBars;
    Changed(TChange::Style);
    KeepInGrid();
}

void TCustomGrid::SetBorderStyle(TBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Changed(TChange::Style);
    KeepInGrid();
}

void TCustomGrid::SetFixedColor(TColor color) {
    if (color == fixedColor_) return;
    fixedColor_ = color;
    Changed(TChange::Color);
}

void TCustomGrid::SetDefaultDrawing(bool value) {
    if (value == defaultDrawing_) return;
    defaultDrawing_ = value;
    Changed(TChange::Style);
}

bool TCustomGrid::IsScrolledCell(int col, int row) const {
    return col >= FixedCols() && col < ColCount() && row >= FixedRows() && row < RowCount();
}

void TCustomGrid::CheckScrolledCell(int col, int row) const {
    if (!IsScrolledCell(col, row)) throw EInvalidGridOperation(IndexOutOfRange);
}

bool TCustomGrid::SelectCell(int col, int row) {
    bool canSelect = true;
    // The call goes through a copy, so a handler may replace OnSelectCell while it runs.
    // `canSelect` starts true, so a handler that leaves it alone allows the cell.
    TSelectCellEvent handler = OnSelectCell;
    handler(this, col, row, canSelect);
    return canSelect;
}

// What was typed in the cell being left is committed before the handler is asked, and
// the editor, if shown, follows the move.
bool TCustomGrid::FocusCell(int col, int row, bool moveAnchor) {
    // A cell in the header or outside the grid throws; a false result means that the move was
    // refused, or that the handler changed the grid so that the cell is no longer there.
    CheckScrolledCell(col, row);
    CommitEdit();
    // The handler may have changed the grid under the cell it allowed.
    if (!SelectCell(col, row) || !IsScrolledCell(col, row)) return false;
    current_ = {col, row};
    // Without goRangeSelect the anchor follows in any case, which keeps the selection to one cell,
    // or to one row under goRowSelect.
    if (moveAnchor || !options_.Contains(goRangeSelect)) anchor_ = current_;
    Changed(TChange::Selection);
    ScrollInView(col, row);
    // Loaded only now, after current_ has moved and the cell has been scrolled into view.
    if (editorMode_) LoadEditor();
    return true;
}

TGridRect TCustomGrid::Selection() const {
    // The anchor may lie on any side of the current cell, so the corners are sorted: an anchor at
    // column 4, row 2 and a current cell at column 2, row 5 give columns 2 to 4 and rows 2 to 5.
    TGridRect selection{std::min(anchor_.X, current_.X), std::min(anchor_.Y, current_.Y),
                        std::max(anchor_.X, current_.X), std::max(anchor_.Y, current_.Y)};
    if (options_.Contains(goRowSelect)) {
        // Only the result is widened. The anchor and the current cell keep their columns, so the
        // narrower selection comes back when goRowSelect is taken out.
        selection.Left = FixedCols();
        selection.Right = ColCount() - 1;
    }
    return selection;
}

void TCustomGrid::SetSelection(const TGridRect& selection) {
    // Both corners are checked before either is stored, so a throw leaves the old selection whole.
    // Unlike FocusCell, this neither asks OnSelectCell nor scrolls.
    CheckScrolledCell(selection.Left, selection.Top);
    CheckScrolledCell(selection.Right, selection.Bottom);
    anchor_ = {selection.Left, selection.Top};
    current_ = {selection.Right, selection.Bottom};
    Changed(TChange::Selection);
}

// Brings the current cell and the anchor back among the scrolled cells after a change of counts,
// sizes or layout; the setters call it last. With 3 columns left of 5, a current column of 4
// becomes 2. The clamps rely on the fixed count being below the line count on both axes, as
// ResizeAxis and SetFixed ensure.
void TCustomGrid::KeepInGrid() {
    auto keep = [this](TGridCoord cell) {
        return TGridCoord{std::clamp(cell.X, FixedCols(), ColCount() - 1),
                          std::clamp(cell.Y, FixedRows(), RowCount() - 1)};
    };
    TGridCoord current = keep(current_);
    TGridCoord anchor = keep(anchor_);
    if (current != current_ || anchor != anchor_) {
        current_ = current;
        anchor_ = anchor;
        Changed(TChange::Selection);
    }
    // The present top left cell goes through ScrollTo again because the lines or the room for them
    // may have changed, and the editor is placed after that.
    ScrollTo(LeftCol(), TopRow());
    PlaceEditor();
}

// Where the line at `index` ends up when another is moved. Moving 1 to 3 sends 1 to 3, 2 to 1 and
// 3 to 2; moving 3 to 1 sends 3 to 1, 1 to 2 and 2 to 3. Lines outside that span stay.
int TCustomGrid::MovedIndex(int index, int fromIndex, int toIndex) {
    if (index == fromIndex) return toIndex;
    if (fromIndex < index && index <= toIndex) return index - 1;
    if (toIndex <= index && index < fromIndex) return index + 1;
    return index;
}

void TCustomGrid::MoveLine(TGridAxis& axis, int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= axis.Count() || toIndex < 0 || toIndex >= axis.Count())
        throw EInvalidGridOperation(IndexOutOfRange);
    int size = axis.Sizes[fromIndex];
    axis.Sizes.erase(axis.Sizes.begin() + fromIndex);
    // `toIndex` is the place the line has after the move, so it needs no correction for the erased
    // entry: in sizes 10, 20, 30, 40, moving 1 to 3 leaves 10, 30, 40 and then gives 10, 30, 40,
    // 20.
    axis.Sizes.insert(axis.Sizes.begin() + toIndex, size);
}

void TCustomGrid::MoveColumn(int fromIndex, int toIndex) {
    // Called before the test for equal indexes, so that an index outside the grid throws even when
    // both are the same.
    MoveLine(cols_, fromIndex, toIndex);
    if (fromIndex == toIndex) return;
    // The current cell and the anchor travel with their columns. If that takes one into the
    // header, KeepInGrid moves it out again, but only after ColumnMoved has run its handler.
    current_.X = MovedIndex(current_.X, fromIndex, toIndex);
    anchor_.X = MovedIndex(anchor_.X, fromIndex, toIndex);
    ColumnMoved(fromIndex, toIndex);
    Changed(TChange::Contents);
    KeepInGrid();
}

void TCustomGrid::MoveRow(int fromIndex, int toIndex) {
    MoveLine(rows_, fromIndex, toIndex);
    if (fromIndex == toIndex) return;
    // Rows follow the same steps as columns in MoveColumn, on the Y side.
    current_.Y = MovedIndex(current_.Y, fromIndex, toIndex);
    anchor_.Y = MovedIndex(anchor_.Y, fromIndex, toIndex);
    RowMoved(fromIndex, toIndex);
    Changed(TChange::Contents);
    KeepInGrid();
}

// Does nothing at this level; ResizeAxis passes the old column and row counts after the sizes have
// changed.
void TCustomGrid::SizeChanged(int, int) {}

void TCustomGrid::ColumnMoved(int fromIndex, int toIndex) {
    // Called through a copy, as in SelectCell, so the handler may replace OnColumnMoved while it
    // runs.
    TMovedEvent handler = OnColumnMoved;
    handler(this, fromIndex, toIndex);
}

void TCustomGrid::RowMoved(int fromIndex, int toIndex) {
    TMovedEvent handler = OnRowMoved;
    handler(this, fromIndex, toIndex);
}

VCL_PUBLISHED(TCustomGrid, "Grids") {}

// Counts come before the fixed counts, so that a form file can raise both at once.
VCL_PUBLISHED(TDrawGrid, "Grids") {
    property("Align", &TDrawGrid::Align, &TDrawGrid::SetAlign).Default(alNone);
    property("BorderStyle", &TDrawGrid::BorderStyle, &TDrawGrid::SetBorderStyle).Default(bsSingle);
    property("Color", &TDrawGrid::Color, &TDrawGrid::SetColor)
        .Default(clWindow)
        .Stored(&TDrawGrid::IsColorStored);
    property("ColCount", &TDrawGrid::ColCount, &TDrawGrid::SetColCount)
        .Default(InitialLines)
        .Range(1, TDrawGrid::MaxLines);
    property("Constraints", &TDrawGrid::Constraints, &TDrawGrid::SetConstraints);
    property("DefaultColWidth", &TDrawGrid::DefaultColWidth, &TDrawGrid::SetDefaultColWidth)
        .Default(64)
        .Range(0, INT32_MAX);
    property("DefaultRowHeight", &TDrawGrid::DefaultRowHeight, &TDrawGrid::SetDefaultRowHeight)
        .Default(24)
        .Range(0, INT32_MAX);
    property("DefaultDrawing", &TDrawGrid::DefaultDrawing, &TDrawGrid::SetDefaultDrawing)
        .Default(true);
    property("Enabled", &TDrawGrid::Enabled, &TDrawGrid::SetEnabled).Default(true);
    property("FixedColor", &TDrawGrid::FixedColor, &TDrawGrid::SetFixedColor).Default(clBtnFace);
    // On a new grid of 5 columns, reading a FixedCols of 8 before a ColCount of 10 would make
    // SetFixed throw.
    property("FixedCols", &TDrawGrid::FixedCols, &TDrawGrid::SetFixedCols)
        .Default(1)
        .Range(0, TDrawGrid::MaxLines - 1);
    property("RowCount", &TDrawGrid::RowCount, &TDrawGrid::SetRowCount)
        .Default(InitialLines)
        .Range(1, TDrawGrid::MaxLines);
    property("FixedRows", &TDrawGrid::FixedRows, &TDrawGrid::SetFixedRows)
        .Default(1)
        .Range(0, TDrawGrid::MaxLines - 1);
    property("Font", &TDrawGrid::Font, &TDrawGrid::SetFont).Stored(&TDrawGrid::IsFontStored);
    property("GridLineWidth", &TDrawGrid::GridLineWidth, &TDrawGrid::SetGridLineWidth)
        .Default(1)
        .Range(0, INT32_MAX);
    property("Options", &TDrawGrid::Options, &TDrawGrid::SetOptions)
        .Default(
            TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect}
                .Mask());
    property("ParentColor", &TDrawGrid::ParentColor, &TDrawGrid::SetParentColor).Default(false);
    property("ParentFont", &TDrawGrid::ParentFont, &TDrawGrid::SetParentFont).Default(true);
    property("ParentShowHint", &TDrawGrid::ParentShowHint, &TDrawGrid::SetParentShowHint)
        .Default(true);
    property("ScrollBars", &TDrawGrid::ScrollBars, &TDrawGrid::SetScrollBars).Default(ssBoth);
    property("ShowHint", &TDrawGrid::ShowHint, &TDrawGrid::SetShowHint)
        .Default(false)
        .Stored(&TDrawGrid::IsShowHintStored);
    property("TabOrder", &TDrawGrid::TabOrder, &TDrawGrid::SetTabOrder).Default(-1);
    property("TabStop", &TDrawGrid::TabStop, &TDrawGrid::SetTabStop).Default(true);
    property("Visible", &TDrawGrid::Visible, &TDrawGrid::SetVisible).Default(true);
    // The visible counts have no setter and are not stored.
    property("VisibleColCount", &TDrawGrid::VisibleColCount).Stored(false);
    property("VisibleRowCount", &TDrawGrid::VisibleRowCount).Stored(false);
    property("OnClick", &TDrawGrid::OnClick);
    property("OnColumnMoved", &TDrawGrid::OnColumnMoved);
    property("OnDblClick", &TDrawGrid::OnDblClick);
    property("OnEnter", &TDrawGrid::OnEnter);
    property("OnExit", &TDrawGrid::OnExit);
    property("OnKeyDown", &TDrawGrid::OnKeyDown);
    property("OnKeyPress", &TDrawGrid::OnKeyPress);
    property("OnKeyUp", &TDrawGrid::OnKeyUp);
    property("OnMouseDown", &TDrawGrid::OnMouseDown);
    property("OnMouseMove", &TDrawGrid::OnMouseMove);
    property("OnMouseUp", &TDrawGrid::OnMouseUp);
    property("OnRowMoved", &TDrawGrid::OnRowMoved);
    property("OnSelectCell", &TDrawGrid::OnSelectCell);
    property("OnTopLeftChanged", &TDrawGrid::OnTopLeftChanged);
}

}  // namespace vcl
