// Who hears of what: an owner's news of its components reaches only the components that
// may act on it, a class that acts on its links alone is told of its links, and a form
// of many controls that refer to others is built and freed with notifications linear in
// its size.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "headless/headless.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl {

// Acts only on the component it links, and counts what it is told.
class TNoteLinkWatcher : public TComponent {
    VCL_CLASS(TNoteLinkWatcher, TComponent)
public:
    using TComponent::TComponent;
    void Watch(TComponent* target) {
        Target = target;
        FreeNotification(target);
    }
    TComponent* Target = nullptr;
    int Told = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        ++Told;
        if (operation == opRemove && component == Target) Target = nullptr;
    }
    using NotifiedOfLinksOnly = TNoteLinkWatcher;
};

// Overrides Notification again without saying that it acts on links alone.
class TNoteCurious : public TNoteLinkWatcher {
    VCL_CLASS(TNoteCurious, TNoteLinkWatcher)
public:
    using TNoteLinkWatcher::TNoteLinkWatcher;
    int Heard = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TNoteLinkWatcher::Notification(component, operation);
        ++Heard;
    }
};

// Derives from the watcher and keeps its Notification.
class TNoteQuietHeir : public TNoteLinkWatcher {
    VCL_CLASS(TNoteQuietHeir, TNoteLinkWatcher)
public:
    using TNoteLinkWatcher::TNoteLinkWatcher;
};

// A label as a program would derive one, counting the news it acts on.
class TNoteLabel : public TLabel {
    VCL_CLASS(TNoteLabel, TLabel)
public:
    using TLabel::TLabel;
    static inline int Told = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TLabel::Notification(component, operation);
        ++Told;
    }
    using NotifiedOfLinksOnly = TNoteLabel;
};

// A label that overrides Notification without saying more: it hears every sibling.
class TNoteCuriousLabel : public TLabel {
    VCL_CLASS(TNoteCuriousLabel, TLabel)
public:
    using TLabel::TLabel;
    int Heard = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        TLabel::Notification(component, operation);
        ++Heard;
    }
};

VCL_PUBLISHED(TNoteLinkWatcher, "NotificationTest") {}
VCL_PUBLISHED(TNoteCurious, "NotificationTest") {}
VCL_PUBLISHED(TNoteQuietHeir, "NotificationTest") {}
VCL_PUBLISHED(TNoteLabel, "NotificationTest") {}
VCL_PUBLISHED(TNoteCuriousLabel, "NotificationTest") {}

