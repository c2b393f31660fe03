// Picking a control by Ctrl+Shift+click: the window comes to the front and chooses the
// control's form in the forms list and then the control in the components list; the
// control itself sees nothing of the click. A control chosen either way is outlined on
// its form for a moment.
#include <gmock/gmock.h>

#include <functional>

#include "component/pick_click.h"
#include "orvex/fixtures/inspector_window.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include "window/outline.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::ChosenObject;
using ::testing::ElementsAre;

// Sends mouse clicks through the headless input and checks which form and component the inspector
// window ends up with. PickClick builds two forms and sends the handlers of its buttons and of
// both lists into one log, so a single comparison shows the order of the list changes and the
// silence of the clicked button. Outline adds hidden and non-visual components and reads the
// outline a form holds after a choice from the list or by click, moving the headless clock to end
// it. Start brings the window up inspecting the main form; one test clicks without it to cover the
// window's first appearance.
const TShiftState CtrlShift{ssCtrl, ssShift};

class TPickMainForm : public TForm {
    VCL_CLASS(TPickMainForm, TForm)
public:
    explicit TPickMainForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TPickMainForm, "PickClickTest") {}

// A main form with a named button, a nameless one, and a panel holding a button that
// the panel owns; a second form with a button. Every control logs its mouse handlers,
// and the two lists log their change handlers.
class PickClick : public testing::InspectorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        // Needs the base SetUp to have run, since the window is dereferenced here.
        AddPickClick(*window);
        TPickMainForm* mainForm = nullptr;
        // The local has the concrete form type, from which CreateForm knows the class to build;
        // the member keeps only the base type.
        Application->CreateForm(mainForm);
        main = mainForm;
        main->SetName("Main1");
        main->Show();
        go = MakeButton(main, main, "Go1");
        nameless = MakeButton(main, main, "");
        panel = new TPanel(main);
        panel->SetName("Panel1");
        panel->SetParent(main);
        panel->SetBounds(0, 100, 200, 80);
        // Owned by the panel and not by the form, so the form's components list has no entry for
        // it and a pick has to settle on the panel.
        inner = MakeButton(panel, panel, "Inner1");
        other = MakeForm("Other1");
        away = MakeButton(other, other, "Away1");
        LogChanges(*window->cbForms, "cbFormsChange");
        LogChanges(*window->cbComps, "cbCompsChange");
    }

    TForm* MakeForm(const String& name) {
        auto* form = new TForm(Application, TCustomForm::CreateNewTag{});
        form->SetName(name);
        form->Show();
        return form;
    }

    TButton* MakeButton(TComponent* owner, TWinControl* parent, const String& name) {
        auto* button = new TButton(owner);
        if (!name.empty()) button->SetName(name);
        button->SetParent(parent);
        // ControlCount already includes this button, because its parent was set first. On the main
        // form the first button gets top 10 + 30 * 1 = 40 and the second 70, ending at 94, just
        // above the panel at 100, so a click at (2, 2) of one control never lands on another.
        button->SetBounds(10, 10 + 30 * parent->ControlCount(), 80, 24);
        button->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("OnMouseDown");
        };
        button->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("OnMouseUp");
        };
        button->OnClick = [this](TObject*) { log.push_back("OnClick"); };
        return button;
    }

    // The list's own handler still runs, after the log has its name.
    void LogChanges(TComboBox& list, const String& name) {
        // The previous handler is copied into the closure before the assignment replaces it; a
        // reference to OnChange would make the new handler call itself. The list must already have
        // a handler, as it is called without a check.
        list.OnChange = [this, name, handler = list.OnChange](TObject* sender) {
            log.push_back(name);
            handler(sender);
        };
    }

    TForm* main = nullptr;
    TButton* go = nullptr;
    TButton* nameless = nullptr;
    TPanel* panel = nullptr;
    TButton* inner = nullptr;
    TForm* other = nullptr;
    TButton* away = nullptr;
    std::vector<String> log;
};

