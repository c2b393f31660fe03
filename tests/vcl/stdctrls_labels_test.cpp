// Labels: the size of the caption with AutoSize, accelerator markers, the focus control.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

// The default font sets 13-pixel lines of 5-pixel characters.
constexpr int Line = 13;
constexpr int Char = 5;

using LabelTest = ControlsTest;

TEST_F(LabelTest, AutoSizeTakesTheSizeOfTheCaption) {
    auto* label = Make<TLabel>();
    // The size given here is replaced by that of the caption, while the position 10, 20 must
    // survive each caption.
    label->SetBounds(10, 20, 65, 17);
    // A single "&" marks the accelerator and takes no width, so "&Options" is 7 characters wide,
    // or 8 when markers are off. "&&" shows as one "&", which makes "a && b" 5 wide. An empty
    // caption still takes one character, and of two lines the longer gives the width.
    struct {
        const char* caption;
        bool showAccelChar;
        int width;
        int height;
    } cases[] = {
        {"Type:", true, 5 * Char, Line},
        {"&Options", true, 7 * Char, Line},
        {"&Options", false, 8 * Char, Line},
        {"a && b", true, 5 * Char, Line},
        {"", true, Char, Line},
        {"one\r\nlonger line", true, 11 * Char, 2 * Line},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        label->SetShowAccelChar(c.showAccelChar);
        label->SetCaption(c.caption);
        EXPECT_EQ(label->BoundsRect(), Bounds(10, 20, c.width, c.height));
    }
}

TEST_F(LabelTest, WithoutAutoSizeTheBoundsStay) {
    auto* label = Make<TLabel>();
    // Goes off before the bounds are set, so that the caption no longer decides the size.
    label->SetAutoSize(false);
    label->SetBounds(0, 0, 40, 30);
    label->SetCaption("a much longer caption");
    EXPECT_EQ(label->BoundsRect(), Bounds(0, 0, 40, 30));
}

TEST_F(LabelTest, ARightAlignedLabelKeepsItsRightEdge) {
    auto* label = Make<TLabel>();
    label->SetAlignment(taRightJustify);
    label->SetCaption("abcd");
    const int right = label->BoundsRect().Right;
    // The width grows from 20 to 40 pixels, so the left edge has to move 20 pixels to the left.
    label->SetCaption("abcdefgh");
    EXPECT_EQ(label->BoundsRect().Right, right);
    EXPECT_EQ(label->Width(), 8 * Char);
}

TEST_F(LabelTest, WordWrapKeepsTheWidthAndGrowsDown) {
    auto* label = Make<TLabel>();
    label->SetWordWrap(true);
    label->SetWidth(10 * Char);
    label->SetCaption("two words and some more");
    // "two words" | "and some" | "more"
    EXPECT_EQ(label->Width(), 10 * Char);
    // Ten characters fit a line: "two words" takes 9, and adding "and" would make 13. "and some"
    // takes 8 and leaves no room for "more", hence three lines or 39 pixels.
    EXPECT_EQ(label->Height(), 3 * Line);
}

TEST_F(LabelTest, TheFocusControlIsForgottenWhenItGoes) {
    auto* label = Make<TLabel>();
    auto* edit = Make<TEdit>();
    label->SetFocusControl(edit);
    EXPECT_EQ(label->FocusControl(), edit);
    // The label holds a plain pointer to the edit, so it must hear of the deletion or FocusControl
    // would dangle.
    delete edit;
    EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST_F(LabelTest, StyleSettingsTellThePeer) {
    std::vector<PropertyCase<TLabel>> table = {
        {"Alignment", [](TLabel& l) { l.SetAlignment(taCenter); }, TChange::Style,
         [](const TLabel& l) { return l.Alignment() == taCenter; }},
        {"Layout", [](TLabel& l) { l.SetLayout(tlBottom); }, TChange::Style,
         [](const TLabel& l) { return l.Layout() == tlBottom; }},
        {"Transparent", [](TLabel& l) { l.SetTransparent(true); }, TChange::Style,
         [](const TLabel& l) { return l.Transparent(); }},
        {"Caption", [](TLabel& l) { l.SetCaption("x"); }, TChange::Text,
         [](const TLabel& l) { return l.DisplayText() == "x"; }},
    };
    CheckPropertyTable<TLabel>(table, [this] { return Make<TLabel>(); });
}

}  // namespace
}  // namespace vcl::stdctrls_test
