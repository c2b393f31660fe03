/*
 * Reads string grids from form text and writes them back, to pin down how column widths and row
 * heights are stored as integer lists. A list is matched to the lines by position, and sizes that
 * were not set keep their default, 64 for a column. The writer leaves a list out until one of its
 * sizes differs, and what it writes must read back to the same text. A list that cannot be read
 * raises an error naming its line and leaves the owner empty.
 */
#include "grids_fixture.h"
#include "vcl/streaming.h"

namespace vcl {
namespace {

using GridSizes = GridTest;

TEST_F(GridSizes, ColumnWidthsAndRowHeightsComeFromIntegerLists) {
    std::unique_ptr<TComponent> read(ReadComponentFromText(
        "object Grid1: TStringGrid\n"
        "  ColCount = 3\n"
        "  RowCount = 2\n"
        "  ColWidths = (\n"
        "    109\n"
        "    120)\n"
        "  RowHeights = (30 31 32)\n"
        "end\n",
        nullptr));
    auto* grid = As<TStringGrid>(read.get());
    EXPECT_EQ(grid->ColWidths(0), 109);
    EXPECT_EQ(grid->ColWidths(1), 120);
    EXPECT_EQ(grid->ColWidths(2), 64) << "a shorter list leaves the other columns";
    EXPECT_EQ(grid->RowHeights(0), 30);
    EXPECT_EQ(grid->RowHeights(1), 31) << "values beyond the lines are ignored";
}

TEST_F(GridSizes, TheWriterStoresSizesOnlyWhenOneDiffersAndReadsBackTheSame) {
    TStringGrid grid(nullptr);
    grid.SetName("Grid1");
    grid.SetColCount(2);
    EXPECT_EQ(WriteComponentToText(&grid).find("ColWidths"), String::npos);
    // One changed width brings out the whole list, the default 64 of column 0 included, because
    // values are matched by position. The row heights stay unwritten.
    grid.SetColWidths(1, 77);
    String text = WriteComponentToText(&grid);
    EXPECT_NE(text.find("  ColWidths = (\n    64\n    77)\n"), String::npos) << text;
    EXPECT_EQ(text.find("RowHeights"), String::npos) << text;
    std::unique_ptr<TComponent> read(ReadComponentFromText(text, nullptr));
    EXPECT_EQ(As<TStringGrid>(read.get())->ColWidths(1), 77);
    EXPECT_EQ(WriteComponentToText(read.get()), text);
}

TEST_F(GridSizes, BadListsAreReportedWithTheirLine) {
    struct Case {
        const char* list;
        const char* piece;
    };
    for (const Case& c : {Case{"ColWidths = ('wide')", "Line 2: unknown property 'ColWidths'"},
                          Case{"ColWidths = (99999999999)", "Line 2: integer out of range"},
                          Case{"Widths = (1 2)", "Line 2: unknown property 'Widths'"}}) {
        TComponent owner(nullptr);
        try {
            ReadComponentFromText(String("object Grid1: TStringGrid\n  ") + c.list + "\nend\n",
                                  &owner);
            ADD_FAILURE() << c.list << " was read";
        } catch (const EReadError& error) {
            EXPECT_NE(error.Message.find(c.piece), String::npos) << error.Message;
        }
        // The half-read grid must be gone from its owner after the error.
        EXPECT_EQ(owner.ComponentCount(), 0);
    }
}

}  // namespace
}  // namespace vcl
