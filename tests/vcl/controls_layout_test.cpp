// Align layout, size constraints and client areas.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/menus.h"

namespace vcl {
namespace {

// Both rectangles are written with Bounds(left, top, width, height), so Bounds(30, 20, 130, 70)
// reaches from 30 to 160 across and from 20 to 90 down.
struct AlignedChild {
    TAlign Align;
    TRect Bounds;    // as placed before the container aligns
    TRect Expected;  // after aligning in a 200 x 100 container
};

struct AlignCase {
    const char* Name;
    std::vector<AlignedChild> Children;
};

// Lets the test framework print a case by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const AlignCase& c) {
    return out << c.Name;
}

class AlignLayout : public ::testing::TestWithParam<AlignCase> {};

TEST_P(AlignLayout, PlacesEachChildInTheRoomLeftByTheOnesBefore) {
    TWinControl container(nullptr);
    container.SetBounds(0, 0, 200, 100);
    // One layout of all the children from their first positions.
    container.DisableAlign();
    std::vector<std::unique_ptr<TControl>> children;
    for (const AlignedChild& spec : GetParam().Children) {
        auto child = std::make_unique<TControl>(nullptr);
        child->SetBoundsRect(spec.Bounds);
        child->SetAlign(spec.Align);
        child->SetParent(&container);
        children.push_back(std::move(child));
    }
    container.EnableAlign();
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->BoundsRect(), GetParam().Children[i].Expected) << "child " << i;
    // A second layout starts from the aligned positions and must change nothing, so the order that
    // the first one produced has to be stable.
    container.Realign();
    for (size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(children[i]->BoundsRect(), GetParam().Children[i].Expected) << "again " << i;
}

// Top and bottom take their strips across the full width first, left and right share the height
// between them, and the client gets the rest, whatever the order of insertion. In AllFiveSides
// that leaves 100 - 20 - 10 = 70 of height and 200 - 30 - 40 = 130 of width. Bottom and right
// controls sort by their far edge: 110 goes before 20 in the bottom case. With no room left, the
// right control keeps its width of 100 and overlaps the left one, while the client width stops at
// 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlignLayout,
    ::testing::Values(AlignCase{"AllFiveSides",
                                {{alClient, Bounds(5, 5, 10, 10), Bounds(30, 20, 130, 70)},
                                 {alRight, Bounds(0, 0, 40, 5), Bounds(160, 20, 40, 70)},
                                 {alLeft, Bounds(0, 0, 30, 5), Bounds(0, 20, 30, 70)},
                                 {alBottom, Bounds(0, 0, 5, 10), Bounds(0, 90, 200, 10)},
                                 {alTop, Bounds(0, 0, 5, 20), Bounds(0, 0, 200, 20)}}},
                      AlignCase{"TopControlsStackByTheirTop",
                                {{alTop, Bounds(0, 50, 5, 10), Bounds(0, 20, 200, 10)},
                                 {alTop, Bounds(0, 0, 5, 20), Bounds(0, 0, 200, 20)}}},
                      AlignCase{"BottomControlsStackFromTheLowestUp",
                                {{alBottom, Bounds(0, 10, 5, 10), Bounds(0, 60, 200, 10)},
                                 {alBottom, Bounds(0, 80, 5, 30), Bounds(0, 70, 200, 30)}}},
                      AlignCase{"RightControlsStackFromTheRightmost",
                                {{alRight, Bounds(10, 0, 20, 5), Bounds(150, 0, 20, 100)},
                                 {alRight, Bounds(150, 0, 30, 5), Bounds(170, 0, 30, 100)}}},
                      AlignCase{"TiesKeepTheOrderOfControls",
                                {{alLeft, Bounds(0, 0, 10, 5), Bounds(0, 0, 10, 100)},
                                 {alLeft, Bounds(0, 0, 20, 5), Bounds(10, 0, 20, 100)}}},
                      AlignCase{"ClientAreaOfNoRoomIsEmpty",
                                {{alLeft, Bounds(0, 0, 150, 5), Bounds(0, 0, 150, 100)},
                                 {alRight, Bounds(0, 0, 100, 5), Bounds(100, 0, 100, 100)},
                                 {alClient, Bounds(0, 0, 5, 5), Bounds(150, 0, 0, 100)}}},
                      AlignCase{"UnalignedControlsKeepTheirBounds",
                                {{alNone, Bounds(7, 8, 9, 10), Bounds(7, 8, 9, 10)},
                                 {alTop, Bounds(0, 0, 5, 20), Bounds(0, 0, 200, 20)}}}),
    [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.Name); });

class Layout : public ::testing::Test {
protected:
    Layout() { container.SetBounds(0, 0, 200, 100); }

