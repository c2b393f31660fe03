// The input helpers: what a user's hand does, refused where a user could not reach.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/headless_fixture.h"
#include "vcl/menus.h"

namespace vcl {
namespace {

// A form with a panel holding edit1, and edit2 directly on the form. Every control writes its
// clicks, key presses and key releases to one log, so a test can check who received an event and
// in which order.
class Input : public testing::HeadlessTest {
protected:
    // The panel is no tab stop, so Tab goes between edit1 and edit2, and edit1 has the focus once
    // the form is shown. The form is still hidden here; each test shows it when its own
    // preparation is done.
    Input() {
        form->SetName("InputForm");
        panel = Windowed("Panel1", form.get(), false);
        edit1 = Windowed("Edit1", panel, true);
        edit2 = Windowed("Edit2", form.get(), true);
    }

    TWinControl* Windowed(const String& name, TWinControl* parent, bool tabStop) {
        auto* control = new TWinControl(form.get());
        control->SetName(name);
        control->SetBounds(0, 0, 40, 20);
        control->SetTabStop(tabStop);
        control->SetParent(parent);
        // The handlers capture the name by value, as the parameter is gone by the time they run.
        control->OnClick = [this, name](TObject*) { log.push_back("click " + name); };
        control->OnKeyPress = [this, name](TObject*, Char& key) {
            log.push_back(name + " " + String(1, key));
        };
        control->OnKeyUp = [this, name](TObject*, Word&, TShiftState) {
            log.push_back("up " + name);
        };
        return control;
    }

