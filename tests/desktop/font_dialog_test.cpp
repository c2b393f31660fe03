// The font dialog on the desktop, answered with real keys and clicks: confirming it
// untouched gives back the very font it was given, even one whose face is not
// installed; what the user changes is all that changes.
#include <QCheckBox>
#include <QFontDialog>
#include <QTimer>

#include "desktop_fixture.h"
#include "vcl/dialogs.h"

namespace vcl::testing {
namespace {

class DesktopFontDialog : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        form = NewForm(300, 200);
        ShowActive(*form);
        dialog = new TFontDialog(form);
        TFont* font = dialog->Font();
        font->SetName("Arial");  // no such face on the test desktop
        font->SetSize(10);
        font->SetStyle({fsBold});
        font->SetColor(clNavy);
        given.Assign(font);
    }
    void TearDown() override { delete form; }

    // Runs the dialog; once it is up, `answer` gets it and gives it the user's input.
    bool Execute(const std::function<void(QFontDialog&)>& answer) {
        QTimer::singleShot(0, [answer] {
            QFontDialog* shown = nullptr;
            ASSERT_TRUE(WaitFor([&] {
                shown = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
                return shown && shown->isActiveWindow();
            }));
            answer(*shown);
        });
        return dialog->Execute();
    }

    TForm* form = nullptr;
    TFontDialog* dialog = nullptr;
    TFont given;
};

TEST_F(DesktopFontDialog, ConfirmingItUntouchedGivesBackTheSameFont) {
    EXPECT_TRUE(Execute([](QFontDialog&) { Key("Return"); }));
    const TFont& font = *dialog->Font();
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Size(), 10);
    EXPECT_EQ(font.Style(), TFontStyles{fsBold});
    EXPECT_TRUE(font.Equals(given));
}

TEST_F(DesktopFontDialog, ConfirmingAChangedStyleChangesTheStyleAlone) {
    EXPECT_TRUE(Execute([](QFontDialog& shown) {
        QCheckBox* underline = nullptr;
        for (auto* box : shown.findChildren<QCheckBox*>())
            if (box->text().remove('&') == "Underline") underline = box;
        ASSERT_NE(underline, nullptr);
        ClickAt(OnScreen(*underline, {6, underline->height() / 2}));
        ASSERT_TRUE(WaitFor([&] { return underline->isChecked(); }));
        Key("Return");
    }));
    const TFont& font = *dialog->Font();
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Height(), given.Height());
    EXPECT_EQ(font.Color(), clNavy);
    EXPECT_EQ(font.Style(), (TFontStyles{fsBold, fsUnderline}));
}

TEST_F(DesktopFontDialog, CancellingLeavesTheFont) {
    EXPECT_FALSE(Execute([](QFontDialog&) { Key("Escape"); }));
    EXPECT_TRUE(dialog->Font()->Equals(given));
}

}  // namespace
}  // namespace vcl::testing
