// The data rows of an object, listed with no window and no grid.
#include <gtest/gtest.h>

#include <vector>

#include "rows/runtime_values.h"
#include "support/headless_fixture.h"
#include "vcl/controls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace orvex {
namespace {

using namespace vcl;

// Collects what ListDataRows reports for an object and compares it with the expected rows, type
// records included. RowsOf copies the reported rows into a vector of this struct, whose equality
// compares Type by address and whose output names the type for failure messages. The tests go from
// a plain component through a control to a windowed control, and expect no rows for nil or an
// object that is not a component.
struct Row {
    String Name;
    String Text;
    PTypeInfo Type;
    friend bool operator==(const Row&, const Row&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Row& row) {
        return out << "{" << row.Name << ", " << row.Text << ", "
                   << (row.Type ? row.Type->Name.str() : String("nil")) << "}";
    }
};

std::vector<Row> RowsOf(TObject* object) {
    std::vector<Row> rows;
    ListDataRows(object, [&](const TDataRow& row) {
        rows.push_back({row.Name, row.Text, row.Type});
    });
    return rows;
}

class DataRows : public vcl::testing::HeadlessTest {};

TEST_F(DataRows, ComponentsControlsAndWindowedControlsEachAddTheirOwnRows) {
    TComponent owner(nullptr);
    owner.SetName("Owner1");
    auto* timer = new TTimer(&owner);
    auto* panel = new TPanel(&owner);
    panel->SetName("Panel1");
    auto* label = new TLabel(&owner);
    label->SetParent(panel);
    // Style and state are set to known values, so the expected texts do not depend on what the
    // constructor chose.
    label->SetControlStyle({csClickEvents});
    label->SetControlState({});
    TStringList strings;

    const PTypeInfo integer = TypeInfoOf<Integer>();
    const PTypeInfo styles = TypeInfoOf<TComponentStyle>();
    const PTypeInfo ownerType = TypeInfoOf<TComponent*>();
    // The timer, panel and label were made in this order with the same owner, so the label's
    // ComponentIndex is 2. Its Parent is the panel, while its Owner is still Owner1.
    const struct {
        const char* what;
        TObject* object;
        std::vector<Row> rows;
    } cases[] = {
        {"a component",
         timer,
         {{"ComponentCount", "0", integer},
          {"ComponentIndex", "0", integer},
          {"ComponentStyle", "[csInheritable]", styles},
          {"Owner", "Owner1", ownerType}}},
        {"a control",
         label,
         {{"ComponentCount", "0", integer},
          {"ComponentIndex", "2", integer},
          {"ComponentStyle", "[csInheritable]", styles},
          {"Owner", "Owner1", ownerType},
          {"ControlState", "[]", TypeInfoOf<TControlState>()},
          {"ControlStyle", "[csClickEvents]", TypeInfoOf<TControlStyle>()},
          {"Parent", "Panel1", TypeInfoOf<TWinControl*>()}}},
        {"an object that is not a component", &strings, {}},
        {"nil", nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RowsOf(c.object), c.rows);
    }
}

// The handle is read last but one, and its row carries the inspector's own record.
TEST_F(DataRows, AWindowedControlEndsWithItsChildrenItsHandleAndWhetherItShows) {
    TForm form(nullptr, TForm::CreateNewTag{});
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    (new TLabel(&form))->SetParent(panel);
    std::vector<Row> rows = RowsOf(panel);
    ASSERT_EQ(rows.size(), 10u);
    // Drops the four component rows and three control rows, which the table above covers for a
    // label.
    rows.erase(rows.begin(), rows.begin() + 7);
    // The handle differs from run to run, so the text is built from the live one: a handle of hex
    // 1A2B reads "$00001A2B". Showing is False because the form was not shown.
    const String handle = "$" + IntToHex(panel->Handle(), 8);
    EXPECT_EQ(rows, (std::vector<Row>{{"ControlCount", "1", TypeInfoOf<Integer>()},
                                      {"Handle", handle, TypeInfoHWND()},
                                      {"Showing", "False", TypeInfoOf<Boolean>()}}));
}

}  // namespace
}  // namespace orvex
