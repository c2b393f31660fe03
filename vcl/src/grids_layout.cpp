// Grid geometry: where lines sit, what the client area holds and scrolling.
#include <algorithm>
#include <climits>

#include "vcl/grids.h"

namespace vcl {

namespace {

// The shown lines of an axis, in order: the fixed ones, then the scrolled ones from
// First on.
int FirstShown(const TGridAxis& axis) {
    return axis.Fixed > 0 ? 0 : axis.First;
}
int NextShown(const TGridAxis& axis, int index) {
    // Steps from the last fixed line straight to First: with Fixed 2 and First 7 the order is 0,
    // 1, 7, 8. With no fixed lines the jump never happens, which is why FirstShown starts at First
    // itself.
    return index + 1 == axis.Fixed ? axis.First : index + 1;
}

// The smallest first line, not below `lowest`, from which the lines up to `index` fit in
// `free` pixels; `index` itself when even it does not fit.
int FirstFitting(const TGridAxis& axis, int index, int lowest, int64_t free) {
    int first = index;
    for (int i = index; i >= lowest; --i) {
        free -= axis.Extent(i);
        if (free < 0) break;
        first = i;
    }
    return first;
}

int ClampToInt(int64_t value) {
    // Saturates, since a plain cast of a far 64-bit position could wrap round to a wrong
    // coordinate.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

int64_t TGridAxis::FixedExtent() const {
    int64_t extent = 0;
    for (int i = 0; i < Fixed; ++i) extent += Extent(i);
    return extent;
}

bool TGridAxis::Fits(int64_t room) const {
    int64_t extent = 0;
    for (int i = 0; i < Count(); ++i) {
        extent += Extent(i);
        if (extent > room) return false;
    }
    return true;
}

std::optional<int64_t> TGridAxis::Start(int index) const {
    // Lines between the fixed ones and First are scrolled away and have no position, which differs
    // from a position of 0.
    if (index >= Fixed && index < First) return std::nullopt;
    int64_t start = 0;
    for (int i = FirstShown(*this); i < index; i = NextShown(*this, i)) start += Extent(i);
    return start;
}

std::vector<int> TGridAxis::Shown(int room) const {
    std::vector<int> lines;
    int64_t start = 0;
    // Tests where a line starts, not where it ends, so a last line that is only partly visible is
    // included.
    for (int i = FirstShown(*this); i < Count() && start < room; i = NextShown(*this, i)) {
        lines.push_back(i);
        start += Extent(i);
    }
    return lines;
}

int TGridAxis::LineAt(int64_t pos, int room) const {
    if (pos < 0 || pos >= room) return -1;
    int64_t start = 0;
    for (int i = FirstShown(*this); i < Count() && start < room; i = NextShown(*this, i)) {
        start += Extent(i);
        // A position on the boundary belongs to the next line, and a line with an extent of 0 is
        // never hit. Past the last line the result is -1.
        if (pos < start) return i;
    }
    return -1;
}

int TGridAxis::EdgeNear(int64_t pos, int room, int tolerance) const {
    int found = -1;
    int64_t start = 0;
    for (int i = FirstShown(*this); i < Count() && start < room; i = NextShown(*this, i)) {
        int64_t edge = start + Sizes[i];
        // With a size of 50, a LineWidth of 1 and a tolerance of 3, a line starting at 0 is
        // grabbed from 47 to 53. Where ranges overlap the later line wins, so a line shrunk to
        // nothing can be dragged open again.
        if (pos >= edge - tolerance && pos < edge + LineWidth + tolerance) found = i;
        start += Extent(i);
    }
    return found;
}

int TGridAxis::FullyShownCount(int room) const {
    // The fixed lines use up room but are not counted. The result is 0 when not even the line at
    // First fits whole.
    int64_t free = room - FixedExtent();
    int count = 0;
    for (int i = First; i < Count(); ++i) {
        free -= Extent(i);
        if (free < 0) break;
        ++count;
    }
    return count;
}

int TGridAxis::LastFirst(int room) const {
    // The furthest useful scroll position: starting here, the last line just fits, and scrolling
    // on would only leave empty space after it.
    return FirstFitting(*this, Count() - 1, Fixed, room - FixedExtent());
}

// Scrolls as little as possible. A fixed line needs no move, a line before First becomes the
// first, and a later one moves First only as far as it takes to fit, or not at all if it already
// does.
int TGridAxis::FirstShowing(int index, int room) const {
    if (index < Fixed) return First;
    if (index < First) return index;
    return FirstFitting(*this, index, First, room - FixedExtent());
}

TGridScrollRange TGridAxis::ScrollRange(int room) const {
    // The last value stays at 1 or more even where no scrolled line fits whole.
    return {Fixed, LastFirst(room), std::max(FullyShownCount(room), 1)};
}

int TCustomGrid::BorderWidth() const {
    return borderStyle_ == TBorderStyle(bsSingle) ? GetSystemMetrics(SM_CXEDGE) : 0;
}

TPoint TCustomGrid::InnerSize() const {
    int border = 2 * BorderWidth();
    return {std::max(0, Width() - border), std::max(0, Height() - border)};
}

std::pair<bool, bool> TCustomGrid::ScrollBarsShown() const {
    bool vertical = scrollBars_ == ssVertical || scrollBars_ == ssBoth;
    bool horizontal = scrollBars_ == ssHorizontal || scrollBars_ == ssBoth;
    if (!vertical && !horizontal) return {false, false};
    TPoint inner = InnerSize();
    // Each bar takes room from the other axis, so the order matters: columns against the full
    // width, rows against the height left, then columns once more. With 200 pixels, columns of 190
    // and a vertical bar of 17, only 183 remain and the horizontal bar is needed after all. No
    // further pass is needed, as the vertical bar is already shown by then.
    bool hShown = horizontal && !cols_.Fits(inner.X);
    bool vShown = vertical && !rows_.Fits(inner.Y - (hShown ? GetSystemMetrics(SM_CYHSCROLL) : 0));
    // The vertical bar narrows the room for the columns, which may now need the other.
    if (vShown && horizontal && !hShown)
        hShown = !cols_.Fits(inner.X - GetSystemMetrics(SM_CXVSCROLL));
    return {vShown, hShown};
}

bool TCustomGrid::VerticalScrollBarShown() const {
    return ScrollBarsShown().first;
}
bool TCustomGrid::HorizontalScrollBarShown() const {
    return ScrollBarsShown().second;
}

TGridScrollBars TCustomGrid::ScrollBarLayout() const {
    const std::pair<bool, bool> shown = ScrollBarsShown();
    // Reuses the bars just worked out, where ClientRect would measure both axes again.
    const TRect client = ClientRectWith(shown);
    return {{shown.first, rows_.ScrollRange(client.Bottom)},
            {shown.second, cols_.ScrollRange(client.Right)}};
}

TRect TCustomGrid::ClientRect() const {
    return ClientRectWith(ScrollBarsShown());
}

TRect TCustomGrid::ClientRectWith(std::pair<bool, bool> scrollBarsShown) const {
    TPoint inner = InnerSize();
    auto [vShown, hShown] = scrollBarsShown;
    if (vShown) inner.X -= GetSystemMetrics(SM_CXVSCROLL);
    if (hShown) inner.Y -= GetSystemMetrics(SM_CYHSCROLL);
    // Starts at 0, 0, so callers can pass Right and Bottom to the axes as their room.
    return Rect(0, 0, std::max(0, inner.X), std::max(0, inner.Y));
}

TRect TCustomGrid::CellRect(int col, int row) const {
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount()) return {};
    TRect client = ClientRect();
    std::optional<int64_t> left = cols_.Start(col);
    std::optional<int64_t> top = rows_.Start(row);
    // An empty rectangle means that no part of the cell is in view. A cell partly in view keeps
    // its full size and may reach beyond the client area.
    if (!left || !top || *left >= client.Right || *top >= client.Bottom) return {};
    return Rect(ClampToInt(*left), ClampToInt(*top), ClampToInt(*left + cols_.Sizes[col]),
                ClampToInt(*top + rows_.Sizes[row]));
}

void TCustomGrid::MouseToCell(int x, int y, int& col, int& row) const {
    TGridCoord cell = MouseCoord(x, y);
    col = cell.X;
    row = cell.Y;
}

TGridCoord TCustomGrid::MouseCoord(int x, int y) const {
    TRect client = ClientRect();
    int col = cols_.LineAt(x, client.Right);
    int row = rows_.LineAt(y, client.Bottom);
    // A miss on either axis clears both, so a caller may test X alone.
    if (col < 0 || row < 0) return {-1, -1};
    return {col, row};
}

int TCustomGrid::VisibleRowCount() const {
    return rows_.FullyShownCount(ClientHeight());
}
int TCustomGrid::VisibleColCount() const {
    return cols_.FullyShownCount(ClientWidth());
}

void TCustomGrid::SetTopRow(int row) {
    ScrollTo(LeftCol(), row);
}
void TCustomGrid::SetLeftCol(int col) {
    ScrollTo(col, TopRow());
}

// The first scrolled line is always in range, so a grid at its start (where most count
// changes find it) needs no layout to stay there.
void TCustomGrid::ScrollTo(int leftCol, int topRow) {
    leftCol = std::max(leftCol, cols_.Fixed);
    topRow = std::max(topRow, rows_.Fixed);
    if (leftCol > cols_.Fixed || topRow > rows_.Fixed) {
        const TRect client = ClientRect();
        // Limits the position to the last useful one, so callers such as SetTopRow may pass a row
        // that is too far.
        leftCol = std::min(leftCol, cols_.LastFirst(client.Right));
        topRow = std::min(topRow, rows_.LastFirst(client.Bottom));
    }
    if (leftCol == cols_.First && topRow == rows_.First) return;
    // Both axes are set before TopLeftChanged, so its handler sees the final position on each. The
    // editor is placed last, using the rectangle its cell has after the handler has run.
    cols_.First = leftCol;
    rows_.First = topRow;
    TopLeftChanged();
    PlaceEditor();
}

void TCustomGrid::ScrollInView(int col, int row) {
    TRect client = ClientRect();
    // Both positions go into one ScrollTo, so a diagonal move raises a single change.
    ScrollTo(cols_.FirstShowing(col, client.Right), rows_.FirstShowing(row, client.Bottom));
}

void TCustomGrid::TopLeftChanged() {
    Changed(TChange::Selection);
    TNotifyEvent handler = OnTopLeftChanged;
    handler(this);
}

void TCustomGrid::Resize() {
    KeepInGrid();
    TCustomControl::Resize();
}

}  // namespace vcl
