// Focus moves with OnExit and OnEnter, the tab order and keyboard input, without a
// widget set.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// A shown form: Panel1 holding Edit1 and Edit2, then Edit3; every enter and exit logged.
class Focus : public ::testing::Test {
protected:
    // Creation order sets the tab order: Edit1 and Edit2 inside Panel1, then Edit3. Show gives
    // Edit1 the focus, so the log is cleared after it and each test starts from Edit1 with an
    // empty log.
    Focus() {
        panel = Windowed("Panel1", form.get(), false);
        edit1 = Windowed("Edit1", panel, true);
        edit2 = Windowed("Edit2", panel, true);
        edit3 = Windowed("Edit3", form.get(), true);
        form->Show();
        log.clear();
    }

    // The fixture's form owns the control even when it sits on another form, so a test's local
    // form can go first without freeing it. A test that replaces one of these handlers has to do
    // its own logging.
    TWinControl* Windowed(const String& name, TWinControl* parent, bool tabStop) {
        auto* control = new TWinControl(form.get());
        control->SetName(name);
        control->SetTabStop(tabStop);
        control->SetParent(parent);
        control->OnEnter = [this, control](TObject*) { log.push_back("enter " + control->Name()); };
        control->OnExit = [this, control](TObject*) { log.push_back("exit " + control->Name()); };
        return control;
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* panel;
    TWinControl* edit1;
    TWinControl* edit2;
    TWinControl* edit3;
    std::vector<String> log;
};

using Log = std::vector<String>;

TEST_F(Focus, ShowingAFormActivatesItAndEntersTheFirstControlInTabOrder) {
    TForm other(nullptr, TCustomForm::CreateNewTag{});
    Windowed("Edit9", &other, true);
    log.clear();
    other.Show();
    EXPECT_EQ(Screen->ActiveForm(), &other);
    EXPECT_EQ(log, Log{"enter Edit9"});
    form->Show();
    EXPECT_EQ(Screen->ActiveForm(), form.get());
    EXPECT_TRUE(edit1->Focused());
    EXPECT_EQ(log, Log{"enter Edit9"}) << "activation gives the focus back without events";
}

TEST_F(Focus, AMoveLeavesAndEntersTheContainersOnTheWay) {
    edit3->SetFocus();
    // Exits run from the control outwards up to the form, the first container that holds both
    // ends; enters run from there inwards.
    EXPECT_EQ(log, (Log{"exit Edit1", "exit Panel1", "enter Edit3"}));
    log.clear();
    edit2->SetFocus();
    EXPECT_EQ(log, (Log{"exit Edit3", "enter Panel1", "enter Edit2"}));
    EXPECT_TRUE(edit2->Focused());
    EXPECT_FALSE(edit3->Focused());
    EXPECT_EQ(form->ActiveControl(), edit2);
    EXPECT_EQ(Screen->ActiveControl(), edit2);
}

TEST_F(Focus, DuringOnExitTheActiveControlIsTheOneTheFocusGoesTo) {
    TWinControl* seen = nullptr;
    // The active control is switched before the exit runs, so the handler can tell where the focus
    // is heading.
    edit1->OnExit = [&](TObject*) { seen = form->ActiveControl(); };
    edit2->SetFocus();
    EXPECT_EQ(seen, edit2);
}

TEST_F(Focus, AnOnExitThatTakesTheFocusBackCancelsTheMove) {
    edit1->OnExit = [&](TObject*) {
        log.push_back("exit Edit1");
        edit1->SetFocus();
    };
    // The nested SetFocus ends the outer move: FocusControl returns false, Panel1 gets no exit,
    // and Edit1 gets neither a second exit nor an enter.
    EXPECT_FALSE(form->FocusControl(edit3));
    EXPECT_EQ(log, Log{"exit Edit1"});
    EXPECT_TRUE(edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), edit1);
}

// A move started by code in a form that is not active: the handler's SetFocus activates
// the form and wins over the move, as it does in an active form.
TEST_F(Focus, AnOnExitThatTakesTheFocusBackCancelsTheMoveAlsoInAnInactiveForm) {
    TForm other(nullptr, TCustomForm::CreateNewTag{});
    Windowed("Edit9", &other, true);
    other.Show();
    ASSERT_FALSE(form->Active());
    edit1->OnExit = [&](TObject*) { edit1->SetFocus(); };
    EXPECT_FALSE(form->FocusControl(edit3));
    EXPECT_TRUE(edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), edit1);
    edit3->InputClick(1, 1);
    EXPECT_TRUE(edit1->Focused()) << "the next click is refused as well";
}

