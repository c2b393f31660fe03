// Bitmap buttons: the stock kinds and what their clicks do.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/buttons.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

using BitBtnTest = ControlsTest;

TEST_F(BitBtnTest, EachKindIsAStockButton) {
    struct {
        // The stock values are result, default and cancel: bkOK and bkYes answer Return, bkCancel
        // and bkNo answer Escape. bkHelp and bkClose carry mrNone, so their click sets no modal
        // result.
        TBitBtnKind kind;
        const char* caption;
        TModalResult result;
        bool isDefault;
        bool isCancel;
    } cases[] = {
        {bkOK, "OK", mrOk, true, false},
        {bkCancel, "Cancel", mrCancel, false, true},
        {bkHelp, "&Help", mrNone, false, false},
        {bkYes, "&Yes", mrYes, true, false},
        {bkNo, "&No", mrNo, false, true},
        {bkClose, "&Close", mrNone, false, false},
        {bkAbort, "Abort", mrAbort, false, false},
        {bkRetry, "&Retry", mrRetry, false, false},
        {bkIgnore, "&Ignore", mrIgnore, false, false},
        {bkAll, "&All", mrAll, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        // A new button for each kind, so that nothing a former kind set can make a later case
        // pass.
        auto* button = Make<TBitBtn>();
        // The count is taken before SetKind, as making the button may already have told the peer
        // of style changes.
        const int styles = Told(*button, TChange::Style);
        button->SetKind(c.kind);
        EXPECT_EQ(button->Kind(), c.kind);
        EXPECT_EQ(button->Caption(), c.caption);
        EXPECT_EQ(button->ModalResult(), c.result);
        EXPECT_EQ(button->Default(), c.isDefault);
        EXPECT_EQ(button->Cancel(), c.isCancel);
        EXPECT_EQ(button->GlyphKind(), c.kind);
        EXPECT_EQ(button->NumGlyphs(), 2);
        EXPECT_GT(Told(*button, TChange::Style), styles);
    }
}

TEST_F(BitBtnTest, ChangingWhatTheKindSetsMakesItCustomAndKeepsTheGlyph) {
    auto* button = Make<TBitBtn>();
    button->SetKind(bkOK);
    // A result other than the kind's own turns Kind into bkCustom, while GlyphKind still remembers
    // bkOK and so the picture stays.
    button->SetModalResult(mrYes);
    EXPECT_EQ(button->Kind(), bkCustom);
    EXPECT_EQ(button->GlyphKind(), bkOK);
    // Kind is bkCustom by now, so setting bkOK again is a real change and must bring mrOk back.
    button->SetKind(bkOK);
    EXPECT_EQ(button->Kind(), bkOK);
    EXPECT_EQ(button->ModalResult(), mrOk);
    button->SetDefault(false);
    EXPECT_EQ(button->Kind(), bkCustom);
}

TEST_F(BitBtnTest, AnOKButtonEndsAModalFormWithOK) {
    TForm dialog{nullptr, TForm::CreateNewTag{}};
    auto* ok = new TBitBtn(&dialog);
    ok->SetParent(&dialog);
    ok->SetKind(bkOK);
    auto* cancel = new TBitBtn(&dialog);
    cancel->SetParent(&dialog);
    cancel->SetKind(bkCancel);
    for (TBitBtn* button : {ok, cancel}) {
        // The callback is queued first because ShowModal blocks; it runs inside that call, and the
        // click gives the modal result that ends it.
        headless.OnNextModal([&](TCustomForm&) { EXPECT_TRUE(input.Click(*button)); });
        EXPECT_EQ(dialog.ShowModal(), button->ModalResult());
    }
}

TEST_F(BitBtnTest, ReturnAndEscapePressTheDefaultAndCancelButtonsOfAModalForm) {
    TForm dialog{nullptr, TForm::CreateNewTag{}};
    auto* edit = new TEdit(&dialog);
    edit->SetParent(&dialog);
    auto* panel = new TPanel(&dialog);
    panel->SetParent(&dialog);
    auto* ok = new TBitBtn(&dialog);
    // The buttons sit in a panel and the focus is in an edit beside it, so the form must look for
    // them below its direct children.
    ok->SetParent(panel);
    ok->SetKind(bkOK);
    auto* cancel = new TBitBtn(&dialog);
    cancel->SetParent(panel);
    cancel->SetKind(bkCancel);
    struct Case {
        Word key;
        TModalResult result;
    };
    for (Case c : {Case{VK_RETURN, mrOk}, Case{VK_ESCAPE, mrCancel}}) {
        headless.OnNextModal([&](TCustomForm&) {
            edit->SetFocus();
            EXPECT_TRUE(input.PressKey(c.key));
        });
        EXPECT_EQ(dialog.ShowModal(), c.result);
    }
    // A memo takes Return as text, so the key must not reach the default button. The modal result
    // is still mrNone afterwards, and the callback sets mrAbort itself to end the dialog.
    auto* memo = new TMemo(&dialog);
    memo->SetParent(&dialog);
    headless.OnNextModal([&](TCustomForm&) {
        memo->SetFocus();
        input.PressKey(VK_RETURN);
        EXPECT_EQ(dialog.ModalResult(), mrNone) << "a memo that wants returns lost one";
        dialog.SetModalResult(mrAbort);
    });
    EXPECT_EQ(dialog.ShowModal(), mrAbort);
    // With the default button disabled, Return in the edit has nothing to press, and again the
    // callback must end the dialog.
    ok->SetEnabled(false);
    headless.OnNextModal([&](TCustomForm&) {
        edit->SetFocus();
        input.PressKey(VK_RETURN);
        EXPECT_EQ(dialog.ModalResult(), mrNone) << "a disabled default button was pressed";
        dialog.SetModalResult(mrAbort);
    });
    EXPECT_EQ(dialog.ShowModal(), mrAbort);
}

TEST_F(BitBtnTest, ACloseButtonClosesItsForm) {
    TForm other{nullptr, TForm::CreateNewTag{}};
    auto* close = new TBitBtn(&other);
    close->SetParent(&other);
    close->SetKind(bkClose);
    int clicks = 0;
    // This handler must stay unused: a close button closes its form in place of calling OnClick.
    close->OnClick = [&](TObject*) { ++clicks; };
    // It starts as caNone so that caHide can only have come from OnClose. Hiding, not freeing, is
    // also what a form on the stack needs.
    TCloseAction action = caNone;
    other.OnClose = [&](TObject*, TCloseAction& a) { action = a; };
    other.Show();
    ASSERT_TRUE(input.Click(*close));
    EXPECT_EQ(action, caHide);
    EXPECT_FALSE(other.Visible());
    EXPECT_EQ(clicks, 0);
}

TEST_F(BitBtnTest, GlyphSettingsTellThePeer) {
    // Each row is a name, a setter, the change the peer must be told of and a check of the value.
    // NumGlyphs is given 9 and must read back 4, the upper limit.
    std::vector<PropertyCase<TBitBtn>> table = {
        {"Layout", [](TBitBtn& b) { b.SetLayout(blGlyphTop); }, TChange::Style,
         [](const TBitBtn& b) { return b.Layout() == blGlyphTop; }},
        {"Margin", [](TBitBtn& b) { b.SetMargin(4); }, TChange::Style,
         [](const TBitBtn& b) { return b.Margin() == 4; }},
        {"Spacing", [](TBitBtn& b) { b.SetSpacing(8); }, TChange::Style,
         [](const TBitBtn& b) { return b.Spacing() == 8; }},
        {"NumGlyphs", [](TBitBtn& b) { b.SetNumGlyphs(TNumGlyphs(9)); }, TChange::Style,
         [](const TBitBtn& b) { return b.NumGlyphs() == 4; }},
    };
    CheckPropertyTable<TBitBtn>(table, [this] { return Make<TBitBtn>(); });
}

TEST_F(BitBtnTest, AKindWrittenThroughTypeInformationPastTheLastOneIsHarmless) {
    auto* button = Make<TBitBtn>();
    // 200 is no enumerator, and an ordinal written this way reaches the setter unchecked. A
    // look-up in the table of kinds must therefore test its range; here it leaves the caption
    // empty and the result mrNone.
    SetOrdProp(button, "Kind", 200);
    EXPECT_EQ(button->Caption(), "");
    EXPECT_EQ(button->ModalResult(), mrNone);
    EXPECT_EQ(BitBtnCaption(TBitBtnKind(200)), "");
}

// In a client area of 100 by 60, a 16 by 16 glyph and a 40 by 13 caption.
TEST(GlyphPlaces, LayoutMarginAndSpacingPlaceTheGlyphAndTheCaption) {
    // The first case, worked through: glyph, spacing and caption take 16 + 4 + 40 = 60, so margin
    // -1 centres them at (100 - 60) / 2 = 20 and the caption starts at 20 + 16 + 4 = 40. Across,
    // the caption's 23.5 rounds up to 24. With blGlyphRight the margin counts from the right edge:
    // 100 - 2 - 16 = 82.
    const struct {
        TButtonLayout layout;
        int margin, spacing;
        TPoint caption;
        TPoint glyphAt, captionAt;
    } cases[] = {
        {blGlyphLeft, -1, 4, {40, 13}, {20, 22}, {40, 24}},
        {blGlyphRight, 2, 4, {40, 13}, {82, 22}, {38, 24}},
        {blGlyphTop, 2, 1, {40, 13}, {42, 2}, {30, 19}},
        {blGlyphBottom, -1, 4, {40, 13}, {42, 30}, {30, 13}},
        {blGlyphLeft, -1, -1, {40, 13}, {14, 22}, {44, 24}},
        {blGlyphLeft, 4, -1, {40, 13}, {4, 22}, {40, 24}},
        {blGlyphLeft, -1, 4, {0, 0}, {42, 22}, {58, 30}},  // no caption: no spacing
    };
    // Spacing -1 shares out what is free. With margin -1 too, 100 - 56 = 44 makes three gaps of
    // 14, so the glyph is at 14 and the caption at 44. With margin 4 the caption is centred in the
    // 80 right of the glyph: 4 + 16 + 20 = 40.
    for (const auto& c : cases) {
        const TButtonGlyphPlaces places =
            PlaceGlyphAndCaption(100, 60, {16, 16}, c.caption, c.layout, c.margin, c.spacing);
        const String name = GetEnumName(TypeInfoOf<TButtonLayout>(), c.layout) + " " +
                            IntToStr(c.margin) + " " + IntToStr(c.spacing);
        EXPECT_EQ(places.Glyph, Bounds(c.glyphAt.X, c.glyphAt.Y, 16, 16)) << name;
        EXPECT_EQ(places.Caption, Bounds(c.captionAt.X, c.captionAt.Y, c.caption.X, c.caption.Y))
            << name;
    }
}

}  // namespace
}  // namespace vcl::stdctrls_test