    // Alignment is set before the parent, so the insertion itself lays the child out, at once and
    // with the children already there.
    TControl* Child(TAlign align, int width, int height) {
        auto* child = new TControl(&owner);
        child->SetBounds(0, 0, width, height);
        child->SetAlign(align);
        child->SetParent(&container);
        return child;
    }

    // Declared before the container and so destroyed after it: the container only lets go of its
    // children, and the owner then frees them.
    TComponent owner{nullptr};
    TWinControl container{nullptr};
};

TEST_F(Layout, IsDoneAgainWhenTheContainerChangesSize) {
    TControl* top = Child(alTop, 10, 20);
    TControl* client = Child(alClient, 10, 10);
    container.SetBounds(0, 0, 300, 250);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 300, 20));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 20, 300, 230));
}

TEST_F(Layout, AHiddenAlignedControlTakesNoRoomUntilShown) {
    TControl* top = Child(alTop, 10, 20);
    TControl* client = Child(alClient, 10, 10);
    // The top strip of 20 goes to the client, which grows from 80 to 100 high, and is taken back
    // by Show.
    top->Hide();
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 200, 100));
    top->Show();
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 20, 200, 80));
}

TEST_F(Layout, ChangingAnAlignmentLaysOutTheOthersAgain) {
    TControl* left = Child(alLeft, 30, 10);
    TControl* client = Child(alClient, 10, 10);
    EXPECT_EQ(client->Left(), 30);
    left->SetAlign(alNone);
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 200, 100));
    // As a left control it was stretched to the full height of 100 and keeps that under alNone.
    // Without this line the bottom strip would fill the container and leave the client nothing.
    left->SetHeight(10);
    left->SetAlign(alBottom);
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 90, 200, 10));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 200, 90));
}

TEST_F(Layout, ResizingAnAlignedControlMovesItsNeighbours) {
    TControl* top = Child(alTop, 10, 20);
    TControl* client = Child(alClient, 10, 10);
    // An aligned control keeps the size across its strip that it is given, here 45, and the client
    // shrinks to 100 - 45 = 55.
    top->SetHeight(45);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 45));
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 45, 200, 55));
}

TEST_F(Layout, RemovingAnAlignedControlGivesItsRoomBack) {
    TControl* top = Child(alTop, 10, 20);
    TControl* client = Child(alClient, 10, 10);
    delete top;
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 200, 100));
}

TEST_F(Layout, WaitsWhileDisabledAndRunsOnceEnabledAgain) {
    TControl* client = Child(alClient, 10, 10);
    container.DisableAlign();
    // The container takes its new size at once; only the placing of the children is put off.
    // EnableAlign then does the missed layout without a call to Realign.
    container.SetBounds(0, 0, 50, 60);
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 200, 100));
    container.EnableAlign();
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 50, 60));
}

TEST_F(Layout, ConstraintsLimitTheSizeAnAlignmentGives) {
    TControl* client = Child(alClient, 10, 10);
    // Each limit acts as soon as it is set. The width of 200 is cut to 120, and the minimum of 150
    // wins over the room of 100, so the control reaches below its container.
    client->Constraints()->SetMaxWidth(120);
    client->Constraints()->SetMinHeight(150);
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 120, 150));
}

TEST(Bounds, SizesBelowZeroCountAsZero) {
    TControl control(nullptr);
    control.SetBounds(3, 4, -10, -1);
    EXPECT_EQ(control.BoundsRect(), Bounds(3, 4, 0, 0));
}

TEST(Bounds, PositionsAndSizesAreHeldWithinMaxCoordinate) {
    TControl control(nullptr);
    control.SetBounds(INT32_MAX, INT32_MIN, INT32_MAX, 5);
    EXPECT_EQ(control.BoundsRect(), Bounds(MaxCoordinate, -MaxCoordinate, MaxCoordinate, 5));
    // Right is left plus width, here both at the limit, so the limit has to be low enough for the
    // sum to fit an Integer.
    EXPECT_EQ(control.BoundsRect().Right, 2 * MaxCoordinate);
}

TEST(FormClientArea, ClientSizesAtTheEndsOfIntHoldTheWindowWithinMaxCoordinate) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetMenu(new TMainMenu(&form));
    // The window size is the client size plus frame, caption and menu, a sum that would overflow
    // at INT32_MAX. MaxCoordinate itself is tried because the frame alone pushes it over the
    // limit. A negative size ends at 0.
    for (int size : {INT32_MAX, INT32_MIN, MaxCoordinate}) {
        SCOPED_TRACE(size);
        form.SetClientWidth(size);
        form.SetClientHeight(size);
        EXPECT_EQ(form.Width(), size > 0 ? MaxCoordinate : 0);
        EXPECT_EQ(form.Height(), size > 0 ? MaxCoordinate : 0);
    }
}

