// Reverting drifted properties: the stored value goes back through the setter, and a
// value that cannot be written is reported while nothing else changes.
#include <gtest/gtest.h>

#include "changes/revert.h"
#include "orvex/fixtures/drift_window.h"

namespace orvex::testing {
namespace {

using namespace vcl;

// Changes a gadget read back from a form text, then reverts one row or the whole host and checks
// the gadget, the answer and the remaining drift. Rows are looked up after the change, since the
// drift list holds only what differs from the stored values. RevertDrift answers with an empty
// string on success and with the reason otherwise, while RevertAllDrift returns the rows it could
// not write.
class Revert : public DriftWindow {
protected:
    // The row of `property` of `component`; a failure when there is none.
    TDriftRow RowOf(const String& component, const String& property) const {
        for (const TDriftRow& row : ListDrift(host))
            if (row.Component == component && row.Property == property) return row;
        // ADD_FAILURE marks the test failed but does not stop it, so the caller goes on with an
        // empty row.
        ADD_FAILURE() << "no row " << component << "." << property;
        return {};
    }
};

TEST_F(Revert, WritesTheStoredValueThroughTheSetter) {
    gadget->SetColor(clBlue);
    // Counted after the drifting SetColor, so the difference is the revert's own write.
    const int writes = gadget->ColorWrites;
    EXPECT_EQ(RevertDrift(Session(), host, RowOf("Gadget", "Color")), "");
    EXPECT_EQ(gadget->GetColor(), clRed);
    EXPECT_EQ(gadget->ColorWrites, writes + 1) << "the setter ran";
    EXPECT_TRUE(ListDrift(host).empty());
}

TEST_F(Revert, AllRowsGoBackSubObjectsListsReferencesAndDefaultsIncluded) {
    gadget->SetCount(9);
    gadget->GetFont()->SetHeight(-20);
    gadget->GetLines()->Add("two");
    gadget->Buddy = nullptr;
    gadget->Code = "X";
    EXPECT_TRUE(RevertAllDrift(Session(), host).empty());
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(gadget->GetFont()->Height(), -11);
    // Stored was "one" alone; a revert that added to the list instead of replacing it would leave
    // more.
    EXPECT_EQ(gadget->GetLines()->Count(), 1);
    EXPECT_EQ(gadget->Buddy, other);
    // The design never sets Code, so its row goes back to the default, an empty short string.
    EXPECT_EQ(gadget->Code, TShortString());
    EXPECT_TRUE(ListDrift(host).empty());
}

TEST_F(Revert, AReferenceToAFreedComponentIsReportedAndChangesNothing) {
    auto* stand_in = new TKindsGadget(host);
    stand_in->SetName("StandIn");
    gadget->Buddy = stand_in;
    // The stored reference is a name looked up at revert time, and from here on that name finds
    // nothing.
    delete other;
    const TDriftRow row = RowOf("Gadget", "Buddy");
    const String reason = RevertDrift(Session(), host, row);
    EXPECT_NE(reason.find("unknown component 'Other'"), String::npos) << reason;
    EXPECT_EQ(gadget->Buddy, stand_in);
}

TEST_F(Revert, ASetterThatRaisesIsReportedOnItsRowAndTheOtherRowsStillGoBack) {
    gadget->SetTitle("Live");
    gadget->SetCount(9);
    TDriftRow refused = RowOf("Gadget", "Title");
    refused.StoredText = "'bad'";  // a stored value the setter has come to refuse
    EXPECT_NE(RevertDrift(Session(), host, refused), "");
    EXPECT_EQ(gadget->GetTitle(), "Live");
    EXPECT_EQ(RevertDrift(Session(), host, RowOf("Gadget", "Count")), "");
    EXPECT_EQ(gadget->GetCount(), 5);
}

TEST_F(Revert, RowsOfComponentsAreNotPropertiesToRevert) {
    delete other;
    TDriftRow freed;
    for (const TDriftRow& row : ListDrift(host))
        if (row.Kind == TDriftKind::FreedSinceLoading) freed = row;
    ASSERT_EQ(freed.Component, "Other");
    EXPECT_EQ(RevertDrift(Session(), host, freed), "not a property");
    const std::vector<TRevertFailure> failures = RevertAllDrift(Session(), host);
    // The freed component also has a row of its own, which is passed over and not counted as a
    // failure.
    ASSERT_EQ(failures.size(), 1u) << "only the reference to the freed component fails";
    EXPECT_EQ(failures[0].Row.Property, "Buddy");
}

}  // namespace
}  // namespace orvex::testing
