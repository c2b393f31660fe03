// The debugger window on the headless back end, for tests that inspect a small
// application through it: the window is built as the component builds it, the start-up
// timer fills it, and the tests choose entries and menu commands as a user does.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "VesOrvex.h"
#include "support/headless_fixture.h"
#include "window/veskorvex_form.h"

namespace orvex::testing {

// The name and value texts of one grid row below the header.
struct GridRow {
    vcl::String Name;
    vcl::String Text;
    friend bool operator==(const GridRow&, const GridRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const GridRow& row) {
        return out << '{' << row.Name << ", " << row.Text << '}';
    }
};

// The rows below the header, as far as the row count shows them.
inline std::vector<GridRow> GridRows(const vcl::TStringGrid& grid) {
    std::vector<GridRow> rows;
    for (int row = 1; row < grid.RowCount(); ++row)
        rows.push_back({grid.Cells(0, row), grid.Cells(1, row)});
    return rows;
}

// The first row below the header named `name`, or -1.
inline int FindRow(const vcl::TStringGrid& grid, const vcl::String& name) {
    for (int row = 1; row < grid.RowCount(); ++row)
        if (grid.Cells(0, row) == name) return row;
    return -1;
}

// The value text of the row named `name`; a test failure when there is none.
inline vcl::String RowText(const vcl::TStringGrid& grid, const vcl::String& name) {
    const int row = FindRow(grid, name);
    EXPECT_GE(row, 1) << "no row " << name;
    return row >= 1 ? grid.Cells(1, row) : vcl::String();
}

// The texts of a list's entries, in order.
inline std::vector<vcl::String> EntryTexts(const vcl::TComboBox& list) {
    std::vector<vcl::String> texts;
    for (int i = 0; i < list.Items()->Count(); ++i) texts.push_back(list.Items()->Get(i));
    return texts;
}

// The object of the selected entry, nil when none is selected.
inline vcl::TObject* ChosenObject(const vcl::TComboBox& list) {
    return list.ItemIndex() >= 0 ? list.Items()->Objects(list.ItemIndex()) : nullptr;
}

class InspectorWindow : public vcl::testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = new TVeskOrvexForm(vcl::Application);
    }

    // The window and then the forms and data modules that the test made for it to
    // inspect.
    void TearDown() override {
        delete window;
        while (vcl::Screen->FormCount() > 0) delete vcl::Screen->Forms(0);
        while (vcl::Screen->DataModuleCount() > 0) delete vcl::Screen->DataModules(0);
        HeadlessTest::TearDown();
    }

    // The start-up timer fires: the window shows itself and fills its lists.
    void Start() { headless.AdvanceTime(2000); }

    // The user chooses the entry of `list` that reads `text`.
    void Choose(vcl::TComboBox& list, const vcl::String& text) {
        const int index = list.Items()->IndexOf(text);
        ASSERT_GE(index, 0) << "no entry " << text;
        list.InputSelect(index);
    }

    // The user chooses a command of the Options menu.
    void Command(const vcl::String& caption) {
        ASSERT_TRUE(input.ChooseMenu(*window, "Options|" + caption)) << caption;
    }

    TVeskOrvexForm* window = nullptr;
};

}  // namespace orvex::testing