    // The initializer runs before the constructor's body, which already needs the form as owner
    // and parent. The form is freed with the fixture and the controls go with it, so the plain
    // pointers below are not deleted.
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* panel;
    TWinControl* edit1;
    TWinControl* edit2;
    std::vector<String> log;
};

using Log = std::vector<String>;

// Prepare puts one obstacle between the user and edit1, on the control itself, on its parent or on
// the form.
struct RefusedCase {
    const char* Name;
    std::function<void(TForm&, TWinControl& panel, TWinControl& edit)> Prepare;
};

std::ostream& operator<<(std::ostream& out, const RefusedCase& c) {
    return out << c.Name;
}

class RefusedClick : public Input, public ::testing::WithParamInterface<RefusedCase> {};

// The form is shown before Prepare runs, so that the obstacle is the one reason for a refusal. A
// refused helper returns false and must leave no trace in the log either.
TEST_P(RefusedClick, DoesNothing) {
    form->Show();
    GetParam().Prepare(*form, *panel, *edit1);
    EXPECT_FALSE(input.Click(*edit1));
    EXPECT_FALSE(input.DblClick(*edit1));
    EXPECT_FALSE(input.MouseDown(*edit1, {1, 1}));
    EXPECT_TRUE(log.empty());
}

// Hiding or disabling the panel counts as much as doing it to edit1, since the helpers must look
// at the whole chain of parents up to the form. The minimized form is the case where everything is
// still Visible and the click is refused all the same.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedClick,
    ::testing::Values(
        RefusedCase{"HiddenControl", [](TForm&, TWinControl&, TWinControl& e) { e.Hide(); }},
        RefusedCase{"HiddenParent", [](TForm&, TWinControl& p, TWinControl&) { p.Hide(); }},
        RefusedCase{"DisabledControl",
                    [](TForm&, TWinControl&, TWinControl& e) { e.SetEnabled(false); }},
        RefusedCase{"DisabledParent",
                    [](TForm&, TWinControl& p, TWinControl&) { p.SetEnabled(false); }},
        RefusedCase{"HiddenForm", [](TForm& f, TWinControl&, TWinControl&) { f.Hide(); }},
        RefusedCase{"MinimizedForm",
                    [](TForm& f, TWinControl&, TWinControl&) { f.SetWindowState(wsMinimized); }}),
    [](const auto& info) { return String(info.param.Name); });

// A whole click and a press with its release end alike, with focus and one OnClick. The halves
// show the order: the focus moves on MouseDown, before the button is up.
TEST_F(Input, AClickFocusesTheControlAndClicksIt) {
    form->Show();
    ASSERT_TRUE(edit1->Focused());
    EXPECT_TRUE(input.Click(*edit2));
    EXPECT_TRUE(edit2->Focused());
    EXPECT_EQ(log, Log{"click Edit2"});
    EXPECT_TRUE(input.MouseDown(*edit1, {1, 1}));
    EXPECT_TRUE(edit1->Focused()) << "the press moves the focus";
    EXPECT_TRUE(input.MouseUp(*edit1, {1, 1}));
    EXPECT_EQ(log, (Log{"click Edit2", "click Edit1"}));
}

// The target is looked up for each character rather than once for the text. With "a!b", edit1 gets
// 'a' and '!', its handler passes the focus on at '!', and 'b' arrives at edit2.
TEST_F(Input, TypingGoesToTheFocusedControlOfTheMoment) {
    form->Show();
    edit1->OnKeyPress = [&](TObject*, Char& key) {
        log.push_back("Edit1 " + String(1, key));
        if (key == '!') edit2->SetFocus();
    };
    EXPECT_TRUE(input.TypeText("a!b"));
    EXPECT_EQ(log, (Log{"Edit1 a", "Edit1 !", "Edit2 b"}));
}

// Tab goes down over edit1 and moves the focus, so the release lands on edit2 and the log holds
// just "up Edit2", with no key press for either control. Passing true goes backwards, to edit1.
TEST_F(Input, TabMovesTheFocusAndTheKeyIsReleasedOverTheNextControl) {
    form->Show();
    EXPECT_TRUE(input.Tab());
    EXPECT_TRUE(edit2->Focused());
    EXPECT_EQ(log, Log{"up Edit2"});
    EXPECT_TRUE(input.Tab(true));
    EXPECT_TRUE(edit1->Focused());
}

// The tab stops are cleared before Show, as otherwise edit1 would take the focus. A control that
// is no tab stop can still be focused by SetFocus. Once the form is hidden there is no target, and
// key helpers return false.
TEST_F(Input, KeysGoToTheFormWhenNoControlHasTheFocus) {
    edit1->SetTabStop(false);
    edit2->SetTabStop(false);
    form->Show();
    EXPECT_EQ(input.KeyTarget(), form.get());
    edit2->SetFocus();
    EXPECT_EQ(input.KeyTarget(), edit2);
    form->Hide();
    EXPECT_EQ(input.KeyTarget(), nullptr);
    EXPECT_FALSE(input.PressKey(VK_RETURN));
    EXPECT_FALSE(input.TypeText("x"));
}

// The other form is shown last and so is the active one until the click, which has to activate the
// first form as well as focus edit2.
TEST_F(Input, AClickOnAnotherFormActivatesIt) {
    form->Show();
    TForm other(nullptr, TCustomForm::CreateNewTag{});
    auto* button = new TWinControl(&other);
    button->SetBounds(0, 0, 10, 10);
    button->SetParent(&other);
    other.Show();
    EXPECT_TRUE(input.Click(*edit2));
    EXPECT_EQ(Screen->ActiveForm(), form.get());
    EXPECT_EQ(input.KeyTarget(), edit2);
}

// Adds a main menu with one submenu, Options, holding one command. The command logs where the keys
// would go while it runs.
class MenuInput : public Input {
protected:
    MenuInput() {
        auto* menu = new TMainMenu(form.get());
        options = new TMenuItem(form.get());
        options->SetCaption("&Options");
        menu->Items()->Add(options);
        refresh = new TMenuItem(form.get());
        refresh->SetCaption("Refresh &Forms");
        // The focus is read inside the handler, since a check after the command could miss a focus
        // that moved away and came back.
        refresh->OnClick = [this](TObject*) {
            log.push_back(Format("refresh with %s focused", {input.KeyTarget()->Name()}));
        };
        options->Add(refresh);
        form->SetMenu(menu);
    }

    TMenuItem* options;
    TMenuItem* refresh;
};

// The path names captions from the top, parted by a bar and without their ampersands: "Refresh
// &Forms" is chosen as "Refresh Forms".
TEST_F(MenuInput, AMenuCommandRunsWithoutMovingTheFocus) {
    form->Show();
    edit2->SetFocus();
    EXPECT_TRUE(input.ChooseMenu(*form, "Options|Refresh Forms"));
    EXPECT_EQ(log, Log{"refresh with Edit2 focused"});
    EXPECT_TRUE(edit2->Focused());
}

TEST_F(MenuInput, ChangesToTheMenuReachTheWidgetSet) {
    // Building the menu in the constructor may already have been counted, so the test compares
    // with a count taken here instead of an absolute number.
    const int before = headless.MenuChanges();
    refresh->SetCaption("Refresh F&orms");
    EXPECT_GT(headless.MenuChanges(), before);
}

// Three refusals: an item that opens a submenu is no command, an unknown caption finds nothing,
// and a disabled parent blocks a child that is itself enabled.
TEST_F(MenuInput, ASubmenuADisabledOrAMissingCommandCannotBeChosen) {
    form->Show();
    EXPECT_FALSE(input.ChooseMenu(*form, "Options"));
    EXPECT_FALSE(input.ChooseMenu(*form, "Options|Refresh Values"));
    options->SetEnabled(false);
    EXPECT_FALSE(input.ChooseMenu(*form, "Options|Refresh Forms"));
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace vcl
