// The string grid's cells: a text and an object for any column and row.
#include <algorithm>
#include <utility>

#include "vcl/grids.h"

namespace vcl {

namespace {

// The limit is MaxLines rather than the present ColCount and RowCount, so a cell outside the
// current grid can still be read and stored. A negative index throws too, which makes the later
// casts to size_t sound.
void CheckCellIndex(int col, int row) {
    if (col < 0 || row < 0 || col >= TCustomGrid::MaxLines || row >= TCustomGrid::MaxLines)
        throw EInvalidGridOperation("Grid index out of range");
}

// Moves the entry at fromIndex to toIndex, the ones between shifting by one towards
// where it came from; `entries` grows to hold both indexes.
template <class T>
void MoveEntry(std::vector<T>& entries, int fromIndex, int toIndex) {
    const size_t needed = static_cast<size_t>(std::max(fromIndex, toIndex)) + 1;
    if (entries.size() < needed) entries.resize(needed);
    // Taken only after the resize, which may reallocate and invalidate iterators. With A B C D,
    // moving 1 to 3 rotates B C D into C D B and gives A C D B; moving 3 to 1 gives A D B C.
    const auto from = entries.begin() + fromIndex;
    const auto to = entries.begin() + toIndex;
    if (fromIndex < toIndex)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

}  // namespace

const TStringGrid::TCell* TStringGrid::Find(int col, int row) const {
    CheckCellIndex(col, row);
    // Storage is jagged and grows on demand: a row, or the tail of a row, that was never stored
    // has no entry, and null tells the caller so.
    if (static_cast<size_t>(row) >= cells_.size()) return nullptr;
    const TCellRow& cells = cells_[row];
    return static_cast<size_t>(col) < cells.size() ? &cells[col] : nullptr;
}

TStringGrid::TCell* TStringGrid::Find(int col, int row) {
    // as_const picks the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<TCell*>(std::as_const(*this).Find(col, row));
}

String TStringGrid::Cells(int col, int row) const {
    const TCell* cell = Find(col, row);
    return cell != nullptr ? cell->Text : String();
}

TObject* TStringGrid::Objects(int col, int row) const {
    const TCell* cell = Find(col, row);
    return cell != nullptr ? cell->Object : nullptr;
}

void TStringGrid::SetCells(int col, int row, const String& text) {
    Store(col, row, [&](TCell& cell) {
        if (cell.Text == text) return false;
        cell.Text = text;
        return true;
    });
}

void TStringGrid::SetObjects(int col, int row, TObject* object) {
    // The pointer is kept as given. Replacing it here, or nulling it in ClearCells, deletes no
    // object.
    Store(col, row, [&](TCell& cell) {
        if (cell.Object == object) return false;
        cell.Object = object;
        return true;
    });
}

// A cell that does not change costs no copy and no change.
template <class Change>
void TStringGrid::Store(int col, int row, Change change) {
    if (TCell* cell = Find(col, row)) {
        if (!change(*cell)) return;
    } else {
        TCell made;
        // Tried on a default cell first, so writing an empty text or a null object to an unstored
        // cell allocates nothing.
        if (!change(made)) return;
        if (static_cast<size_t>(row) >= cells_.size()) cells_.resize(row + 1);
        TCellRow& cells = cells_[row];
        // This can only lengthen the row: Find returned null, so the row is new or ends at or
        // before col.
        cells.resize(col + 1);
        cells[col] = std::move(made);
    }
    Changed(TChange::Contents);
}

void TStringGrid::ClearCells(int fromCol, int fromRow) {
    for (size_t row = fromRow; row < cells_.size(); ++row)
        for (size_t col = fromCol; col < cells_[row].size(); ++col) {
            cells_[row][col].Text.clear();
            cells_[row][col].Object = nullptr;
        }
}

void TStringGrid::SizeChanged(int oldColCount, int oldRowCount) {
    // The counts are already the new ones here. Cells cut off are emptied so that they do not
    // reappear with old contents when the grid grows again.
    if (RowCount() < oldRowCount) ClearCells(0, RowCount());
    if (ColCount() < oldColCount) ClearCells(ColCount(), 0);
    TDrawGrid::SizeChanged(oldColCount, oldRowCount);
}

void TStringGrid::MoveCells(bool rows, int fromIndex, int toIndex) {
    if (rows) {
        MoveEntry(cells_, fromIndex, toIndex);
        return;
    }
    const size_t firstMoved = static_cast<size_t>(std::min(fromIndex, toIndex));
    // A row that ends before the moved range has nothing to shift and stays short. Moving column 2
    // to 5 skips a row of two cells but grows a row of four to six.
    for (TCellRow& cells : cells_)
        if (cells.size() > firstMoved) MoveEntry(cells, fromIndex, toIndex);
}

void TStringGrid::ColumnMoved(int fromIndex, int toIndex) {
    MoveCells(false, fromIndex, toIndex);
    TDrawGrid::ColumnMoved(fromIndex, toIndex);
}

void TStringGrid::RowMoved(int fromIndex, int toIndex) {
    MoveCells(true, fromIndex, toIndex);
    TDrawGrid::RowMoved(fromIndex, toIndex);
}

VCL_PUBLISHED(TStringGrid, "Grids") {}

}  // namespace vcl
