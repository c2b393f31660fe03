// The forms and components lists of the window, the choices they keep, the refresh
// commands, and what becomes of entries whose objects the application has freed.
#include <memory>

#include "orvex/fixtures/inspector_window.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::ChosenObject;
using testing::EntryTexts;
using testing::FindRow;
using testing::RowText;

using Texts = std::vector<String>;

class TListsMainForm : public TForm {
    VCL_CLASS(TListsMainForm, TForm)
public:
    explicit TListsMainForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TListsMainForm, "FormListsTest") {}

class TListsOtherForm : public TForm {
    VCL_CLASS(TListsOtherForm, TForm)
public:
    explicit TListsOtherForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TListsOtherForm, "FormListsTest") {}

class TListsData : public TDataModule {
    VCL_CLASS(TListsData, TDataModule)
public:
    explicit TListsData(TComponent* owner) : TDataModule(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TListsData, "FormListsTest") {}

// An application of a main form with a panel, a button on it (owned by the panel), a
// nameless button and a timer; a second form with an empty caption; a data module.
class FormLists : public testing::InspectorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        Application->CreateForm(main);
        main->SetName("Main1");
        main->SetCaption("Main");
        panel = new TPanel(main);
        panel->SetName("Panel1");
        panel->SetParent(main);
        inner = new TButton(panel);
        inner->SetName("Inner1");
        nameless = new TButton(main);
        timer = new TTimer(main);
        timer->SetName("Alarm1");
        other = new TListsOtherForm(Application);
        other->SetName("Other1");
        otherTimer = new TTimer(other);
        otherTimer->SetName("OtherTimer1");
        data = new TListsData(Application);
        data->SetName("Data1");
        dataTimer = new TTimer(data);
        dataTimer->SetName("DataTimer1");
    }

    // A refresh command may leave the choice on an entry; so may the user.
    TObject* ChosenForm() const { return ChosenObject(*window->cbForms); }
    TObject* ChosenComponent() const { return ChosenObject(*window->cbComps); }

    TListsMainForm* main = nullptr;
    TPanel* panel = nullptr;
    TButton* inner = nullptr;
    TButton* nameless = nullptr;
    TTimer* timer = nullptr;
    TListsOtherForm* other = nullptr;
    TTimer* otherTimer = nullptr;
    TListsData* data = nullptr;
    TTimer* dataTimer = nullptr;
};

TEST_F(FormLists, TheFirstFillListsFormsThenDataModulesAndChoosesTheMainForm) {
    Start();
    EXPECT_EQ(EntryTexts(*window->cbForms),
              (Texts{"Main (TListsMainForm)", " (TListsOtherForm)", "Data1 (TListsData)"}));
    EXPECT_EQ(window->cbForms->Items()->Objects(1), other);
    EXPECT_EQ(window->cbForms->Items()->Objects(2), data);
    EXPECT_EQ(ChosenForm(), main);
    EXPECT_EQ(Session().Root(), main);

    EXPECT_EQ(EntryTexts(*window->cbComps),
              (Texts{": TButton", "Alarm1: TTimer", "Main1: TListsMainForm", "Panel1: TPanel"}))
        << "sorted, the root among its own components, the button of the panel left out";
    EXPECT_EQ(ChosenComponent(), main);
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(RowText(*window->sgProp, "Caption"), "Main");
    EXPECT_EQ(RowText(*window->sgData, "ComponentCount"), "3");
}

TEST_F(FormLists, TheWindowIsNeverListedAlsoNotMinimized) {
    Start();
    ASSERT_TRUE(input.Minimize(*window));
    Session().ListRoots();
    for (int i = 0; i < window->cbForms->Items()->Count(); ++i)
        EXPECT_NE(window->cbForms->Items()->Objects(i), window);
    EXPECT_EQ(window->cbForms->Items()->Count(), 3);
}

TEST_F(FormLists, TheFormsFillShowsTheHourglassThenTheDefaultCursor) {
    Screen->SetCursor(crCross);
    Start();
    const std::vector<TCursor> expected = {crCross, crHourGlass, crDefault};
    EXPECT_EQ(headless.CursorHistory(), expected);
    EXPECT_EQ(Screen->Cursor(), crDefault);
}

