// The string grid's cells: a text and an object for any column and row.
#include <climits>

#include "vcl/grids.h"

namespace vcl {

TStringGrid::TCellKey TStringGrid::Key(int col, int row) {
    if (col < 0 || row < 0) throw EInvalidGridOperation("Grid index out of range");
    return {row, col};
}

String TStringGrid::Cells(int col, int row) const {
    auto found = cells_.find(Key(col, row));
    return found == cells_.end() ? String() : found->second.Text;
}

TObject* TStringGrid::Objects(int col, int row) const {
    auto found = cells_.find(Key(col, row));
    return found == cells_.end() ? nullptr : found->second.Object;
}

void TStringGrid::SetCells(int col, int row, const String& text) {
    Store(Key(col, row), [&](TCell& cell) {
        if (cell.Text == text) return false;
        cell.Text = text;
        return true;
    });
}

void TStringGrid::SetObjects(int col, int row, TObject* object) {
    Store(Key(col, row), [&](TCell& cell) {
        if (cell.Object == object) return false;
        cell.Object = object;
        return true;
    });
}

// One look-up per write: a cell that does not change costs no copy and no change.
template <class Change>
void TStringGrid::Store(TCellKey key, Change change) {
    auto found = cells_.lower_bound(key);
    if (found == cells_.end() || found->first != key) {
        TCell cell;
        if (!change(cell)) return;
        cells_.emplace_hint(found, key, std::move(cell));
    } else {
        if (!change(found->second)) return;
        if (found->second.Text.empty() && found->second.Object == nullptr) cells_.erase(found);
    }
    Changed(TChange::Contents);
}

void TStringGrid::SizeChanged(int oldColCount, int oldRowCount) {
    if (RowCount() < oldRowCount)
        cells_.erase(cells_.lower_bound({RowCount(), INT_MIN}), cells_.end());
    if (ColCount() < oldColCount)
        std::erase_if(cells_,
                      [this](const auto& entry) { return entry.first.second >= ColCount(); });
    TDrawGrid::SizeChanged(oldColCount, oldRowCount);
}

void TStringGrid::MoveCells(bool rows, int fromIndex, int toIndex) {
    std::map<TCellKey, TCell> moved;
    for (auto& [key, cell] : cells_) {
        auto [row, col] = key;
        if (rows)
            row = MovedIndex(row, fromIndex, toIndex);
        else
            col = MovedIndex(col, fromIndex, toIndex);
        moved.emplace(TCellKey{row, col}, std::move(cell));
    }
    cells_ = std::move(moved);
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
