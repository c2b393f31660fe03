// The keys every edit box and page control has, in the demo's own controls and in the
// debugger window, by real keys on a desktop: Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V through
// the desktop's clipboard, Ctrl+Tab and Ctrl+Shift+Tab from a control beside the pages.
#include <QClipboard>
#include <QLineEdit>

#include "demo_desktop/demo_session.h"

namespace vcl::testing {
namespace {

using DemoKeys = DemoSession;

TEST_F(DemoKeys, TheClipboardKeysReplaceTheTextOfTheDemosEdit) {
    TEdit& edit = *mainForm->Edit1;
    auto* field = WidgetAs<QLineEdit>(edit);
    ClickAt(OnScreen(*field, field->rect().center()));
    ASSERT_TRUE(WaitFor([&] { return edit.Focused() && mainForm->Active(); }));
    Key("ctrl+a ctrl+c");
    EXPECT_TRUE(WaitFor([] { return QGuiApplication::clipboard()->text() == "Edit me"; }));

    QGuiApplication::clipboard()->setText("Pasted name");
    Key("ctrl+a ctrl+v");
    EXPECT_TRUE(WaitFor([&] { return edit.Text() == "Pasted name"; })) << edit.Text();
    EXPECT_TRUE(field->text() == "Pasted name");
    EXPECT_EQ(edit.SelStart(), 11);

    Key("Home ctrl+x");
    EXPECT_EQ(edit.Text(), "Pasted name") << "nothing selected, nothing cut";
    Key("ctrl+a ctrl+x");
    EXPECT_TRUE(WaitFor([&] { return edit.Text().empty(); })) << edit.Text();
    EXPECT_TRUE(QGuiApplication::clipboard()->text() == "Pasted name");
}

TEST_F(DemoKeys, CtrlTabSwitchesThePagesFromAControlBesideThem) {
    TButton& button = *mainForm->btnNewForm;
    button.SetFocus();
    ASSERT_TRUE(WaitFor([&] { return QApplication::focusWidget() == Widget(button); }));
    Key("ctrl+Tab");
    EXPECT_TRUE(WaitFor([&] { return mainForm->PageControl1->ActivePageIndex() == 1; }));
    Key("ctrl+shift+Tab");
    EXPECT_TRUE(WaitFor([&] { return mainForm->PageControl1->ActivePageIndex() == 0; }));
    EXPECT_TRUE(button.Focused());

    inspector->Show();
    ASSERT_TRUE(WaitFor([&] { return inspector->Active(); }));
    inspector->cbForms->SetFocus();
    Key("ctrl+Tab");
    EXPECT_TRUE(WaitFor([&] { return inspector->PageControl1->ActivePageIndex() == 1; }))
        << "the debugger window's pages, from its forms list";
    EXPECT_TRUE(inspector->cbForms->Focused());
}

}  // namespace
}  // namespace vcl::testing
