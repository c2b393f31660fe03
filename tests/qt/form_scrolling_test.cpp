// AutoScroll on the Qt back end: native scroll bars beside the client area, in both
// directions between the bars and the model.
#include <QScrollBar>
#include <algorithm>
#include <ostream>

#include "qt_fixture.h"
#include "vcl/extctrls.h"

namespace vcl::testing {
namespace {

// Compares the native scroll bars of a form with the model's TFormScrollBar values and checks
// where the child widgets end up. SetUpForm builds a form with two panels, and the bounds of the
// second decide which bars are needed. The parameterised test checks which bars show and where;
// the others scroll from the native bar, scroll from the model, and enlarge the window until no
// bar is needed. There is no TearDown, so each test deletes its form at the end.
class QtScrolling : public QtTest {
protected:
    static QScrollBar* Bar(const TCustomForm& form, Qt::Orientation orientation) {
        // The search goes through all descendants and takes the first bar of that direction, so it
        // suits forms whose controls have no scroll bars of their own. The result is null when
        // there is none.
        for (QScrollBar* bar : Widget(form)->findChildren<QScrollBar*>())
            if (bar->orientation() == orientation) return bar;
        return nullptr;
    }

    // The native bar shows as the model's bar does, with its numbers.
    static void ExpectMirrored(const QScrollBar& bar, const TFormScrollBar& model) {
        EXPECT_EQ(bar.isVisible(), model.Visible);
        // The numbers of a hidden bar are not compared.
        if (!model.Visible) return;
        EXPECT_EQ(bar.maximum(), model.MaxPosition());
        EXPECT_EQ(bar.pageStep(), model.Page);
        EXPECT_EQ(bar.value(), model.Position);
    }

    // A form of 200 by 100 with a panel near its corner and one at `far`.
    void SetUpForm(const TRect& far) {
        form = NewForm(200, 100);
        corner = Add<TPanel>(form, 10, 20, 50, 20);
        outlier = Add<TPanel>(form, far.Left, far.Top, far.Width(), far.Height());
    }