TEST_F(FormLists, AChosenFormStaysChosenUntilItHasGone) {
    Start();
    Choose(*window->cbForms, " (TListsOtherForm)");
    EXPECT_EQ(EntryTexts(*window->cbComps),
              (Texts{"Other1: TListsOtherForm", "OtherTimer1: TTimer"}));
    EXPECT_EQ(State().InspectedObj(), other);
    Command("Refresh Forms");
    EXPECT_EQ(ChosenForm(), other);
    EXPECT_EQ(Session().Root(), other);

    delete other;
    Command("Refresh Forms");
    EXPECT_EQ(EntryTexts(*window->cbForms), (Texts{"Main (TListsMainForm)", "Data1 (TListsData)"}));
    EXPECT_EQ(ChosenForm(), main);
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(RowText(*window->sgProp, "Name"), "Main1");
}

TEST_F(FormLists, AnotherFormTakesTheInspectedPlaceUnlessItOwnsTheInspectedComponent) {
    Start();
    Choose(*window->cbComps, "Alarm1: TTimer");
    EXPECT_EQ(State().InspectedObj(), timer);
    Choose(*window->cbForms, "Main (TListsMainForm)");
    EXPECT_EQ(State().InspectedObj(), timer) << "the same form again keeps the component";
    EXPECT_EQ(ChosenComponent(), timer);

    Choose(*window->cbForms, "Data1 (TListsData)");
    EXPECT_EQ(State().InspectedObj(), data);
    EXPECT_EQ(ChosenComponent(), data);
    EXPECT_EQ(EntryTexts(*window->cbComps), (Texts{"Data1: TListsData", "DataTimer1: TTimer"}));
    EXPECT_EQ(RowText(*window->sgProp, "Name"), "Data1");
    EXPECT_EQ(window->sgData->RowCount(), 5);
}

TEST_F(FormLists, NewFormsAndComponentsWaitForTheirRefresh) {
    Start();
    auto* late = new TListsOtherForm(Application);
    late->SetCaption("Late");
    auto* lateTimer = new TTimer(main);
    lateTimer->SetName("Late1");
    Choose(*window->cbComps, "Alarm1: TTimer");
    EXPECT_EQ(window->cbForms->Items()->IndexOfObject(late), -1);
    EXPECT_EQ(window->cbComps->Items()->IndexOfObject(lateTimer), -1);

    Command("Refresh Components");
    EXPECT_EQ(window->cbComps->Items()->IndexOf("Late1: TTimer"), 2);
    EXPECT_EQ(window->cbForms->Items()->IndexOfObject(late), -1);
    EXPECT_EQ(ChosenComponent(), timer);

    Command("Refresh Forms");
    EXPECT_EQ(window->cbForms->Items()->IndexOf("Late (TListsOtherForm)"), 2);
    EXPECT_EQ(ChosenComponent(), timer);
}

TEST_F(FormLists, RefreshValuesRefillsThePropertyGridsAndLeavesTheDataGrid) {
    Start();
    Choose(*window->cbComps, "Alarm1: TTimer");
    window->sgData->SetCells(1, 1, "kept");
    timer->SetInterval(250);
    Command("Refresh Values");
    EXPECT_EQ(RowText(*window->sgProp, "Interval"), "250");
    EXPECT_EQ(window->sgData->Cells(1, 1), "kept");
}

TEST_F(FormLists, WithoutAMainFormTheListsAndGridsStayEmpty) {
    delete main;
    main = nullptr;
    ASSERT_EQ(Application->MainForm(), nullptr);
    Start();
    EXPECT_EQ(EntryTexts(*window->cbForms), (Texts{" (TListsOtherForm)", "Data1 (TListsData)"}));
    EXPECT_EQ(window->cbForms->ItemIndex(), -1);
    EXPECT_EQ(Session().Root(), nullptr);
    EXPECT_EQ(State().InspectedObj(), nullptr);
    EXPECT_EQ(window->cbComps->Items()->Count(), 0);
    for (TStringGrid* grid : {window->sgProp, window->sgEvt, window->sgData}) {
        EXPECT_EQ(grid->RowCount(), 1) << grid->Name();
        EXPECT_EQ(grid->Cells(1, 0), "");
    }
    for (const char* command : {"Refresh Components", "Refresh Values", "Refresh Forms"}) {
        Command(command);
        EXPECT_EQ(window->cbComps->Items()->Count(), 0) << command;
        EXPECT_EQ(window->sgProp->RowCount(), 1) << command;
    }

    Choose(*window->cbForms, "Data1 (TListsData)");
    EXPECT_EQ(State().InspectedObj(), data);
    EXPECT_EQ(window->sgData->RowCount(), 5);
}

