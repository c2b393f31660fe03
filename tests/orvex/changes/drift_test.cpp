// The rows of what drifted from the form file: stored against live values, in the
// inspector's texts, and the components created or freed since loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "changes/drift.h"
#include "orvex/fixtures/drift_window.h"

namespace orvex {

// How a failing check prints a row.
inline std::ostream& operator<<(std::ostream& out, const TDriftRow& row) {
    // The operator stands in the namespace of TDriftRow because gtest finds printers by
    // argument-dependent lookup. The kind is printed as its number.
    return out << '{' << static_cast<int>(row.Kind) << ", " << row.Component << ", " << row.Property
               << ", " << row.Stored << ", " << row.Live << '}';
}

namespace testing {
namespace {

using namespace vcl;

// A row in a form that tests can write as a braced list and compare whole. Rows copies each drift
// row into it, and the defaulted comparison needs all five members to match, so an expected row
// must give the kind and both texts exactly. The stream operator lets a failing check show the
// rows readably.
struct ExpectedRow {
    TDriftKind Kind;
    String Component;
    String Property;
    String Stored;
    String Live;
    friend bool operator==(const ExpectedRow&, const ExpectedRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const ExpectedRow& row) {
        return out << '{' << static_cast<int>(row.Kind) << ", " << row.Component << ", "
                   << row.Property << ", " << row.Stored << ", " << row.Live << '}';
    }
};

// Each call lists the drift anew and keeps the order of ListDrift, so comparing whole vectors
// checks the order and the absence of other rows too.
std::vector<ExpectedRow> Rows(TComponent* root) {
    std::vector<ExpectedRow> rows;
    for (const TDriftRow& row : ListDrift(root))
        rows.push_back({row.Kind, row.Component, row.Property, row.Stored, row.Live});
    return rows;
}

// One change and the single row it must cause. Change is a plain function pointer, so its lambda
// can capture nothing and works on the gadget it is given. Name becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct DriftCase {
    const char* Name;
    void (*Change)(TKindsGadget& gadget);
    const char* Property;
    const char* Stored;
    const char* Live;
};

// Taking the parameter interface as a second base lets the same fixture serve plain and
// parameterised tests. GetParam may be called only in the TEST_P ones.
class DriftRows : public DriftWindow, public ::testing::WithParamInterface<DriftCase> {};

// The base of the other tests: they expect exactly the rows of their own change, which holds only
// if a form just read gives none.
TEST_F(DriftRows, AFormJustReadHasNoRows) {
    EXPECT_EQ(Rows(host), std::vector<ExpectedRow>{});
}

TEST_P(DriftRows, AValueChangedByCodeShowsItsStoredAndLiveTexts) {
    GetParam().Change(*gadget);
    const std::vector<ExpectedRow> expected = {
        {TDriftKind::Changed, "Gadget", GetParam().Property, GetParam().Stored, GetParam().Live}};
    EXPECT_EQ(Rows(host), expected);
}

// A property of a sub-object is named by its path, as in Font.Height. The last two are not in the
// form file, so their stored text is the default: empty for Code, clWindowText for the font's
// colour.
const DriftCase kDriftCases[] = {
    {"Integer", [](TKindsGadget& g) { g.SetCount(9); }, "Count", "5", "9"},
    {"String", [](TKindsGadget& g) { g.SetTitle("Live"); }, "Title", "Stored", "Live"},
    {"Colour", [](TKindsGadget& g) { g.SetColor(clBlue); }, "Color", "clRed", "clBlue"},
    {"SubObject", [](TKindsGadget& g) { g.GetFont()->SetHeight(-20); }, "Font.Height", "-11",
     "-20"},
    {"StringList", [](TKindsGadget& g) { g.GetLines()->Add("two"); }, "Lines.Strings", "('one')",
     "('one' 'two')"},
    {"ReferenceCleared", [](TKindsGadget& g) { g.Buddy = nullptr; }, "Buddy", "Other", "(None)"},
    {"NotStoredAgainstItsDefault", [](TKindsGadget& g) { g.Code = "X"; }, "Code", "", "X"},
    {"SubObjectNotStoredAgainstItsDefault", [](TKindsGadget& g) { g.GetFont()->SetColor(clBlue); },
     "Font.Color", "clWindowText", "clBlue"},
};

INSTANTIATE_TEST_SUITE_P(Changes, DriftRows, ::testing::ValuesIn(kDriftCases),
                         [](const auto& info) { return String(info.param.Name); });

TEST_F(DriftRows, AValueTheSetterGivesBackUnchangedIsNoDrift) {
    gadget->SetColor(TColor(0x0000FF));  // clRed by its number
    // The setter is called with the value already stored. Drift is judged by comparing values, not
    // by whether a setter ran.
    gadget->SetCount(5);
    EXPECT_EQ(Rows(host), std::vector<ExpectedRow>{});
}

TEST_F(DriftRows, AValueChangedByTheInspectorShowsItsStoredAndLiveTexts) {
    ClickValue("Count");
    ASSERT_TRUE(input.TypeText("42"));
    ClickElsewhere();
    const std::vector<ExpectedRow> expected = {{TDriftKind::Changed, "Gadget", "Count", "5", "42"}};
    EXPECT_EQ(Rows(host), expected);
}

TEST_F(DriftRows, ComponentsCreatedAndFreedSinceLoadingAreListedAsSuch) {
    // Host is the owner, which puts the new gadget among the components compared with the file.
    auto* added = new TKindsGadget(host);
    added->SetName("Added");
    // Freeing this also makes the gadget's reference to it drift, so the two rows are searched for
    // instead of comparing the whole list.
    delete other;
    const std::vector<ExpectedRow> rows = Rows(host);
    const ExpectedRow created{TDriftKind::CreatedAtRunTime, "Added", "", "",
                              "(created at run time)"};
    const ExpectedRow freed{TDriftKind::FreedSinceLoading, "Other", "", "(loaded)", "(freed)"};
    EXPECT_NE(std::find(rows.begin(), rows.end(), created), rows.end()) << "created";
    EXPECT_NE(std::find(rows.begin(), rows.end(), freed), rows.end()) << "freed";
    EXPECT_EQ(rows.back(), freed) << "created and freed components come last";
}

TEST_F(DriftRows, ARootNoFormFileWasReadIntoListsEveryComponentAsCreated) {
    auto* plain = new TForm(Application);
    plain->SetName("Plain");
    auto* gizmo = new TKindsGadget(plain);
    gizmo->SetName("Gizmo");
    // The form may have rows of its own before the component's, so only the last one is checked.
    const std::vector<ExpectedRow> rows = Rows(plain);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back(), (ExpectedRow{TDriftKind::CreatedAtRunTime, "Gizmo", "", "",
                                        "(created at run time)"}));
}

// Showing a form and moving its focus is how the program runs, not drift from its file.
TEST_F(DriftRows, AShownFormAndItsFocusAreNoDrift) {
    // The edit box is created at run time and so has a row itself. The loop below therefore looks
    // at property names and does not expect an empty list.
    auto* edit = new TEdit(host);
    edit->SetName("Edit1");
    edit->SetParent(host);
    host->Show();
    edit->SetFocus();
    // Without these two checks the loop could pass merely because the form was never shown or
    // focused.
    ASSERT_TRUE(host->Visible());
    ASSERT_EQ(host->ActiveControl(), edit);
    for (const ExpectedRow& row : Rows(host)) {
        EXPECT_NE(row.Property, "Visible") << row;
        EXPECT_NE(row.Property, "ActiveControl") << row;
    }
    host->SetCaption("Shown");
    const std::vector<ExpectedRow> rows = Rows(host);
    EXPECT_NE(std::find(rows.begin(), rows.end(),
                        ExpectedRow{TDriftKind::Changed, "Host", "Caption", "Host", "Shown"}),
              rows.end())
        << "the form's other properties still drift";
}

}  // namespace
}  // namespace testing
}  // namespace orvex