TEST_F(PickClick, ChoosesTheRootAndThenTheNearestNamedListedControl) {
    struct Case {
        const char* What;
        std::function<TControl*()> Clicked;
        std::function<TCustomForm*()> Root;
        std::function<TComponent*()> Picked;
    };
    const Case cases[] = {
        {"a named button of the main form", [&] { return go; }, [&] { return main; },
         [&] { return go; }},
        {"a nameless button: its form", [&] { return nameless; }, [&] { return main; },
         [&] { return main; }},
        {"a button the panel owns: the panel", [&] { return inner; }, [&] { return main; },
         [&] { return panel; }},
        {"a button of another form", [&] { return away; }, [&] { return other; },
         [&] { return away; }},
        {"the form itself", [&] { return other; }, [&] { return other; }, [&] { return other; }},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The handlers keep appending, so the entries of the case before have to go.
        log.clear();
        ASSERT_TRUE(input.Click(*c.Clicked(), {2, 2}, mbLeft, CtrlShift));
        // The form comes first because the components list shows the components of the chosen
        // form. Both handlers run even when the form is the root already, as in the first case
        // after Start.
        EXPECT_THAT(log, ElementsAre("cbFormsChange", "cbCompsChange"));
        EXPECT_EQ(ChosenObject(*window->cbForms), c.Root());
        EXPECT_EQ(Session().Root(), c.Root());
        EXPECT_EQ(ChosenObject(*window->cbComps), c.Picked());
        EXPECT_EQ(State().InspectedObj(), c.Picked());
        EXPECT_EQ(Screen->ActiveForm(), window);
    }
}

TEST_F(PickClick, RunsNoHandlerOfTheClickedControl) {
    Start();
    ASSERT_TRUE(input.Click(*go, {2, 2}, mbLeft, CtrlShift));
    // The log was not cleared after Start, so this also shows that bringing the window up ran
    // neither change handler.
    EXPECT_THAT(log, ElementsAre("cbFormsChange", "cbCompsChange"));
    EXPECT_FALSE(go->Focused());

    log.clear();
    // The pick brought the inspector window to the front, so the main form has to become active
    // again before an ordinary click.
    main->Activate();
    ASSERT_TRUE(input.Click(*go, {2, 2}));
    // As in the VCL, releasing the left button raises OnClick before OnMouseUp.
    EXPECT_THAT(log, ElementsAre("OnMouseDown", "OnClick", "OnMouseUp")) << "a plain click";
}

TEST_F(PickClick, OtherKeysOrButtonsDoNotPick) {
    Start();
    // The shift state has to match exactly: Ctrl+Shift with Alt added is an ordinary click.
    ASSERT_TRUE(input.Click(*go, {2, 2}, mbLeft, {ssCtrl, ssShift, ssAlt}));
    ASSERT_TRUE(input.Click(*go, {2, 2}, mbRight, CtrlShift));
    // The first three entries are the left click and the last two the right one, which raises no
    // OnClick.
    EXPECT_THAT(log,
                ElementsAre("OnMouseDown", "OnClick", "OnMouseUp", "OnMouseDown", "OnMouseUp"));
    EXPECT_EQ(State().InspectedObj(), main);
}

TEST_F(PickClick, TheWindowsOwnControlsAreNotPicked) {
    Start();
    ASSERT_TRUE(input.Click(*window->cbComps, {2, 2}, mbLeft, CtrlShift));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_TRUE(window->cbComps->Focused()) << "the press reached the list";
}

TEST_F(PickClick, BeforeTheWindowCameUpItComesUpAndListsTheFormPickedFirst) {
    // Without Start the lists have not been filled yet, so the pick must first show the window and
    // list the forms before it can choose one.
    ASSERT_TRUE(input.Click(*away, {2, 2}, mbLeft, CtrlShift));
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Session().Root(), other);
    EXPECT_EQ(State().InspectedObj(), away);
}

TEST_F(PickClick, AFormMadeAfterTheLastFormsRefillIsListedAndChosen) {
    Start();
    // Made after Start filled the forms list, so the pick finds the form only if it refills the
    // list.
    TForm* late = MakeForm("Late1");
    TButton* button = MakeButton(late, late, "LateButton1");
    ASSERT_TRUE(input.Click(*button, {2, 2}, mbLeft, CtrlShift));
    EXPECT_EQ(ChosenObject(*window->cbForms), late);
    EXPECT_EQ(State().InspectedObj(), button);
}

