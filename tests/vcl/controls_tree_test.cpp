// The control tree: window handles, parents against owners, z-order, and the colour
// and font that follow the parent.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// Owner and parent are kept apart here: the form owns each control that Child makes, while the
// parent may be another control, another form or null.
class Tree : public ::testing::Test {
protected:
    template <class T = TWinControl>
    T* Child(const String& name, TWinControl* parent) {
        auto* control = new T(form.get());
        control->SetName(name);
        control->SetParent(parent);
        return control;
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
};

TEST_F(Tree, TheFirstHandleAskedForMakesTheHandlesOfTheWholeForm) {
    TWinControl* panel = Child("Panel1", form.get());
    TWinControl* edit = Child("Edit1", panel);
    TWinControl* other = Child("Edit2", form.get());
    TControl* label = Child<TControl>("Label1", panel);
    EXPECT_FALSE(form->HandleAllocated());
    // HandleAllocated only asks, while Handle creates what is missing. Asking an inner control
    // starts at the form and goes through the whole tree, so Edit2, which is not on the way to
    // Edit1, gets a handle too.
    const HWND handle = edit->Handle();
    std::set<HWND> handles{form->Handle(), panel->Handle(), handle, other->Handle()};
    EXPECT_EQ(handles.size(), 4u);
    for (HWND h : handles) EXPECT_GE(h, 0x00010000u);
    EXPECT_TRUE(other->HandleAllocated());
    EXPECT_EQ(edit->Handle(), handle) << "a handle stays until it is destroyed";
    EXPECT_EQ(label->Parent(), panel) << "a graphic control has no handle of its own";
}

TEST_F(Tree, AWindowedControlWithoutAParentWindowHasNoHandle) {
    TWinControl lone(nullptr);
    lone.SetName("Edit1");
    try {
        lone.Handle();
        ADD_FAILURE() << "a handle without a parent window";
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Control 'Edit1' has no parent window");
    }
    TWinControl panel(nullptr);
    panel.SetName("Panel1");
    // A parent is not enough: the chain has to end in a form, which can have a window without a
    // parent. The failed call leaves no handle behind.
    lone.SetParent(&panel);
    EXPECT_THROW(lone.Handle(), EInvalidOperation);
    EXPECT_FALSE(lone.HandleAllocated());
}

TEST_F(Tree, AChildJoiningAParentWithAHandleGetsItsOwnAtOnce) {
    form->HandleNeeded();
    TWinControl* panel = Child("Panel1", nullptr);
    Child("Edit1", panel);
    EXPECT_FALSE(panel->HandleAllocated());
    // Until now the panel had no window above it, so neither it nor its child had a handle.
    // Joining the form makes handles for the whole subtree, not just for the control that was
    // moved.
    panel->SetParent(form.get());
    EXPECT_TRUE(panel->HandleAllocated());
    EXPECT_TRUE(static_cast<TWinControl*>(panel->Controls(0))->HandleAllocated());
}

TEST_F(Tree, AControlTakenOutLosesItsHandleAndGetsANewOneInItsNewPlace) {
    TWinControl* edit = Child("Edit1", form.get());
    const HWND first = edit->Handle();
    // Leaving the parent destroys the handle, so a caller must not keep one across a change of
    // parent: the next place gives a different value.
    edit->SetParent(nullptr);
    EXPECT_FALSE(edit->HandleAllocated());
    TForm second(nullptr, TCustomForm::CreateNewTag{});
    second.HandleNeeded();
    edit->SetParent(&second);
    EXPECT_TRUE(edit->HandleAllocated());
    EXPECT_NE(edit->Handle(), first);
}

TEST_F(Tree, DestroyHandleDropsTheHandlesOfTheSubtree) {
    TWinControl* panel = Child("Panel1", form.get());
    TWinControl* edit = Child("Edit1", panel);
    form->HandleNeeded();
    // Handles go from the panel downwards; the form above keeps its own.
    panel->DestroyHandle();
    EXPECT_FALSE(panel->HandleAllocated());
    EXPECT_FALSE(edit->HandleAllocated());
    EXPECT_TRUE(form->HandleAllocated());
}

TEST_F(Tree, AControlCannotSitInItselfOrInItsChildren) {
    TWinControl* panel = Child("Panel1", form.get());
    TWinControl* inner = Child("Panel2", panel);
    EXPECT_THROW(panel->SetParent(panel), EInvalidOperation);
    EXPECT_THROW(panel->SetParent(inner), EInvalidOperation);
    // The check comes before any change, so a refused parent leaves the old one in place.
    EXPECT_EQ(panel->Parent(), form.get());
}

TEST_F(Tree, AControlComponentCanOnlySitOnAWindowedOne) {
    TControl* label = Child<TControl>("Label1", nullptr);
    TComponent plain(nullptr);
    // SetParentComponent accepts any TComponent by type, so whether it is a windowed control has
    // to be checked at run time.
    EXPECT_THROW(label->SetParentComponent(&plain), EInvalidOperation);
    label->SetParentComponent(form.get());
    EXPECT_EQ(label->GetParentComponent(), form.get());
}

TEST_F(Tree, FreeingAControlTakesItOutOfItsParent) {
    TWinControl* first = Child("Edit1", form.get());
    TWinControl* second = Child("Edit2", form.get());
    delete first;
    ASSERT_EQ(form->ControlCount(), 1);
    EXPECT_EQ(form->Controls(0), second);
    EXPECT_EQ(form->TabList(), std::vector<TWinControl*>{second});
    // The control leaves both the control list and the tab list, and the remaining one moves from
    // 1 to 0 in the tab order.
    EXPECT_EQ(second->TabOrder(), 0);
    EXPECT_THROW(form->Controls(1), EListError);
}

TEST_F(Tree, FreeingAParentKeepsTheChildrenItDoesNotOwn) {
    auto* panel = new TWinControl(nullptr);
    panel->SetParent(form.get());
    TWinControl* edit = Child("Edit1", panel);
    // Freeing follows the owner, not the parent. The edit belongs to the form, so it survives
    // without a parent and is not moved up to the form.
    delete panel;
    EXPECT_EQ(edit->Parent(), nullptr);
    EXPECT_EQ(form->ControlCount(), 0);
    EXPECT_EQ(edit->Owner(), form.get());
}

TEST_F(Tree, AFormFreesTheControlsItOwnsWhereverTheySit) {
    TForm host(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* guest = Child("Edit1", &host);
    int destroyed = 0;
    struct TWatched : TComponent {
        using TComponent::TComponent;
        int* Count = nullptr;
        ~TWatched() override { ++*Count; }
    };
    // The guest owns this component, so its destructor shows that the guest was freed without
    // touching the guest's dead pointer.
    auto* watched = new TWatched(guest);
    watched->Count = &destroyed;
    // The guest is owned by this form but sits on the host. It must take itself off the host while
    // it is destroyed, or the host would keep a pointer to a freed control.
    form.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(host.ControlCount(), 0);
}

TEST_F(Tree, ZOrderIsTheOrderOfControls) {
    TWinControl* a = Child("A", form.get());
    TWinControl* b = Child("B", form.get());
    TWinControl* c = Child("C", form.get());
    // The front is the end of the list: A, B, C becomes B, C, A. Sending C to the back then gives
    // C, B, A.
    a->BringToFront();
    EXPECT_EQ(form->Controls(2), a);
    c->SendToBack();
    EXPECT_EQ(form->Controls(0), c);
    EXPECT_EQ(form->Controls(1), b);
    EXPECT_EQ(a->TabOrder(), 0) << "the tab order is not the z-order";
}

TEST_F(Tree, ParentFontFollowsTheParentUntilTheControlGetsItsOwn) {
    TWinControl* panel = Child("Panel1", form.get());
    TControl* label = Child<TControl>("Label1", panel);
    form->Font()->SetName("Arial");
    EXPECT_EQ(label->Font()->Name(), "Arial");
    form->Font()->SetHeight(-20);
    EXPECT_EQ(label->Font()->Height(), -20) << "through the panel";
    // Changing one property makes the whole font the control's own. The height of -20 stays when
    // the form goes to -30, until ParentFont copies name and height from the parent again.
    label->Font()->SetName("Courier");
    EXPECT_FALSE(label->ParentFont());
    form->Font()->SetHeight(-30);
    EXPECT_EQ(label->Font()->Height(), -20);
    label->SetParentFont(true);
    EXPECT_EQ(label->Font()->Name(), "Arial");
    EXPECT_EQ(label->Font()->Height(), -30);
}

TEST_F(Tree, ParentColorFollowsTheParentUntilAColourIsSet) {
    TControl* label = Child<TControl>("Label1", form.get());
    // Unlike the font, the colour does not follow the parent from the start: the label has its own
    // until ParentColor is set.
    EXPECT_EQ(label->Color(), clWindow);
    label->SetParentColor(true);
    EXPECT_EQ(label->Color(), clBtnFace);
    form->SetColor(clRed);
    EXPECT_EQ(label->Color(), clRed);
    label->SetColor(clBlue);
    EXPECT_FALSE(label->ParentColor());
    form->SetColor(clGreen);
    EXPECT_EQ(label->Color(), clBlue);
}

TEST_F(Tree, ShowHintFollowsTheParentUntilItIsSet) {
    TWinControl* panel = Child("Panel1", form.get());
    TControl* label = Child<TControl>("Label1", panel);
    form->SetShowHint(true);
    EXPECT_TRUE(label->ShowHint()) << "through the panel";
    label->SetShowHint(false);
    EXPECT_FALSE(label->ParentShowHint());
    // The hint flag goes off and on again so that the form sends a real change, which the label
    // must ignore.
    form->SetShowHint(false);
    form->SetShowHint(true);
    EXPECT_FALSE(label->ShowHint());
    label->SetParentShowHint(true);
    EXPECT_TRUE(label->ShowHint());
    auto* moved = Child<TControl>("Label2", form.get());
    EXPECT_TRUE(moved->ShowHint()) << "on insertion";
}

TEST(Hints, TheBarSplitsTheShortHintFromTheLongOne) {
    const struct {
        const char* hint;
        const char* shortHint;
        // Only the first bar splits, so the long hint may hold more bars. Without a bar the whole
        // text serves as both.
        const char* longHint;
    } cases[] = {{"Save|Saves the file", "Save", "Saves the file"},
                 {"Save", "Save", "Save"},
                 {"|Only long", "", "Only long"},
                 {"a|b|c", "a", "b|c"},
                 {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetShortHint(c.hint), c.shortHint) << c.hint;
        EXPECT_EQ(GetLongHint(c.hint), c.longHint) << c.hint;
    }
}

TEST_F(Tree, ShowingNeedsEveryParentVisibleUpToAShownForm) {
    TWinControl* panel = Child("Panel1", form.get());
    TControl* label = Child<TControl>("Label1", panel);
    EXPECT_FALSE(label->IsShowing());
    form->Show();
    EXPECT_TRUE(label->IsShowing());
    // Hiding the panel leaves the label's own Visible flag alone; IsShowing combines the flags of
    // all parents with a shown form at the top.
    panel->Hide();
    EXPECT_FALSE(label->IsShowing());
    EXPECT_TRUE(label->Visible());
    TWinControl loose(nullptr);
    EXPECT_FALSE(loose.IsShowing()) << "no form at the top";
}

}  // namespace
}  // namespace vcl
