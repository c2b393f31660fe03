// Line sizes in form files: the column widths and row heights that differ from the
// default, kept as integer lists.
#include <algorithm>

#include "vcl/grids.h"

namespace vcl {

namespace {

// The sizes of `count` lines, or nothing when every one has the default size.
std::vector<int64_t> SizesUnlessDefault(int count, int defaultSize,
                                        const std::function<int(int)>& size) {
    std::vector<int64_t> sizes;
    bool differs = false;
    for (int i = 0; i < count; ++i) {
        sizes.push_back(size(i));
        differs = differs || sizes.back() != defaultSize;
    }
    return differs ? sizes : std::vector<int64_t>{};
}

}  // namespace

std::vector<TPersistent::TIntegerList> TCustomGrid::StoredIntegerLists() const {
    std::vector<TIntegerList> lists;
    auto widths = SizesUnlessDefault(ColCount(), DefaultColWidth(), [this](int i) { return ColWidths(i); });
    if (!widths.empty()) lists.push_back({"ColWidths", std::move(widths)});
    auto heights = SizesUnlessDefault(RowCount(), DefaultRowHeight(), [this](int i) { return RowHeights(i); });
    if (!heights.empty()) lists.push_back({"RowHeights", std::move(heights)});
    return lists;
}

bool TCustomGrid::ReadIntegerList(const String& name, const std::vector<int64_t>& values) {
    bool columns = SameText(name, "ColWidths");
    if (!columns && !SameText(name, "RowHeights")) return false;
    int count = std::min(static_cast<int>(values.size()), columns ? ColCount() : RowCount());
    for (int i = 0; i < count; ++i) {
        auto size = static_cast<int>(values[static_cast<size_t>(i)]);
        if (columns)
            SetColWidths(i, size);
        else
            SetRowHeights(i, size);
    }
    return true;
}

}  // namespace vcl