// The window is not told when the application frees what it lists. The sanitizer
// build checks that nothing of a freed object is read.
TEST_F(FormLists, ChoosingTheEntryOfAFreedFormRefillsTheFormsList) {
    Start();
    delete other;
    other = nullptr;
    Choose(*window->cbForms, " (TListsOtherForm)");
    EXPECT_EQ(EntryTexts(*window->cbForms), (Texts{"Main (TListsMainForm)", "Data1 (TListsData)"}));
    EXPECT_EQ(ChosenForm(), main);
    EXPECT_EQ(Session().Root(), main);
    EXPECT_EQ(State().InspectedObj(), main);
}

TEST_F(FormLists, ChoosingTheEntryOfAFreedComponentRefillsTheComponentsList) {
    Start();
    Choose(*window->cbComps, "Panel1: TPanel");
    delete timer;
    Choose(*window->cbComps, "Alarm1: TTimer");
    EXPECT_EQ(EntryTexts(*window->cbComps),
              (Texts{": TButton", "Main1: TListsMainForm", "Panel1: TPanel"}));
    EXPECT_EQ(State().InspectedObj(), panel) << "the component inspected before stays";
    EXPECT_EQ(ChosenComponent(), panel);
}

TEST_F(FormLists, RefreshComponentsAfterTheRootWasFreedFallsBackToTheMainForm) {
    Start();
    Choose(*window->cbForms, " (TListsOtherForm)");
    Choose(*window->cbComps, "OtherTimer1: TTimer");
    delete other;
    other = nullptr;
    Command("Refresh Components");
    EXPECT_EQ(Session().Root(), main);
    EXPECT_EQ(ChosenForm(), main);
    EXPECT_EQ(window->cbForms->Items()->Count(), 2);
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(RowText(*window->sgProp, "Name"), "Main1");
}

TEST_F(FormLists, RefreshValuesAfterTheInspectedComponentWasFreedShowsTheRoot) {
    Start();
    Choose(*window->cbComps, "Panel1: TPanel");
    delete panel;
    Command("Refresh Values");
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(ChosenComponent(), main);
    EXPECT_EQ(RowText(*window->sgProp, "Name"), "Main1");
    EXPECT_EQ(RowText(*window->sgData, "ComponentCount"), "2");
}

// Liveness is not ownership: a component that moved to another owner is still the
// live component its entry lists, until a refill of the list drops it.
TEST_F(FormLists, AComponentMovedToAnotherOwnerIsStillInspected) {
    Start();
    Choose(*window->cbComps, "Alarm1: TTimer");
    main->RemoveComponent(timer);
    other->InsertComponent(timer);
    timer->SetInterval(250);
    Command("Refresh Values");
    EXPECT_EQ(State().InspectedObj(), timer);
    EXPECT_EQ(RowText(*window->sgProp, "Interval"), "250");

    Choose(*window->cbComps, "Panel1: TPanel");
    Choose(*window->cbComps, "Alarm1: TTimer");
    EXPECT_EQ(State().InspectedObj(), timer) << "its entry is still listed";
    EXPECT_EQ(RowText(*window->sgProp, "Name"), "Alarm1");

    Command("Refresh Components");
    EXPECT_EQ(State().InspectedObj(), main) << "the root's list no longer holds it";
}

// A new object built where a listed one was freed is not the listed one.
TEST_F(FormLists, AnEntryWhoseAddressANewComponentTookIsNotFollowed) {
    Start();
    Choose(*window->cbComps, "Panel1: TPanel");
    const TObject* listed = timer;
    delete timer;
    timer = nullptr;
    // Free blocks of one size are usually handed out again first.
    std::vector<std::unique_ptr<TTimer>> newcomers;
    while (newcomers.size() < 64 && (newcomers.empty() || newcomers.back().get() != listed))
        newcomers.push_back(std::make_unique<TTimer>(nullptr));
    Choose(*window->cbComps, "Alarm1: TTimer");
    EXPECT_EQ(State().InspectedObj(), panel);
    EXPECT_EQ(EntryTexts(*window->cbComps),
              (Texts{": TButton", "Main1: TListsMainForm", "Panel1: TPanel"}));
}

TEST_F(FormLists, FreeingTheMainFormWhileItIsInspectedEmptiesTheLists) {
    Start();
    delete main;
    main = nullptr;
    Command("Refresh Values");
    EXPECT_EQ(Session().Root(), nullptr);
    EXPECT_EQ(State().InspectedObj(), nullptr);
    EXPECT_EQ(window->cbForms->ItemIndex(), -1);
    EXPECT_EQ(window->cbComps->Items()->Count(), 0);
    EXPECT_EQ(window->sgProp->RowCount(), 1);
    EXPECT_EQ(window->sgData->RowCount(), 1);
}