// The main form also holds, owned by it, a button on the panel, a hidden button, a
// button on a hidden panel and a timer.
class Outline : public PickClick {
protected:
    void SetUp() override {
        PickClick::SetUp();
        // Owned by the form, so it is listed, but placed by the panel, so its position on the form
        // has to add the panel's offset.
        onPanel = MakeButton(main, panel, "OnPanel1");
        hidden = MakeButton(main, main, "Hidden1");
        hidden->SetVisible(false);
        auto* hiddenPanel = new TPanel(main);
        hiddenPanel->SetName("HiddenPanel1");
        hiddenPanel->SetParent(main);
        hiddenPanel->SetVisible(false);
        // Its own Visible stays true; only the panel above it is hidden, so a check of the control
        // alone would not be enough.
        underHidden = MakeButton(main, hiddenPanel, "UnderHidden1");
        timer = new TTimer(main);
        timer->SetName("Alarm1");
    }

    void ChooseComponent(const TComponent& component) {
        // Builds the entry as the list shows it, for example "OnPanel1: TButton".
        Choose(*window->cbComps, component.Name() + ": " + component.ClassName());
    }

    TButton* onPanel = nullptr;
    TButton* hidden = nullptr;
    TButton* underHidden = nullptr;
    TTimer* timer = nullptr;
};

TEST_F(Outline, AChosenControlIsOutlinedOnItsFormAndTheOutlineGoesAfterItsTime) {
    Start();
    ChooseComponent(*onPanel);
    // Computed from the parts and not with BoundsOnForm. The button is the panel's second, so it
    // stands at (10, 70) there; with the panel at (0, 100) the outline runs from (10, 170) to (90,
    // 194), past the panel's bottom edge at 180 and not clipped to it.
    const TRect onForm{panel->Left() + onPanel->Left(), panel->Top() + onPanel->Top(),
                       panel->Left() + onPanel->Left() + onPanel->Width(),
                       panel->Top() + onPanel->Top() + onPanel->Height()};
    EXPECT_EQ(main->Outline(), (TFormOutline{onForm, clRed}));
    // Checks both sides of the limit: the outline is there one unit before OutlineTime and gone
    // exactly at it.
    headless.AdvanceTime(OutlineTime - 1);
    EXPECT_TRUE(main->Outline().has_value());
    headless.AdvanceTime(1);
    EXPECT_EQ(main->Outline(), std::nullopt);
}

TEST_F(Outline, APickedControlIsOutlined) {
    Start();
    ASSERT_TRUE(input.Click(*away, {2, 2}, mbLeft, CtrlShift));
    EXPECT_EQ(other->Outline(), (TFormOutline{BoundsOnForm(*away), clRed}));
    // The line above takes its expected rectangle from BoundsOnForm itself, so the width is
    // compared with the control's own.
    EXPECT_EQ(BoundsOnForm(*away).Width(), away->Width());
}

TEST_F(Outline, NeverForAHiddenControlANonVisualComponentOrAForm) {
    struct Case {
        const char* What;
        const TComponent* Chosen;
    };
    Start();
    // Each element names Case, because a range-for over bare braces could not deduce the element
    // type.
    for (const Case& c :
         {Case{"a hidden control", hidden}, Case{"a control on a hidden panel", underHidden},
          Case{"a timer", timer}, Case{"the form itself", main}}) {
        SCOPED_TRACE(c.What);
        // Choosing a visible button first proves that outlining works in this round and makes the
        // next choice a real change of the list.
        ChooseComponent(*go);
        ASSERT_TRUE(main->Outline().has_value());
        // Clears the button's outline, so that one found after the next choice can only come from
        // that choice.
        main->HideOutline();
        ChooseComponent(*c.Chosen);
        EXPECT_EQ(State().InspectedObj(), c.Chosen);
        EXPECT_EQ(main->Outline(), std::nullopt);
    }
}

}  // namespace
}  // namespace orvex
