// Grid input: pressing, dragging and releasing the mouse, and moving with the keyboard.
#include <algorithm>

#include "vcl/grids.h"

namespace vcl {

namespace {

// How far from a line's far edge a press in the header still grabs the edge.
constexpr int SizingTolerance = 3;

}  // namespace

void TCustomGrid::InputClickCell(int col, int row, TShiftState shift) {
    bool inGrid = col >= 0 && row >= 0 && col < ColCount() && row < RowCount();
    if (inGrid) ScrollInView(col, row);
    TRect cell = CellRect(col, row);
    TPoint centre{(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    if (!inGrid || cell.Width() <= 0 || cell.Height() <= 0 || !ClientRect().Contains(centre))
        throw EInvalidGridOperation(Format("Cell (%d, %d) cannot be clicked", {col, row}));
    InputClick(centre.X, centre.Y, mbLeft, shift);
}

// The press reaches the grid only once the grid has the focus (the control path drops a
// press whose focus move was refused). The cells act first, so that OnMouseDown sees the
// cell the press selected. The second press of a double click only double-clicks, which
// edits the current cell when it is on it.
void TCustomGrid::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    gesture_ = {};
    if (button == mbLeft && !shift.Contains(ssDouble))
        BeginGesture(shift, x, y);
    else if (button == mbLeft && MouseCoord(x, y) == current_)
        ShowEditor();
    TCustomControl::MouseDown(button, shift, x, y);
}

void TCustomGrid::MouseMove(TShiftState shift, int x, int y) {
    FollowGesture(x, y);
    TCustomControl::MouseMove(shift, x, y);
}

void TCustomGrid::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && gesture_.Kind != TGesture::None) {
        FollowGesture(x, y);
        TGesture ended = gesture_;
        gesture_ = {};
        if (ended.Kind == TGesture::Move) {
            TRect client = ClientRect();
            const TGridAxis& axis = ended.Rows ? rows_ : cols_;
            int target = ended.Rows ? axis.LineAt(y, client.Bottom) : axis.LineAt(x, client.Right);
            if (target >= axis.Fixed && target != ended.Index && ended.Index < axis.Count()) {
                if (ended.Rows)
                    MoveRow(ended.Index, target);
                else
                    MoveColumn(ended.Index, target);
            }
        } else if (ended.Kind == TGesture::Select && ended.Selected) {
            Click();
        }
    }
    TCustomControl::MouseUp(button, shift, x, y);
    ShowEditorIfWanted();
}

std::optional<TCustomGrid::TGesture> TCustomGrid::SizingAt(int x, int y) const {
    TRect client = ClientRect();
    if (!client.Contains({x, y})) return std::nullopt;
    if (options_.Contains(goColSizing) && y < rows_.FixedExtent()) {
        int col = cols_.EdgeNear(x, client.Right, SizingTolerance);
        if (col >= 0) return TGesture{TGesture::Size, false, col, x, cols_.Sizes[col]};
    }
    if (options_.Contains(goRowSizing) && x < cols_.FixedExtent()) {
        int row = rows_.EdgeNear(y, client.Bottom, SizingTolerance);
        if (row >= 0) return TGesture{TGesture::Size, true, row, y, rows_.Sizes[row]};
    }
    return std::nullopt;
}

bool TCustomGrid::SizesColumnAt(int x, int y) const {
    std::optional<TGesture> sizing = SizingAt(x, y);
    return sizing && !sizing->Rows;
}