// A sub-object switch that no open editor holds any more (its editor failed to open)
// ends at the next listing, which lists the component rather than the sub-object.
TEST_F(FormLists, ASwitchWithoutAnOpenEditorEndsAtTheNextListing) {
    Start();
    for (const char* command : {"Refresh Values", "Refresh Components", "Refresh Forms"}) {
        SCOPED_TRACE(command);
        State().Inspect(main);
        State().BeginSubObjectSwitch(main->Font());
        Command(command);
        EXPECT_FALSE(State().SubObjEditing());
        EXPECT_EQ(State().InspectedObj(), main);
        EXPECT_EQ(ChosenComponent(), main);
        EXPECT_EQ(RowText(*window->sgProp, "Name"), "Main1");
    }
}

// A menu command leaves the focus in an open editor, which stays open and unwritten
// while the command runs. An editor open on a sub-object row keeps its switch, and the
// listing shows the chosen component, not its font.
class FormListsWhileEditing : public FormLists {
protected:
    void SetUp() override {
        FormLists::SetUp();
        Start();
        sizeRow = FindRow(*window->sgProp, "    Size");
        ASSERT_GE(sizeRow, 1);
        sizeBefore = main->Font()->Size();
        window->sgProp->InputClickCell(1, sizeRow);
        ASSERT_EQ(window->ActiveControl(), window->EditNum);
        ASSERT_TRUE(input.TypeText("99"));
    }

    // The editor is still open on the font's size, with what was typed, unwritten.
    void ExpectEditorOpenAndUnwritten() {
        EXPECT_EQ(window->ActiveControl(), window->EditNum);
        EXPECT_TRUE(window->EditNum->Visible());
        EXPECT_EQ(window->EditNum->Text(), "99");
        EXPECT_TRUE(State().EditChanged());
        EXPECT_TRUE(State().SubObjEditing());
        EXPECT_EQ(State().InspectedObj(), main->Font());
        EXPECT_EQ(State().SavedObj(), main);
        EXPECT_EQ(main->Font()->Size(), sizeBefore);
    }

    int sizeRow = 0;
    int sizeBefore = 0;
};

TEST_F(FormListsWhileEditing, ARefreshKeepsTheEditorOpenAndListsTheComponent) {
    for (const char* command : {"Refresh Values", "Refresh Components", "Refresh Forms"}) {
        SCOPED_TRACE(command);
        Command(command);
        ExpectEditorOpenAndUnwritten();
        EXPECT_EQ(ChosenComponent(), main);
        EXPECT_EQ(RowText(*window->sgProp, "Name"), "Main1");
    }
    window->sgProp->InputClickCell(0, 1);
    EXPECT_EQ(main->Font()->Size(), 99) << "leaving writes to the font";
    EXPECT_FALSE(State().SubObjEditing());
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(window->sgProp->Cells(1, sizeRow), "99");
}

// No command vanishes: the refresh runs although the editor would refuse to be left.
TEST_F(FormListsWhileEditing, ARefreshRunsWhileTheEditorHoldsABadNumber) {
    ASSERT_TRUE(input.TypeText("99999999999"));
    auto* late = new TTimer(main);
    late->SetName("Late1");
    Command("Refresh Components");
    EXPECT_GE(window->cbComps->Items()->IndexOfObject(late), 0);
    EXPECT_EQ(window->ActiveControl(), window->EditNum);
    EXPECT_TRUE(State().SubObjEditing());
    EXPECT_TRUE(headless.MessageBoxes().empty()) << "nothing was left, so nothing refused";
}

// A refill that drops the chosen component under an open editor returns to the root,
// whose rows do not show the freed font: the editor closes unwritten rather than stay
// over the root's Size row, the switch ends, and the root's font is never written.
TEST_F(FormLists, AFreedChosenComponentUnderTheEditorIsNeverWritten) {
    Start();
    const int sizeBefore = main->Font()->Size();
    Choose(*window->cbComps, "Panel1: TPanel");
    const int row = FindRow(*window->sgProp, "    Size");
    ASSERT_GE(row, 1);
    window->sgProp->InputClickCell(1, row);
    ASSERT_EQ(State().InspectedObj(), panel->Font());
    ASSERT_TRUE(input.TypeText("42"));
    delete panel;
    panel = nullptr;
    Command("Refresh Values");
    EXPECT_FALSE(window->EditNum->Visible());
    EXPECT_FALSE(State().SubObjEditing());
    EXPECT_EQ(State().InspectedObj(), main);
    EXPECT_EQ(window->ActiveControl(), window->sgProp);
    window->sgProp->InputClickCell(0, 1);
    EXPECT_EQ(main->Font()->Size(), sizeBefore);
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

}  // namespace
}  // namespace orvex