TEST_F(Focus, AnOnExitThatSendsTheFocusElsewhereWinsWithoutASecondExit) {
    edit1->OnExit = [&](TObject*) {
        log.push_back("exit Edit1");
        edit2->SetFocus();
    };
    EXPECT_FALSE(form->FocusControl(edit3));
    // Edit1 has had its exit by the time its handler redirects the focus, so the inner move goes
    // straight to the enter. Panel1 holds both edits and logs nothing.
    EXPECT_EQ(log, (Log{"exit Edit1", "enter Edit2"}));
    EXPECT_TRUE(edit2->Focused());
}

TEST_F(Focus, AnOnEnterThatMovesTheFocusOnWins) {
    edit3->OnEnter = [&](TObject*) {
        log.push_back("enter Edit3");
        edit2->SetFocus();
    };
    // Edit3 was fully entered before its handler ran, so the inner SetFocus is a complete move
    // with its own exit and enters. The result is false because the focus did not end on Edit3.
    EXPECT_FALSE(form->FocusControl(edit3));
    EXPECT_EQ(log, (Log{"exit Edit1", "exit Panel1", "enter Edit3", "exit Edit3", "enter Panel1",
                        "enter Edit2"}));
    EXPECT_TRUE(edit2->Focused());
}

TEST_F(Focus, AnOnExitThatHidesTheTargetCancelsTheMove) {
    // Edit3 could take the focus when the move began, so the target has to be checked again after
    // the exit handlers.
    edit1->OnExit = [&](TObject*) { edit3->Hide(); };
    EXPECT_FALSE(form->FocusControl(edit3));
    EXPECT_FALSE(edit3->Focused());
}