    TForm* form = nullptr;
    TPanel* corner = nullptr;
    TPanel* outlier = nullptr;
};

struct NativeBarsCase {
    const char* Name;
    TRect Far;
    bool Horz;
    bool Vert;
};

// GoogleTest prints a failing parameter with this; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const NativeBarsCase& c) {
    return out << c.Name;
}

class QtScrollBars : public QtScrolling, public ::testing::WithParamInterface<NativeBarsCase> {};

TEST_P(QtScrollBars, ShowBesideTheClientAreaWhereTheModelSays) {
    const NativeBarsCase& c = GetParam();
    SetUpForm(c.Far);
    ShowActive(*form);
    // The model's own decision is checked first, so a later failure points at the native bars.
    ASSERT_EQ(form->HorzScrollBar().Visible, c.Horz);
    ASSERT_EQ(form->VertScrollBar().Visible, c.Vert);
    QScrollBar* horz = Bar(*form, Qt::Horizontal);
    QScrollBar* vert = Bar(*form, Qt::Vertical);
    ASSERT_NE(horz, nullptr);
    ASSERT_NE(vert, nullptr);
    ExpectMirrored(*horz, form->HorzScrollBar());
    ExpectMirrored(*vert, form->VertScrollBar());
    const int width = form->ClientWidth();
    const int height = form->ClientHeight();
    if (c.Horz) {
        // The bar starts where the client area ends and is as long as that area is wide. With both
        // bars shown, the corner between them belongs to neither.
        EXPECT_EQ(horz->geometry(), QRect(0, height, width, GetSystemMetrics(SM_CYHSCROLL)));
    }
    if (c.Vert) {
        EXPECT_EQ(vert->geometry(), QRect(width, 0, GetSystemMetrics(SM_CXVSCROLL), height));
    }
    EXPECT_EQ(Widget(*form)->size(), QSize(200, 100)) << "the bars take room from the client area";
    delete form;
}

// The form is 200 by 100. "Fitting" ends at 170 and 80, inside both limits. "TooWide" reaches 350
// across but only 40 down, and "TooHigh" reaches 300 down but only 150 across, which leaves room
// for the other bar without causing a second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, QtScrollBars,
    ::testing::Values(NativeBarsCase{"Fitting", Bounds(120, 50, 50, 30), false, false},
                      NativeBarsCase{"TooWide", Bounds(300, 10, 50, 30), true, false},
                      NativeBarsCase{"TooHigh", Bounds(100, 250, 50, 50), false, true},
                      NativeBarsCase{"TooLargeBothWays", Bounds(300, 250, 50, 50), true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(QtScrolling, ClickingTheNativeBarScrollsTheModelAndMovesTheChildWidgets) {
    SetUpForm(Bounds(100, 250, 50, 50));
    ShowActive(*form);
    QScrollBar* vert = Bar(*form, Qt::Vertical);
    ASSERT_TRUE(vert && vert->isVisible());
    // Below the slider and above the arrow: a page on.
    QTest::mouseClick(vert, Qt::LeftButton, {},
                      QPoint(vert->width() / 2, vert->height() - vert->width() - 2));
    Settle();
    const int position = form->VertScrollBar().Position;
    // A page is the height of the client area. The minimum covers a range shorter than one page,
    // where the click ends at the last position.
    EXPECT_EQ(position, std::min(form->ClientHeight(), form->VertScrollBar().MaxPosition()));
    EXPECT_EQ(vert->value(), position);
    // Scrolling changes Top itself: after a move of 100 the corner panel, placed at 20, is at -80.
    // The widgets have to follow these numbers.
    EXPECT_EQ(corner->Top(), 20 - position);
    EXPECT_EQ(outlier->Top(), 250 - position);
    EXPECT_EQ(Widget(*corner)->pos(), QPoint(10, 20 - position));
    EXPECT_EQ(Widget(*outlier)->pos(), QPoint(100, 250 - position));
    delete form;
}

TEST_F(QtScrolling, AModelScrollMovesTheNativeBarsAndTheChildWidgets) {
    SetUpForm(Bounds(300, 250, 50, 50));
    ShowActive(*form);
    // Both offsets are subtracted from the children's places: the corner panel goes from (10, 20)
    // to (-20, -20), the outlier from (300, 250) to (270, 210).
    form->ScrollTo(30, 40);
    Settle();
    EXPECT_EQ(Bar(*form, Qt::Horizontal)->value(), 30);
    EXPECT_EQ(Bar(*form, Qt::Vertical)->value(), 40);
    EXPECT_EQ(Widget(*corner)->pos(), QPoint(10 - 30, 20 - 40));
    EXPECT_EQ(Widget(*outlier)->pos(), QPoint(300 - 30, 250 - 40));
    delete form;
}

TEST_F(QtScrolling, SizingTheWindowLargeEnoughTakesTheBarsAwayAndTheChildrenBack) {
    SetUpForm(Bounds(300, 250, 50, 50));
    ShowActive(*form);
    form->ScrollTo(30, 40);
    QWidget* window = Widget(*form);
    // The outlier ends at 350 across and 300 down, so 400 by 350 holds everything. The offset of
    // (30, 40) then has to be taken back, or the panel would stay at 270 with no bar left to reach
    // the rest.
    window->resize(400, 350);
    Settle();
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(form->ClientHeight(), 350);
    EXPECT_FALSE(Bar(*form, Qt::Horizontal)->isVisible());
    EXPECT_FALSE(Bar(*form, Qt::Vertical)->isVisible());
    EXPECT_EQ(window->size(), QSize(400, 350));
    EXPECT_EQ(Widget(*outlier)->pos(), QPoint(300, 250));
    EXPECT_EQ(outlier->Left(), 300);
    delete form;
}

}  // namespace
}  // namespace vcl::testing