void TCustomGrid::BeginGesture(TShiftState shift, int x, int y) {
    if (std::optional<TGesture> sizing = SizingAt(x, y)) {
        gesture_ = *sizing;
        return;
    }
    TGridCoord cell = MouseCoord(x, y);
    if (cell.X < 0) return;
    if (IsScrolledCell(cell.X, cell.Y)) {
        gesture_.Kind = TGesture::Select;
        gesture_.Asked = cell;
        bool extend = shift.Contains(ssShift) && options_.Contains(goRangeSelect);
        gesture_.Selected = FocusCell(cell.X, cell.Y, !extend);
        return;
    }
    // A header cell of a scrolled line picks that line up, where moving is allowed.
    if (cell.Y < FixedRows() && cell.X >= FixedCols() && options_.Contains(goColMoving))
        gesture_ = {TGesture::Move, false, cell.X, x, 0};
    else if (cell.X < FixedCols() && cell.Y >= FixedRows() && options_.Contains(goRowMoving))
        gesture_ = {TGesture::Move, true, cell.Y, y, 0};
}

void TCustomGrid::FollowGesture(int x, int y) {
    if (gesture_.Kind == TGesture::Size) {
        TGridAxis& axis = gesture_.Rows ? rows_ : cols_;
        // A handler may have taken the line away meanwhile.
        if (gesture_.Index >= axis.Count()) {
            gesture_ = {};
            return;
        }
        int moved = (gesture_.Rows ? y : x) - gesture_.Origin;
        SetLineSize(axis, gesture_.Index, gesture_.OriginSize + moved);
    } else if (gesture_.Kind == TGesture::Select) {
        TGridCoord cell = MouseCoord(x, y);
        if (!IsScrolledCell(cell.X, cell.Y) || cell == gesture_.Asked) return;
        gesture_.Asked = cell;
        gesture_.Selected |= FocusCell(cell.X, cell.Y, !options_.Contains(goRangeSelect));
    }
}

// A key the grid edits or moves by is used up, so that the form does not act on it too.
void TCustomGrid::KeyDown(Word& key, TShiftState shift) {
    TCustomControl::KeyDown(key, shift);
    if (key != 0 && (EditByKey(key, shift) || MoveByKey(key, shift))) key = 0;
}

bool TCustomGrid::MoveByKey(Word key, TShiftState shift) {
    bool rowSelect = options_.Contains(goRowSelect);
    if (rowSelect && (key == VK_LEFT || key == VK_RIGHT)) {
        // A whole row is selected: sideways keys only scroll.
        SetLeftCol(LeftCol() + (key == VK_LEFT ? -1 : 1));
        return true;
    }
    TGridCoord target = current_;
    int page = std::max(1, VisibleRowCount());
    bool ctrl = shift.Contains(ssCtrl);
    switch (key) {
        case VK_UP:
            --target.Y;
            break;
        case VK_DOWN:
            ++target.Y;
            break;
        case VK_LEFT:
            --target.X;
            break;
        case VK_RIGHT:
            ++target.X;
            break;
        case VK_PRIOR:
            target.Y -= page;
            break;
        case VK_NEXT:
            target.Y += page;
            break;
        case VK_HOME:
            if (ctrl)
                target.Y = FixedRows();
            else
                target.X = FixedCols();
            break;
        case VK_END:
            if (ctrl)
                target.Y = RowCount() - 1;
            else
                target.X = ColCount() - 1;
            break;
        case VK_TAB: {
            // Ctrl+Tab belongs to the pages around the grid.
            if (!options_.Contains(goTabs) || ctrl) return false;
            // Through the cells row by row, stopping at either end of the grid.
            bool back = shift.Contains(ssShift);
            target.X += back ? -1 : 1;
            if (target.X >= ColCount() && target.Y + 1 < RowCount()) {
                target = {FixedCols(), target.Y + 1};
            } else if (target.X < FixedCols() && target.Y > FixedRows()) {
                target = {ColCount() - 1, target.Y - 1};
            }
            break;
        }
        default:
            return false;
    }
    target.X = std::clamp(target.X, FixedCols(), ColCount() - 1);
    target.Y = std::clamp(target.Y, FixedRows(), RowCount() - 1);
    if (target == current_) return true;
    bool extend = shift.Contains(ssShift) && key != VK_TAB && options_.Contains(goRangeSelect);
    FocusCell(target.X, target.Y, !extend);
    return true;
}

}  // namespace vcl
