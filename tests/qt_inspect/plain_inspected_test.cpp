// The plain example's form on the Qt back end, in a program started with ORVEX_INSPECT:
// the inspector package joins it, Ctrl+Shift+I brings its window to the front, and
// Ctrl+Shift+click picks a control.
#include <gtest/gtest.h>

#include <cstdlib>

#include "greeting_form.h"
#include "qt/qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

class PlainProgramInspected : public QtTest {
protected:
    static void SetUpTestSuite() {
        setenv("ORVEX_INSPECT", ORVEX5_FILE, 1);
        QtTest::SetUpTestSuite();
    }

    static TCustomForm* InspectorWindow() {
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i)->ClassName() == "TVeskOrvexForm") return Screen->Forms(i);
        return nullptr;
    }

    // Ctrl+Shift+I going down on the greeting form's edit box, through Qt. (The key
    // comes up where the focus is by then, in the window brought to the front.)
    void PressShortCut() {
        QTest::keyPress(Widget(*greeting->EditName), Qt::Key_I,
                        Qt::ControlModifier | Qt::ShiftModifier);
        Settle();
    }

    plain::TGreetingForm* greeting = CreateMainForm();

private:
    // The program's main form, which the inspector's forms list starts with.
    static plain::TGreetingForm* CreateMainForm() {
        plain::TGreetingForm* form = nullptr;
        Application->CreateForm(form);
        return form;
    }
};

TEST_F(PlainProgramInspected, CtrlShiftIBringsTheInspectorWindowToTheFront) {
    ShowActive(*greeting);
    greeting->EditName->SetFocus();
    TCustomForm* inspector = InspectorWindow();
    ASSERT_NE(inspector, nullptr) << "the inspector package made no debugger window";
    EXPECT_FALSE(inspector->Visible()) << "the window comes up by itself only after 2 s";

    PressShortCut();
    EXPECT_TRUE(inspector->Visible());
    EXPECT_TRUE(Widget(*inspector)->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([inspector] { return inspector->Active(); }));
    auto* forms = dynamic_cast<TComboBox*>(inspector->FindComponent("cbForms"));
    ASSERT_NE(forms, nullptr);
    EXPECT_EQ(forms->Text(), "Greeting (TGreetingForm)");

    inspector->SetWindowState(wsMinimized);
    greeting->Activate();
    Settle();
    greeting->EditName->SetFocus();
    PressShortCut();
    EXPECT_EQ(inspector->WindowState(), wsNormal);
    EXPECT_TRUE(QTest::qWaitFor([inspector] { return inspector->Active(); }));
    EXPECT_EQ(greeting->EditName->Text(), "world") << "the keystroke typed nothing";

    delete inspector;
    delete greeting;
}

// Like the test above, it needs a process of its own (ctest runs each test in one): the
// package joins the program, and makes its one window, at start-up.
TEST_F(PlainProgramInspected, CtrlShiftClickPicksTheButtonWithoutPressingIt) {
    ShowActive(*greeting);
    TCustomForm* inspector = InspectorWindow();
    ASSERT_NE(inspector, nullptr);
    const String greetingBefore = greeting->LabelGreeting->Caption();

    QTest::mouseClick(Widget(*greeting->btnGreet), Qt::LeftButton,
                      Qt::ControlModifier | Qt::ShiftModifier);
    Settle();
    EXPECT_TRUE(QTest::qWaitFor([inspector] { return inspector->Active(); }));
    auto* comps = dynamic_cast<TComboBox*>(inspector->FindComponent("cbComps"));
    ASSERT_NE(comps, nullptr);
    EXPECT_EQ(comps->Text(), "btnGreet: TButton");
    EXPECT_EQ(greeting->LabelGreeting->Caption(), greetingBefore) << "the button did not run";
    ASSERT_TRUE(greeting->Outline().has_value());
    EXPECT_EQ(greeting->Outline()->Bounds.Width(), greeting->btnGreet->Width());

    delete inspector;
    delete greeting;
}

}  // namespace
}  // namespace vcl::testing