TEST(Bounds, OnResizeFiresForSizeChangesOnly) {
    TControl control(nullptr);
    int resized = 0;
    control.OnResize = [&](TObject*) { ++resized; };
    // Counts once for the new size. The move and the width that is already 10 do not count; the
    // height of 11 is the second event.
    control.SetBounds(0, 0, 10, 10);
    control.SetLeft(50);
    control.SetWidth(10);
    control.SetHeight(11);
    EXPECT_EQ(resized, 2);
}

struct FrameCase {
    TFormBorderStyle Style;
    bool WithMenu;
    int ClientWidth;  // of a 320 x 240 form
    int ClientHeight;
};

class FormFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FormFrame, TakesFrameCaptionAndMenuFromTheClientArea) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBorderStyle(GetParam().Style);
    if (GetParam().WithMenu) form.SetMenu(new TMainMenu(&form));
    EXPECT_EQ(form.ClientWidth(), GetParam().ClientWidth);
    EXPECT_EQ(form.ClientHeight(), GetParam().ClientHeight);
    // The default size of the window stays as it is: frame, caption and menu are taken from the
    // inside.
    EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 320, 240));
}

// A sizeable frame takes 4 on each side and the other frames 3; the caption and the menu row take
// 19 each. So bsSizeable leaves 320 - 8 = 312 by 240 - 8 - 19 = 213, and 194 with a menu. bsNone
// has no frame or caption but still loses the menu row: 240 - 19 = 221. The generated test names
// need the menu suffix because a style may occur twice and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Styles, FormFrame,
    ::testing::Values(FrameCase{bsSizeable, false, 312, 213}, FrameCase{bsSizeable, true, 312, 194},
                      FrameCase{bsDialog, false, 314, 215}, FrameCase{bsSingle, true, 314, 196},
                      FrameCase{bsToolWindow, false, 314, 215},
                      FrameCase{bsSizeToolWin, false, 312, 213}, FrameCase{bsNone, false, 320, 240},
                      FrameCase{bsNone, true, 320, 221}),
    [](const ::testing::TestParamInfo<FrameCase>& info) {
        return GetEnumName(TypeInfoOf<TFormBorderStyle>(), info.param.Style) +
               (info.param.WithMenu ? "_WithMenu" : "");
    });

TEST(FormClientArea, SettingTheClientSizeSizesTheWindowAroundIt) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetMenu(new TMainMenu(&form));
    form.SetClientWidth(274);
    form.SetClientHeight(372);
    // 274 + 8 for the frame gives 282; 372 + 8 + 19 for the caption + 19 for the menu gives 418.
    EXPECT_EQ(form.Width(), 282);
    EXPECT_EQ(form.Height(), 418);
    EXPECT_EQ(form.ClientWidth(), 274);
}

TEST(FormClientArea, AChangedBorderKeepsTheWindowAndResizesTheClientArea) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(387, 234, 250, 300);
    auto* client = new TControl(&form);
    client->SetAlign(alClient);
    client->SetParent(&form);
    int resized = 0;
    form.OnResize = [&](TObject*) { ++resized; };
    // The thinner frame gives the client area 2 more each way: 250 - 6 = 244 and 300 - 6 - 19 =
    // 275. OnResize fires and the children are aligned again although the bounds of the window are
    // the same.
    form.SetBorderStyle(bsDialog);
    EXPECT_EQ(form.BoundsRect(), Bounds(387, 234, 250, 300));
    EXPECT_EQ(form.ClientWidth(), 244);
    EXPECT_EQ(form.ClientHeight(), 275);
    EXPECT_EQ(client->BoundsRect(), Bounds(0, 0, 244, 275));
    EXPECT_EQ(resized, 1);
}

TEST(FormClientArea, FreeingTheMenuGivesItsRowBack) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    auto* menu = new TMainMenu(&form);
    form.SetMenu(menu);
    // The form must drop its pointer when the menu goes, and the client height returns from 194 to
    // 213.
    delete menu;
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(form.ClientHeight(), 213);
}

TEST(Coordinates, ClientPointsMapToTheScreenThroughFramesAndParents) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(100, 50, 320, 240);
    auto* panel = new TWinControl(&form);
    panel->SetBounds(10, 20, 100, 100);
    panel->SetParent(&form);
    // The client area starts inside the frame and below the caption: 100 + 4 = 104 and 50 + 4 + 19
    // = 73. The panel has no frame, so its point adds only its position: 104 + 10 + 1 = 115 and 73
    // + 20 + 2 = 95.
    EXPECT_EQ(form.ClientToScreen({0, 0}), Point(104, 73));
    EXPECT_EQ(panel->ClientToScreen({1, 2}), Point(115, 95));
    EXPECT_EQ(panel->ScreenToClient({115, 95}), Point(1, 2));
}

}  // namespace
}  // namespace vcl