TEST_F(Focus, AnOnExitThatFreesTheTargetCancelsTheMove) {
    // The active control already points at Edit3 here. Freeing it has to clear that pointer, and
    // the move must not touch the target afterwards; the form ends with no active control, not
    // back on Edit1.
    edit1->OnExit = [&](TObject*) { delete edit3; };
    EXPECT_FALSE(form->FocusControl(edit3));
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(Focus, SetFocusRefusesControlsThatCannotTakeIt) {
    edit2->SetEnabled(false);
    edit3->Hide();
    for (TWinControl* control : {edit2, edit3}) {
        try {
            control->SetFocus();
            ADD_FAILURE() << control->Name() << " took the focus";
        } catch (const EInvalidOperation& error) {
            EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window");
        }
    }
    // CanFocus looks up the parents as far as the form, so Edit1 is refused although its own flags
    // have not changed.
    panel->SetEnabled(false);
    EXPECT_FALSE(edit1->CanFocus()) << "a disabled parent";
    panel->SetEnabled(true);
    EXPECT_TRUE(edit1->CanFocus());
    form->Hide();
    EXPECT_FALSE(edit1->CanFocus()) << "a hidden form";
}

TEST_F(Focus, HidingTheFocusedControlTakesTheFocusOffIt) {
    edit1->Hide();
    EXPECT_FALSE(edit1->Focused());
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(Focus, FreeingTheFocusedControlOrItsContainerClearsTheActiveControl) {
    delete edit1;
    EXPECT_EQ(form->ActiveControl(), nullptr);
    edit2->SetFocus();
    // The form owns Edit2, so it outlives Panel1 but no longer sits on the form. The active
    // control must be cleared even though the object still exists.
    delete panel;
    EXPECT_EQ(form->ActiveControl(), nullptr);
    edit3->SetFocus();
    EXPECT_TRUE(edit3->Focused());
}

TEST_F(Focus, SettingTheActiveControlOfAHiddenFormFocusesItWhenShown) {
    form->Hide();
    // A hidden form only records the new active control. Edit1 remains the last control entered,
    // so Show logs the whole way from it to Edit3.
    form->SetActiveControl(edit3);
    EXPECT_TRUE(log.empty());
    form->Show();
    EXPECT_EQ(log, (Log{"exit Edit1", "exit Panel1", "enter Edit3"}));
    EXPECT_TRUE(edit3->Focused());
}

TEST_F(Focus, TheActiveControlMustBeOnTheForm) {
    TForm other(nullptr, TCustomForm::CreateNewTag{});
    EXPECT_THROW(other.SetActiveControl(edit1), EInvalidOperation);
}

TEST_F(Focus, TabAndShiftTabFollowTheTabOrderOfTheWholeForm) {
    std::vector<String> visited;
    for (int i = 0; i < 4; ++i) {
        // Each key goes to the control active at that moment. The walk leaves Panel1 after Edit2,
        // and the third Tab wraps from Edit3 to Edit1.
        form->ActiveControl()->InputKeyDown(VK_TAB);
        visited.push_back(form->ActiveControl()->Name());
    }
    EXPECT_EQ(visited, (Log{"Edit2", "Edit3", "Edit1", "Edit2"}));
    form->ActiveControl()->InputKeyDown(VK_TAB, {ssShift});
    EXPECT_EQ(form->ActiveControl(), edit1);
}

TEST_F(Focus, TabPassesHiddenDisabledAndNonStopControls) {
    auto* hidden = Windowed("Hidden", panel, true);
    hidden->Hide();
    auto* disabled = Windowed("Disabled", form.get(), true);
    disabled->SetEnabled(false);
    auto* noStop = Windowed("NoStop", form.get(), false);
    edit2->SetFocus();
    // The order is now Edit1, Edit2, Hidden, Edit3, Disabled, NoStop. The search starts at its
    // first argument, not at the focus; the second gives the direction and the third limits it to
    // tab stops. Without that limit NoStop is found after Edit3, but Disabled is still passed
    // over.
    EXPECT_EQ(form->FindNextControl(edit2, true, true), edit3);
    EXPECT_EQ(form->FindNextControl(edit3, true, true), edit1);
    EXPECT_EQ(form->FindNextControl(edit3, true, false), noStop);
    EXPECT_EQ(form->FindNextControl(edit1, false, true), edit3);
}

TEST_F(Focus, FindNextControlIsNilWithoutAnotherCandidate) {
    edit2->SetTabStop(false);
    edit3->SetTabStop(false);
    // The start control is not offered as its own successor, so a lone tab stop gives nil. Without
    // a start the search begins at the front.
    EXPECT_EQ(form->FindNextControl(edit1, true, true), nullptr);
    EXPECT_EQ(form->FindNextControl(nullptr, true, true), edit1);
}

TEST_F(Focus, AKeyDownHandlerThatClearsTheKeyStopsTheTabMove) {
    // The key comes by reference and the Tab move looks at it only after the handler, so 0 leaves
    // nothing to act on.
    edit1->OnKeyDown = [](TObject*, Word& key, TShiftState) { key = 0; };
    edit1->InputKeyDown(VK_TAB);
    EXPECT_TRUE(edit1->Focused());
}

TEST_F(Focus, WithKeyPreviewTheFormSeesKeysFirstAndMayStopThem) {
    std::vector<String> seen;
    form->SetKeyPreview(true);
    form->OnKeyPress = [&](TObject* sender, Char& key) {
        seen.push_back("form " + String(1, key) + " " +
                       static_cast<TComponent*>(sender)->ClassName());
        if (key == 'x') key = 0;
    };
    edit1->OnKeyPress = [&](TObject*, Char& key) { seen.push_back("edit " + String(1, key)); };
    edit1->InputType("ax");
    EXPECT_EQ(seen, (Log{"form a TForm", "edit a", "form x TForm"}));
}

TEST_F(Focus, AltF4ClosesTheFormFromAnyControl) {
    edit2->SetFocus();
    edit2->InputKeyDown(VK_F4, {ssAlt});
    EXPECT_FALSE(form->Visible());
}

TEST(TabOrder, IsNumberedPerParentAndRenumberedOnEachChange) {
    TWinControl parent(nullptr);
    std::vector<std::unique_ptr<TWinControl>> children;
    for (const char* name : {"A", "B", "C"}) {
        children.push_back(std::make_unique<TWinControl>(nullptr));
        children.back()->SetName(name);
        children.back()->SetParent(&parent);
    }
    auto order = [&] {
        String names;
        for (TWinControl* child : parent.TabList()) names += child->Name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(children[2]->TabOrder(), 2);
    // C goes from 2 to 0 and pushes A to 1 and B to 2. Taking A out then closes the gap: B becomes
    // 1, and A, without a parent, reports -1.
    children[2]->SetTabOrder(0);
    EXPECT_EQ(order(), "CAB");
    children[0]->SetParent(nullptr);
    EXPECT_EQ(order(), "CB");
    EXPECT_EQ(children[1]->TabOrder(), 1);
    EXPECT_EQ(children[0]->TabOrder(), -1);
    // Positions out of range are held to the ends: with two children, 9 puts C last and -3 puts it
    // first.
    children[2]->SetTabOrder(9);
    EXPECT_EQ(order(), "BC");
    children[2]->SetTabOrder(-3);
    EXPECT_EQ(order(), "CB");
    children[0]->SetParent(&parent);
    EXPECT_EQ(order(), "CBA");
}

}  // namespace
}  // namespace vcl
