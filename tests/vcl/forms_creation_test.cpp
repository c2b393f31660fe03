// Making forms and data modules: their resources, OnCreate, the screen's lists and the
// application's main form.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// What the OnCreate handlers saw, in order.
std::vector<String> seen;

// Its handlers log to `seen`, and FormCreate logs what the form looks like at that moment, so a
// test can tell how much of the resource had been applied when OnCreate ran.
class TCreationForm : public TForm {
    VCL_CLASS(TCreationForm, TForm)
public:
    using TForm::TForm;
    TPanel* Panel1 = nullptr;
    TPanel* Panel2 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    bool Failing = false;
    void FormCreate(TObject*) {
        // A width of -1 would mean that Panel1 was not yet bound to its field when the handler
        // ran.
        seen.push_back(Format("create %s %d %d %d %s", {ClassName(), ClientWidth(), Height(),
                                                        Panel1 ? Panel1->Width() : -1, Caption()}));
    }
    void FormShow(TObject*) { seen.push_back("show"); }
    void FormDestroy(TObject*) { seen.push_back("destroy"); }
};

// The names the resource uses meet the members here: a component read as Panel1 is stored in the
// field of that name, and "OnCreate = FormCreate" is resolved to the method.
VCL_PUBLISHED(TCreationForm, "FormsCreationTest") {
    field("Panel1", &TCreationForm::Panel1);
    field("Panel2", &TCreationForm::Panel2);
    field("MainMenu1", &TCreationForm::MainMenu1);
    method("FormCreate", &TCreationForm::FormCreate);
    method("FormShow", &TCreationForm::FormShow);
    method("FormDestroy", &TCreationForm::FormDestroy);
}

// The client size comes before the menu that takes a row of it; the panels' tab order is
// the reverse of their order in the text.
const TFormResourceRegistration creationFormText("TCreationForm", R"(
object CreationForm: TCreationForm
  Left = 10
  Top = 20
  Caption = 'From text'
  ClientHeight = 372
  ClientWidth = 274
  Menu = MainMenu1
  OnCreate = FormCreate
  OnDestroy = FormDestroy
  object Panel1: TPanel
    Align = alTop
    Height = 65
    TabOrder = 1
  end
  object Panel2: TPanel
    Align = alClient
    TabOrder = 0
  end
  object MainMenu1: TMainMenu
  end
end
)");

// A form class that adds nothing to its parent's resource but a visible window.
class TShownForm : public TCreationForm {
    VCL_CLASS(TShownForm, TCreationForm)
public:
    using TCreationForm::TCreationForm;
};

// Nothing is published here, yet its resource can name FormShow, because the methods published by
// TCreationForm are found for a derived class too.
VCL_PUBLISHED(TShownForm, "FormsCreationTest") {}

// Read on top of the TCreationForm text, so it states only what differs.
const TFormResourceRegistration shownFormText("TShownForm", R"(
inherited CreationForm: TShownForm
  Visible = True
  OnShow = FormShow
end
)");

class TBrokenForm : public TForm {
    VCL_CLASS(TBrokenForm, TForm)
public:
    using TForm::TForm;
};

VCL_PUBLISHED(TBrokenForm, "FormsCreationTest") {}

// A form has no property called Nonsense, so reading this text fails.
const TFormResourceRegistration brokenFormText("TBrokenForm",
                                               "object X: TBrokenForm\n  Nonsense = 1\nend\n");

class TRefusingForm : public TForm {
    VCL_CLASS(TRefusingForm, TForm)
public:
    // The TForm part is complete when this throws, so its destructor runs and has to undo whatever
    // the base constructor registered.
    explicit TRefusingForm(const TFormOwner& owner) : TForm(owner) {
        throw EInvalidOperation("refused");
    }
};

VCL_PUBLISHED(TRefusingForm, "FormsCreationTest") {}

class TCreationModule : public TDataModule {
    VCL_CLASS(TCreationModule, TDataModule)
public:
    using TDataModule::TDataModule;
    TTimer* Timer1 = nullptr;
    void ModuleCreate(TObject*) {
        // As in FormCreate, -1 would show that the field was still unbound.
        seen.push_back("module " + IntToStr(Timer1 ? static_cast<int>(Timer1->Interval()) : -1));
    }
};

