// Peers: made with the window handles, told of every change, counting redraws.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/headless_fixture.h"

namespace vcl {
namespace {

// Shows a form and checks what its controls' headless peers were told. The fixture nests a label
// in a panel in a form, and none of them has a peer until a test calls Show. After that a test
// changes a control and reads back the counters its peer keeps: one count for each kind of change,
// and the number of redraws. Counts build up from the moment a peer is made, so tests that Show
// may have touched take a baseline first and compare the difference.
class Peers : public testing::HeadlessTest {
protected:
    Peers() {
        panel = new TWinControl(form.get());
        panel->SetParent(form.get());
        label = new TControl(form.get());
        label->SetParent(panel);
    }

    // Gives -1 when the control has no peer, so that a missing peer cannot pass for one that was
    // told nothing, which is 0.
    static int Told(const TControl& control, TChange change) {
        const THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(control);
        return peer ? peer->Count(change) : -1;
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* panel;
    TControl* label;
};

TEST_F(Peers, AreMadeForTheWholeFormWhenItGetsItsHandle) {
    EXPECT_EQ(form->Peer(), nullptr);
    EXPECT_EQ(label->Peer(), nullptr);
    form->Show();
    // The casts give the braced list a single element type, which the loop needs to deduce it.
    for (const TControl* control :
         {static_cast<TControl*>(form.get()), static_cast<TControl*>(panel), label}) {
        const THeadlessPeer* peer = THeadlessWidgetSet::PeerOf(*control);
        ASSERT_NE(peer, nullptr);
        EXPECT_EQ(&peer->Control(), control);
    }
    EXPECT_EQ(Told(*form, TChange::Visible), 1);
}

// The panel has its handle by the time the control joins it, so SetParent itself makes the peer,
// with no further Show.
TEST_F(Peers, AControlJoiningAShownFormGetsOneAtOnceAndLosesItWhenTakenOut) {
    form->Show();
    TControl extra(nullptr);
    EXPECT_EQ(extra.Peer(), nullptr);
    extra.SetParent(panel);
    EXPECT_NE(extra.Peer(), nullptr);
    extra.SetParent(nullptr);
    EXPECT_EQ(extra.Peer(), nullptr);
}

// Redraws is how many redraws the change adds, not a total.
struct ChangeCase {
    const char* Name;
    std::function<void(TControl&)> Change;
    TChange Told;
    int Redraws;
};

std::ostream& operator<<(std::ostream& out, const ChangeCase& c) {
    return out << c.Name;
}

class ChangeReachesThePeer : public Peers, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ChangeReachesThePeer, OnceWithItsRedraw) {
    form->Show();
    // The peer can be looked up only after Show. The reference is held across the change, so the
    // change must leave the same peer in place.
    const THeadlessPeer& peer = *THeadlessWidgetSet::PeerOf(*label);
    const int before = peer.Count(GetParam().Told);
    const int redraws = peer.Redraws();
    GetParam().Change(*label);
    EXPECT_EQ(peer.Count(GetParam().Told), before + 1);
    EXPECT_EQ(peer.Redraws(), redraws + GetParam().Redraws);
}

// The values must differ from what the label starts with, since setting an equal value is no news.
// SendToBack counts as a change although the label is the panel's one child. The cursor is told to
// the peer but costs no redraw.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangeReachesThePeer,
    ::testing::Values(
        ChangeCase{"Text", [](TControl& c) { c.SetText("Hello"); }, TChange::Text, 1},
        ChangeCase{"Bounds", [](TControl& c) { c.SetBounds(1, 2, 3, 4); }, TChange::Bounds, 1},
        ChangeCase{"Color", [](TControl& c) { c.SetColor(clRed); }, TChange::Color, 1},
        ChangeCase{"Font", [](TControl& c) { c.Font()->SetName("Arial"); }, TChange::Font, 1},
        ChangeCase{"Hide", [](TControl& c) { c.Hide(); }, TChange::Visible, 1},
        ChangeCase{"Disable", [](TControl& c) { c.SetEnabled(false); }, TChange::Enabled, 1},
        ChangeCase{"Order", [](TControl& c) { c.SendToBack(); }, TChange::Order, 1},
        ChangeCase{"Invalidate", [](TControl& c) { c.Invalidate(); }, TChange::Contents, 1},
        ChangeCase{"Cursor", [](TControl& c) { c.SetCursor(crHandPoint); }, TChange::Cursor, 0}),
    [](const auto& info) { return String(info.param.Name); });

TEST_F(Peers, NoChangeIsNoNews) {
    form->Show();
    // Sets the text before the baseline is read, so that the same call below is a true repetition.
    label->SetText("Same");
    const int redraws = THeadlessWidgetSet::PeerOf(*label)->Redraws();
    label->SetText("Same");
    label->SetColor(label->Color());
    label->SetBounds(label->Left(), label->Top(), label->Width(), label->Height());
    EXPECT_EQ(THeadlessWidgetSet::PeerOf(*label)->Redraws(), redraws);
}

TEST_F(Peers, WindowSettingsOfAFormReachItsPeer) {
    form->Show();
    form->SetFormStyle(fsStayOnTop);
    form->SetBorderStyle(bsDialog);
    form->SetWindowState(wsMinimized);
    form->SetWindowState(wsNormal);
    // No baseline here: the two style setters share one count and the two state changes the other,
    // so showing the form must have told neither.
    EXPECT_EQ(Told(*form, TChange::Style), 2);
    EXPECT_EQ(Told(*form, TChange::State), 2);
    EXPECT_EQ(form->FormStyle(), fsStayOnTop);
}

TEST_F(Peers, AFocusMoveTellsBothControls) {
    auto* first = new TWinControl(form.get());
    // The tab stop makes this the control that Show focuses; the second has none and gets the
    // focus by SetFocus alone.
    first->SetTabStop(true);
    first->SetParent(form.get());
    auto* second = new TWinControl(form.get());
    second->SetParent(form.get());
    form->Show();
    ASSERT_TRUE(first->Focused());
    const int firstBefore = Told(*first, TChange::Focus);
    second->SetFocus();
    EXPECT_EQ(Told(*first, TChange::Focus), firstBefore + 1);
    EXPECT_EQ(Told(*second, TChange::Focus), 1);
}

TEST_F(Peers, ParentFontChangesReachTheChildrensPeers) {
    form->Show();
    // The label has set no font of its own, so it follows the form's through the panel, and must
    // be told once, not once per level.
    const int before = Told(*label, TChange::Font);
    form->Font()->SetHeight(-20);
    EXPECT_EQ(Told(*label, TChange::Font), before + 1);
    EXPECT_EQ(label->Font()->Height(), -20);
}

}  // namespace
}  // namespace vcl