namespace {

TEST(LinkNotification, AClassThatActsOnItsLinksHearsOnlyOfThem) {
    TComponent owner(nullptr);
    auto* target = new TComponent(&owner);
    auto* watcher = new TNoteQuietHeir(&owner);
    watcher->Watch(target);
    for (int i = 0; i < 5; ++i) new TComponent(&owner);
    delete owner.Components(owner.ComponentCount() - 1);
    EXPECT_EQ(watcher->Told, 0) << "the siblings' news reached a watcher of its links alone";
    delete target;
    EXPECT_EQ(watcher->Told, 1);
    EXPECT_EQ(watcher->Target, nullptr);
}

TEST(LinkNotification, AnOverrideThatDoesNotSaySoHearsEverySibling) {
    TComponent owner(nullptr);
    auto* curious = new TNoteCurious(&owner);
    curious->Heard = 0;  // it hears of its own insertion too
    auto* sibling = new TComponent(&owner);
    new TComponent(&owner);
    delete sibling;
    EXPECT_EQ(curious->Heard, 3);
}

TEST(LinkNotification, AWatcherKeepsItsLinkWhenTheTargetMovesAndHearsWhenItGoes) {
    TComponent owner(nullptr);
    TComponent elsewhere(nullptr);
    auto* target = new TComponent(&owner);
    auto* watcher = new TNoteLinkWatcher(&owner);
    watcher->Watch(target);
    elsewhere.InsertComponent(target);
    EXPECT_EQ(watcher->Target, target);
    delete target;
    EXPECT_EQ(watcher->Target, nullptr);
}

// A watcher that owns components passes its owner's news on to those that hear.
TEST(LinkNotification, AWatcherThatOwnsAListenerPassesTheNewsOn) {
    TComponent root(nullptr);
    auto* watcher = new TNoteLinkWatcher(&root);
    new TComponent(&root);
    auto* inner = new TNoteCurious(watcher);
    inner->Heard = 0;
    new TComponent(&root);
    EXPECT_EQ(inner->Heard, 1);
}

// The root's Notification is told of each insertion and removal once; the watchers,
// each linked to a target of its own, only of their targets. A walk of the owner's
// components for each piece of news would tell n watchers some n * n / 2 times.
TEST(LinkNotification, ManyWatchersAreBuiltRenamedAndFreedWithLinearNews) {
    constexpr int n = 2000;
    std::vector<TNoteLinkWatcher*> watchers;
    {
        TComponent root(nullptr);
        for (int i = 0; i < n; ++i) {
            auto* target = new TComponent(&root);
            target->SetName("Target" + IntToStr(i));
            watchers.push_back(new TNoteLinkWatcher(&root));
            watchers.back()->Watch(target);
            watchers.back()->SetName("Watcher" + IntToStr(i));
        }
        for (int i = 0; i < n; ++i) watchers[i]->SetName("Renamed" + IntToStr(i));
        for (int i = 0; i < n; i += 2) delete root.FindComponent("Target" + IntToStr(i));
        int told = 0;
        for (const TNoteLinkWatcher* watcher : watchers) told += watcher->Told;
        EXPECT_EQ(told, n / 2);
    }
}

class FormNotificationTest : public ::testing::Test {
protected:
    FormNotificationTest() { UseHeadlessWidgetSet(); }
    ~FormNotificationTest() override { TNoteLabel::Told = 0; }
};

// A form of panels with labels whose FocusControl is an edit beside them, buttons and
// check boxes with a pop-up menu: each label hears of its edit alone.
TEST_F(FormNotificationTest, LabelsOnAFormOfManyControlsHearOfTheirFocusControlAlone) {
    constexpr int panels = 20;
    constexpr int perPanel = 50;
    auto form = std::make_unique<TForm>(nullptr, TForm::CreateNewTag{});
    auto* menu = new TPopupMenu(form.get());
    std::vector<TNoteLabel*> labels;
    for (int p = 0; p < panels; ++p) {
        auto* panel = new TPanel(form.get());
        panel->SetParent(form.get());
        for (int i = 0; i < perPanel; i += 4) {
            auto* label = new TNoteLabel(form.get());
            auto* edit = new TEdit(form.get());
            auto* button = new TButton(form.get());
            auto* check = new TCheckBox(form.get());
            for (TControl* control : std::initializer_list<TControl*>{label, edit, button, check})
                control->SetParent(panel);
            label->SetFocusControl(edit);
            button->SetPopupMenu(menu);
            check->SetPopupMenu(menu);
            labels.push_back(label);
        }
    }
    EXPECT_EQ(TNoteLabel::Told, 0);
    // Every other edit goes first: its label loses it, the others keep theirs.
    for (size_t i = 0; i < labels.size(); i += 2) delete labels[i]->FocusControl();
    EXPECT_EQ(TNoteLabel::Told, static_cast<int>(labels.size() + 1) / 2);
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i]->FocusControl() == nullptr, i % 2 == 0) << i;
    form.reset();
    EXPECT_LE(TNoteLabel::Told, static_cast<int>(labels.size()));
}

TEST_F(FormNotificationTest, ALabelThatOverridesNotificationHearsEveryComponentOfTheForm) {
    TForm form(nullptr, TForm::CreateNewTag{});
    auto* label = new TNoteCuriousLabel(&form);
    label->Heard = 0;
    auto* edit = new TEdit(&form);
    label->SetFocusControl(edit);
    new TButton(&form);
    EXPECT_EQ(label->Heard, 2);
    delete edit;
    EXPECT_GE(label->Heard, 3);
    EXPECT_EQ(label->FocusControl(), nullptr);
}

// The references of the platform's controls are let go when what they refer to goes,
// wherever it is owned.
TEST_F(FormNotificationTest, ReferencesToComponentsOfAnotherOwnerAreLetGoWhenTheyGo) {
    TForm form(nullptr, TForm::CreateNewTag{});
    TForm other(nullptr, TForm::CreateNewTag{});
    auto* label = new TLabel(&form);
    auto* edit = new TEdit(&other);
    edit->SetParent(&other);
    label->SetFocusControl(edit);
    auto* pages = new TPageControl(&form);
    pages->SetParent(&form);
    auto* sheet = new TTabSheet(&other);
    sheet->SetPageControl(pages);
    auto* menu = new TMainMenu(&other);
    form.SetMenu(menu);
    auto* popup = new TPopupMenu(&other);
    label->SetPopupMenu(popup);
    for (int i = 0; i < 3; ++i) new TButton(&form);
    delete edit;
    delete sheet;
    delete menu;
    delete popup;
    EXPECT_EQ(label->FocusControl(), nullptr);
    EXPECT_EQ(pages->PageCount(), 0);
    EXPECT_EQ(form.Menu(), nullptr);
    EXPECT_EQ(label->PopupMenu(), nullptr);
}

}  // namespace
}  // namespace vcl