VCL_PUBLISHED(TCreationModule, "FormsCreationTest") {
    field("Timer1", &TCreationModule::Timer1);
    method("ModuleCreate", &TCreationModule::ModuleCreate);
}

const TFormResourceRegistration creationModuleText("TCreationModule", R"(
object CreationModule: TCreationModule
  OnCreate = ModuleCreate
  object Timer1: TTimer
    Enabled = False
    Interval = 50
  end
end
)");

// Each test has to free the forms it makes: TearDown compares the screen's count with the one
// taken when the fixture was built. The log is shared by all the tests in this file and is
// therefore cleared before each.
class Creation : public ::testing::Test {
protected:
    void SetUp() override { seen.clear(); }
    void TearDown() override { EXPECT_EQ(Screen->FormCount(), formsBefore); }
    int formsBefore = Screen->FormCount();
};

TEST_F(Creation, AFormReadsItsResourceThenRunsOnCreateBeforeNewReturns) {
    std::unique_ptr<TCreationForm> form(new TCreationForm(nullptr));
    // Panel1 is already 274 wide, the full client width, so the components were read, bound and
    // aligned before OnCreate.
    EXPECT_EQ(seen, std::vector<String>{"create TCreationForm 274 418 274 From text"});
    EXPECT_EQ(form->Name(), "CreationForm");
    EXPECT_EQ(form->BoundsRect(), Bounds(10, 20, 282, 418));
    ASSERT_NE(form->Panel2, nullptr);
    // 65 + 307 = 372, the client height of the text, so the menu's row was added to the form's
    // height and not taken from the client area.
    EXPECT_EQ(form->Panel2->BoundsRect(), Bounds(0, 65, 274, 307));
    // Panel1 asks for place 1 before Panel2 exists, so the tab order can only be settled once both
    // are there.
    EXPECT_EQ(form->TabList(), (std::vector<TWinControl*>{form->Panel2, form->Panel1}));
    EXPECT_FALSE(form->Visible());
}

TEST_F(Creation, ADerivedResourceReadsAfterItsAncestorsAndShowsAfterOnCreate) {
    auto owner = std::make_unique<TComponent>(nullptr);
    auto* form = new TShownForm(owner.get());
    EXPECT_EQ(seen, (std::vector<String>{"create TShownForm 274 418 274 From text", "show"}));
    EXPECT_TRUE(form->Visible());
    // The owner frees the form here. OnDestroy can then run before the destructors of the derived
    // classes do, and FormDestroy still has its object.
    owner.reset();
    EXPECT_EQ(seen.back(), "destroy") << "OnDestroy runs while the whole form is there";
}

TEST_F(Creation, AFormFreedDirectlyRunsOnlyTheOnDestroyHandlersItStillCanRun) {
    auto* form = new TCreationForm(nullptr);
    // A direct delete destroys the TCreationForm part first. When TForm's destructor is reached
    // the method no longer has its object and is skipped, so "create" stays the only entry. The
    // lambda below belongs to no form class and still runs.
    delete form;
    EXPECT_EQ(seen.size(), 1u) << "FormDestroy belongs to a class already gone";
    form = new TCreationForm(nullptr);
    form->OnDestroy = [](TObject*) { seen.push_back("handler"); };
    delete form;
    EXPECT_EQ(seen.back(), "handler");
}

TEST_F(Creation, CreateNewReadsNoResource) {
    TCreationForm form(nullptr, TCustomForm::CreateNewTag{});
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(form.Panel1, nullptr);
    EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 320, 240));
    EXPECT_EQ(form.BorderStyle(), bsSizeable);
    EXPECT_EQ(form.Color(), clBtnFace);
    EXPECT_FALSE(form.Visible());
}

TEST_F(Creation, AFormClassWithoutAResourceIsAnEmptyForm) {
    TForm form(nullptr);
    EXPECT_EQ(form.ComponentCount(), 0);
    EXPECT_EQ(form.BoundsRect(), Bounds(0, 0, 320, 240));
}

