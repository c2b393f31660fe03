// Accelerators and menu shortcuts on real widgets: Qt's own handling of a caption's "&"
// and of an action's shortcut ends in the model's, once, and types nothing.
#include <QLineEdit>

#include "qt_fixture.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// The form offers one target for each route: a button letter, a label letter that leads to another
// control, and a menu shortcut. Handlers append to a log, so a command run twice shows as two
// entries.
class QtAccelerators : public QtTest {
protected:
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        edit1 = Add<TEdit>(form, 8, 8, 150, 21);
        auto* label = Add<TLabel>(form, 8, 40, 60, 13);
        label->SetCaption("&Name:");
        edit2 = Add<TEdit>(form, 70, 40, 150, 21);
        // The label cannot take the focus itself; its letter N passes it on to edit2.
        label->SetFocusControl(edit2);
        apply = Add<TButton>(form, 8, 80, 75, 25);
        apply->SetCaption("&Apply");
        apply->OnClick = [this](TObject*) { log.push_back("Apply"); };
        auto* menu = new TMainMenu(form);
        auto* file = new TMenuItem(form);
        file->SetCaption("&File");
        menu->Items()->Add(file);
        auto* save = new TMenuItem(form);
        save->SetCaption("&Save");
        save->SetShortCut(ShortCut('S', {ssCtrl}));
        save->OnClick = [this](TObject*) { log.push_back("Save"); };
        file->Add(save);
        form->SetMenu(menu);
        ShowActive(*form);
        // Typing starts in edit1, so a letter that also arrived as text would show up there.
        edit1->SetFocus();
        Settle();
    }
    void TearDown() override { delete form; }

    // Sends the key to whatever widget has Qt's focus at that moment, as a keyboard would, and
    // then lets pending events finish before the test looks at the model.
    void Type(int key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        Settle();
    }

    TForm* form = nullptr;
    TEdit* edit1 = nullptr;
    TEdit* edit2 = nullptr;
    TButton* apply = nullptr;
    std::vector<String> log;
};

TEST_F(QtAccelerators, AltWithAButtonsLetterClicksItOnceAndTypesNothing) {
    Type(Qt::Key_A, Qt::AltModifier);
    // Comparing the whole log catches both a lost click and a second one, which would come if Qt
    // and the model each handled the letter.
    EXPECT_EQ(log, std::vector<String>{"Apply"});
    EXPECT_EQ(edit1->Text(), "");
    EXPECT_TRUE(apply->Focused());
    // The model and Qt must agree on the focus, so both are asked.
    EXPECT_EQ(QApplication::focusWidget(), Widget(*apply));
}

TEST_F(QtAccelerators, AltWithALabelsLetterFocusesItsControl) {
    Type(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(edit2->Focused());
    EXPECT_EQ(QApplication::focusWidget(), Widget(*edit2));
    // The N must reach neither field, not the one losing the focus and not the one gaining it.
    EXPECT_EQ(edit1->Text(), "");
    EXPECT_EQ(edit2->Text(), "");
}

TEST_F(QtAccelerators, AMenuShortcutRunsItsCommandOnce) {
    Type(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(log, std::vector<String>{"Save"});
    EXPECT_EQ(edit1->Text(), "");
}

}  // namespace
}  // namespace vcl::testing
