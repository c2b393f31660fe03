// Pop-up menus in scripts: a right click opens one, `print` shows it, `menu` chooses
// its commands, and `clipboard` prints what the program copied.
#include "script_fixture.h"
#include "vcl/clipbrd.h"

namespace vcl::script_test {
namespace {

// The fixture form with a pop-up menu on its edit box: "&Copy" copies the edit's text,
// "Paste" is disabled.
class ScriptPopupTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        popup = new TPopupMenu(form.get());
        popup->SetName("PopupMenu1");
        // The form owns the items as well as the menu; Add only places them in it.
        auto* copy = new TMenuItem(form.get());
        copy->SetCaption("&Copy");
        // Reads the edit's text when the command is chosen, not now.
        copy->OnClick = [this](TObject*) { Clipboard()->SetAsText(form->Edit1->Text()); };
        popup->Items()->Add(copy);
        auto* paste = new TMenuItem(form.get());
        paste->SetCaption("Paste");
        paste->SetEnabled(false);
        popup->Items()->Add(paste);
        form->Edit1->SetPopupMenu(popup);
        form->Edit1->SetText("abc");
        // Text left from an earlier test would hide whether this one copied anything.
        Clipboard()->Clear();
    }

    TPopupMenu* popup = nullptr;
};

TEST_F(ScriptPopupTest, ARightClickOpensTheMenuThatPrintShows) {
    // The menu stays open after the first line ends, so the second can still print it as open.
    EXPECT_EQ(Output("rclick ScriptForm.Edit1\nprint ScriptForm.PopupMenu1"),
              "ScriptForm.PopupMenu1: TPopupMenu\n"
              "Name = \"PopupMenu1\"\n"
              "Tag = 0\n"
              "AutoPopup = True\n"
              "Open = True\n"
              "PopupComponent = Edit1\n"
              "0: \"&Copy\"\n"
              "1: \"Paste\" [disabled]\n");
}

TEST_F(ScriptPopupTest, MenuChoosesACommandOfTheOpenMenuWhichCloses) {
    // `copy` finds "&Copy": neither the ampersand nor the case counts. The `expect` line holds and
    // so prints nothing.
    EXPECT_EQ(Output("rclick ScriptForm.Edit1\n"
                     "menu ScriptForm.PopupMenu1 copy\n"
                     "clipboard\n"
                     "expect ScriptForm.Edit1.Text \"abc\"\n"),
              "clipboard = \"abc\"\n");
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(ScriptPopupTest, EscapeOrAClickElsewhereClosesTheMenuWithoutAChoice) {
    for (const char* close : {"key escape", "click ScriptForm.CountButton"}) {
        // Both rounds share one form, so the count starts again for each.
        form->Clicks = 0;
        Output(String("rclick ScriptForm.Edit1\n") + close + "\n");
        EXPECT_FALSE(popup->IsOpen()) << close;
        EXPECT_EQ(form->Clicks, 0) << close;  // the press went to the menu only
        // The clipboard was emptied in SetUp, so empty text here means that Copy did not run.
        EXPECT_EQ(Output("clipboard"), "clipboard = \"\"\n") << close;
    }
}

TEST_F(ScriptPopupTest, CommandsThatCannotBeChosenFailTheLine) {
    struct ErrorCase {
        const char* Script;
        const char* Error;  // of the script's last line
    };
    // One case for each way to fail: a menu not yet opened, a caption it lacks, and an item that
    // is there but disabled. The last two open the menu first, to get past the first error.
    const ErrorCase cases[] = {
        {"menu ScriptForm.PopupMenu1 Copy", "pop-up menu 'ScriptForm.PopupMenu1' is not open"},
        {"rclick ScriptForm.Edit1\nmenu ScriptForm.PopupMenu1 Cut",
         "no menu item 'Cut' on 'ScriptForm.PopupMenu1'"},
        {"rclick ScriptForm.Edit1\nmenu ScriptForm.PopupMenu1 Paste",
         "menu item 'Paste' of 'ScriptForm.PopupMenu1' cannot be chosen now (disabled, hidden "
         "or a submenu)"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.Script);
        const TRun run = Run(c.Script);
        EXPECT_EQ(run.ExitCode, ScriptLineFailed);
        const String last = String(c.Script).find('\n') == String::npos ? "1" : "2";
        EXPECT_EQ(run.Output, "error: line " + last + ": " + c.Error + "\n");
        // A case that opened the menu chose nothing from it, so it is closed here before the next
        // case starts.
        popup->CloseUp();
    }
}

}  // namespace
}  // namespace vcl::script_test