TEST_F(Creation, TheCreationCompletesWhenTheOwnerArgumentGoes) {
    std::vector<String> handled;
    Application->OnException = [&](TObject*, const std::exception& error) {
        handled.push_back(error.what());
    };
    std::unique_ptr<TForm> form;
    {
        // In `new TForm(nullptr)` the TFormOwner is a temporary that dies at the end of the full
        // expression, after the most derived constructor. Its end is what completes the creation.
        // Naming it here stretches that moment to the closing brace, so a handler assigned after
        // the constructor still counts.
        TFormOwner owner(nullptr);
        form.reset(new TForm(owner, TCustomForm::CreateNewTag{}));
        form->OnCreate = [](TObject*) { throw EConvertError("bad start"); };
        EXPECT_TRUE(handled.empty());
    }
    // The handler refers to the local `handled`, and the application outlives this test.
    Application->OnException = nullptr;
    EXPECT_EQ(handled, std::vector<String>{"bad start"}) << "OnCreate raised into the handler";
    EXPECT_EQ(Screen->Forms(Screen->FormCount() - 1), form.get()) << "and the form lives on";
}

TEST_F(Creation, AResourceThatCannotBeReadRaisesAndLeavesTheFormWithItsOwner) {
    TComponent owner(nullptr);
    // The exception leaves no pointer to the form, but the form stays with its owner, which frees
    // it at the end of the test; TearDown would notice one left over.
    EXPECT_THROW(new TBrokenForm(&owner), EReadError);
    EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST_F(Creation, AConstructorThatRaisesLeavesNoFormBehind) {
    EXPECT_THROW(new TRefusingForm(nullptr), EInvalidOperation);
    EXPECT_EQ(Screen->FormCount(), formsBefore);
}

TEST_F(Creation, TheScreenListsFormsAndDataModulesInTheOrderTheyWereMade) {
    TForm first(nullptr, TCustomForm::CreateNewTag{});
    std::unique_ptr<TCreationModule> module(new TCreationModule(nullptr));
    TForm second(nullptr, TCustomForm::CreateNewTag{});
    // Two and not three: a data module is listed apart from the forms.
    ASSERT_EQ(Screen->FormCount(), formsBefore + 2);
    EXPECT_EQ(Screen->Forms(formsBefore), &first);
    EXPECT_EQ(Screen->Forms(formsBefore + 1), &second);
    EXPECT_EQ(Screen->DataModules(Screen->DataModuleCount() - 1), module.get());
    EXPECT_EQ(seen, std::vector<String>{"module 50"});
    EXPECT_EQ(module->Name(), "CreationModule");
    const int modules = Screen->DataModuleCount();
    module.reset();
    EXPECT_EQ(Screen->DataModuleCount(), modules - 1);
    // The count itself is the first index past the end.
    EXPECT_THROW(Screen->Forms(Screen->FormCount()), EListError);
    EXPECT_THROW(Screen->DataModules(-1), EListError);
}

TEST_F(Creation, TheFirstFormTheApplicationMakesIsItsMainForm) {
    // A precondition: the result depends on no form having been made through the application
    // before. The other tests here create their forms directly, which does not set the main form.
    ASSERT_EQ(Application->MainForm(), nullptr);
    TCreationForm* main = nullptr;
    // The class to create comes from the type of the variable, which also receives the form.
    Application->CreateForm(main);
    auto* next = Application->CreateForm(TForm::StaticClass());
    EXPECT_EQ(Application->MainForm(), main);
    EXPECT_EQ(main->Owner(), Application);
    EXPECT_EQ(seen.size(), 1u);
    // The main form is forgotten when it is freed, and the next form does not take its place.
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);
    delete next;
    // The class two steps above TControl is no form class, so it is refused.
    EXPECT_THROW(Application->CreateForm(TControl::StaticClass()->ClassParent()->ClassParent()),
                 EInvalidOperation);
}

}  // namespace
}  // namespace vcl
