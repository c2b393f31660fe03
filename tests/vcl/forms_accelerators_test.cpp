// The keys a form answers for its controls: Alt with the letter a caption marks with
// "&", and the shortcuts of its menu's commands.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/comctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl {
namespace {

// A shown form with the focus in Edit1; every click of a button or a command logged.
class Accelerators : public ::testing::Test {
protected:
    Accelerators() {
        edit1 = Add<TEdit>("Edit1", form.get());
        apply = Add<TButton>("Apply", form.get(), "&Apply");
        disabled = Add<TButton>("Disabled", form.get(), "&Disabled");
        disabled->SetEnabled(false);
        ampersand = Add<TButton>("Ampersand", form.get(), "&&Ampersand");
        wrap = Add<TCheckBox>("Wrap", form.get(), "&Wrap");
        label = Add<TLabel>("Label1", form.get(), "&Name:");
        edit2 = Add<TEdit>("Edit2", form.get());
        label->SetFocusControl(edit2);
        group = Add<TGroupBox>("Group", form.get(), "&Options");
        inGroup = Add<TEdit>("Edit3", group);
        pages = Add<TPageControl>("Pages", form.get());
        for (const char* caption : {"&First", "&Second"}) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetCaption(caption);
            sheet->SetPageControl(pages);
        }
        pages->SetActivePageIndex(0);
        auto* menu = new TMainMenu(form.get());
        save = Command(menu, "&Save", ShortCut('S', {ssCtrl}));
        Command(menu, "&Print", ShortCut('P', {ssCtrl}))->SetEnabled(false);
        form->SetMenu(menu);
        form->Show();
        edit1->SetFocus();
        log.clear();
    }

    template <class C>
    C* Add(const String& name, TWinControl* parent, const String& caption = "") {
        auto* control = new C(form.get());
        control->SetName(name);
        control->SetParent(parent);
        if (!caption.empty()) control->SetCaption(caption);
        control->OnClick = [this, control](TObject*) { log.push_back(control->Name()); };
        return control;
    }
    TMenuItem* Command(TMenu* menu, const String& caption, TShortCut shortCut) {
        auto* item = new TMenuItem(form.get());
        item->SetCaption(caption);
        item->SetShortCut(shortCut);
        item->OnClick = [this, caption](TObject*) { log.push_back(caption); };
        menu->Items()->Add(item);
        return item;
    }
    // Alt with `key` typed into the control that has the focus.
    void Press(Word key, TShiftState shift = {ssAlt}) {
        TWinControl* focused = form->ActiveControl();
        ASSERT_NE(focused, nullptr);
        focused->InputKeyDown(key, shift);
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TEdit* edit1;
    TEdit* edit2;
    TEdit* inGroup;
    TButton* apply;
    TButton* disabled;
    TButton* ampersand;
    TCheckBox* wrap;
    TLabel* label;
    TGroupBox* group;
    TPageControl* pages;
    TMenuItem* save;
    std::vector<String> log;
};

using Log = std::vector<String>;

TEST_F(Accelerators, AltWithAMarkedLetterDoesWhatTheControlsAcceleratorDoes) {
    const struct {
        Word key;
        Log clicks;
        const char* focused;  // the control with the focus after the key
    } cases[] = {
        {'A', {"Apply"}, "Apply"},  // a button: focus, then click
        {'W', {"Wrap"}, "Wrap"},    // a check box toggles
        {'N', {}, "Edit2"},         // a label gives the focus to its FocusControl
        {'O', {}, "Edit3"},         // a group box to its first control
        {'S', {}, "Pages"},         // a tab
        {'D', {}, "Edit1"},         // a disabled button takes nothing
        {'X', {}, "Edit1"},         // no caption marks it
    };
    for (const auto& c : cases) {
        edit1->SetFocus();
        log.clear();
        Press(c.key);
        EXPECT_EQ(log, c.clicks) << char(c.key);
        ASSERT_NE(form->ActiveControl(), nullptr);
        EXPECT_EQ(form->ActiveControl()->Name(), c.focused) << char(c.key);
    }
    EXPECT_TRUE(wrap->Checked());
    EXPECT_EQ(pages->ActivePageIndex(), 1);
}

TEST_F(Accelerators, TheLetterAloneOrWithCtrlIsNoAccelerator) {
    Press('A', {});
    Press('A', {ssCtrl, ssAlt});
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(edit1->Focused());
}

TEST_F(Accelerators, AnExitThatKeepsTheFocusCancelsTheClick) {
    edit1->OnExit = [this](TObject*) { edit1->SetFocus(); };
    Press('A');
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(edit1->Focused());
}

TEST_F(Accelerators, ARefusedTabChangeKeepsThePage) {
    pages->OnChanging = [](TObject*, Boolean& allow) { allow = false; };
    Press('S');
    EXPECT_EQ(pages->ActivePageIndex(), 0);
}

TEST_F(Accelerators, MenuShortcutsRunTheirReachableCommands) {
    Press('S', {ssCtrl});
    EXPECT_EQ(log, Log{"&Save"});
    Press('P', {ssCtrl});
    EXPECT_EQ(log, Log{"&Save"}) << "a disabled command";
    save->SetVisible(false);
    Press('S', {ssCtrl});
    EXPECT_EQ(log, Log{"&Save"}) << "a hidden command";
}

TEST(Hotkeys, TheMarkedCharacterOfACaption) {
    const struct {
        const char* caption;
        Char hotkey;
    } cases[] = {{"&File", 'F'},   {"Save &as", 'a'}, {"&&Both", 0},
                 {"A&&B &C", 'C'}, {"End&", 0},       {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(GetHotkey(c.caption), c.hotkey) << c.caption;
    EXPECT_TRUE(IsAccel('A', "Save &as"));
    EXPECT_FALSE(IsAccel('S', "Save &as"));
}

}  // namespace
}  // namespace vcl
