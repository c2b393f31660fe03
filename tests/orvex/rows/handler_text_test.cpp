// FindRootOwner and the handler names that PropValueText shows for events.
#include <gtest/gtest.h>

#include <memory>

#include "rows/value_text.h"
#include "vcl/forms.h"

namespace orvex {
namespace {

using namespace vcl;

// Checks how an event's handler becomes a method name. FindRootOwner walks from a component along
// its owners to a form or data module, and PropValueText looks for the handler's code among the
// published methods of that root's class. The types below supply roots, owners in between and
// objects with events, each publishing just the methods whose names may be found. The tests build
// owner chains from them, assign a handler and read the text. Owners on the stack free the
// components made with new.
class TShopForm : public TForm {
    VCL_CLASS(TShopForm, TForm)
public:
    explicit TShopForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void BuyClick(TObject*) {}
    void Unpublished(TObject*) {}
};

VCL_PUBLISHED(TShopForm, "HandlerTextTest") {
    method("BuyClick", &TShopForm::BuyClick);
}

// Publishes one method and inherits BuyClick, so a lookup in its class must also go through the
// published methods of the base class.
class TDetailShopForm : public TShopForm {
    VCL_CLASS(TDetailShopForm, TShopForm)
public:
    using TShopForm::TShopForm;
    void DetailClick(TObject*) {}
};

VCL_PUBLISHED(TDetailShopForm, "HandlerTextTest") {
    method("DetailClick", &TDetailShopForm::DetailClick);
}

class TOtherForm : public TForm {
    VCL_CLASS(TOtherForm, TForm)
public:
    explicit TOtherForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void OtherClick(TObject*) {}
};

VCL_PUBLISHED(TOtherForm, "HandlerTextTest") {
    method("OtherClick", &TOtherForm::OtherClick);
}

// The second kind of root, with a handler that can be named just as a form's can.
class TShopData : public TDataModule {
    VCL_CLASS(TShopData, TDataModule)
public:
    explicit TShopData(TComponent* owner) : TDataModule(owner, CreateNewTag{}) {}
    void TimerTick(TObject*) {}
};

VCL_PUBLISHED(TShopData, "HandlerTextTest") {
    method("TimerTick", &TShopData::TimerTick);
}

// A component that is neither form nor data module, with a handler of its own.
class TPlainOwner : public TComponent {
    VCL_CLASS(TPlainOwner, TComponent)
public:
    using TComponent::TComponent;
    void OwnerClick(TObject*) {}
};

VCL_PUBLISHED(TPlainOwner, "HandlerTextTest") {
    method("OwnerClick", &TPlainOwner::OwnerClick);
}

class TShopButton : public TComponent {
    VCL_CLASS(TShopButton, TComponent)
public:
    using TComponent::TComponent;
    TNotifyEvent OnClick;
};

VCL_PUBLISHED(TShopButton, "HandlerTextTest") {
    property("OnClick", &TShopButton::OnClick);
}

// An object with an event that is not a component.
class TShopNotifier : public TPersistent {
    VCL_CLASS(TShopNotifier, TPersistent)
public:
    TNotifyEvent OnChange;
};

VCL_PUBLISHED(TShopNotifier, "HandlerTextTest") {
    property("OnChange", &TShopNotifier::OnChange);
}

// The record comes from the button's class, and the button itself supplies the handler and the
// start of the owner chain.
String ClickText(TShopButton* button) {
    return PropValueText(button, GetPropInfo(button, "OnClick"));
}

TEST(FindRootOwner, FindsTheNearestFormOrDataModuleOnTheOwnerChain) {
    TShopForm form(nullptr);
    auto* holder = new TPlainOwner(&form);
    auto* nested = new TShopButton(holder);
    TShopData data(nullptr);
    auto* inData = new TShopButton(&data);
    // A root inside another root: the walk must stop at this form and not go on to the data module
    // that owns it.
    auto* formInData = new TShopForm(&data);
    TPlainOwner loose(nullptr);
    auto* inLoose = new TShopButton(&loose);

    // The walk starts with the component itself, which is why a form is its own root. It gives nil
    // when it runs out of owners, as for the button in the loose owner.
    const struct {
        const char* what;
        TComponent* component;
        TComponent* root;
    } cases[] = {
        {"a form is its own root", &form, &form},
        {"a data module is its own root", &data, &data},
        {"an intermediate owner is walked past", nested, &form},
        {"the owner itself", holder, &form},
        {"owned by a data module", inData, &data},
        {"a form owned by a data module is its own root", formInData, formInData},
        {"no form or data module on the chain", inLoose, nullptr},
        {"a component without owner", &loose, nullptr},
        {"nil", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FindRootOwner(c.component), c.root);
    }
}

TEST(HandlerText, NamesThePublishedMethodOfTheRootsClass) {
    TPlainOwner application(nullptr);  // owns the form, as the application object does
    auto* form = new TDetailShopForm(&application);
    auto* panel = new TPlainOwner(form);
    // Two steps from its root: the panel is passed over and the form is used.
    auto* button = new TShopButton(panel);
    TOtherForm other(nullptr);

    // A name needs two things: the method is published, and it belongs to the root's class or a
    // base of it. Unpublished fails the first. OwnerClick fails the second, since it is a method
    // of the panel and of the form's owner but not of the form.
    const struct {
        const char* what;
        TNotifyEvent handler;
        String expected;
    } cases[] = {
        {"no handler", nullptr, ""},
        {"the root's own method", TNotifyEvent(form, &TDetailShopForm::DetailClick), "DetailClick"},
        {"a method the root inherits", TNotifyEvent(form, &TShopForm::BuyClick), "BuyClick"},
        {"an unpublished method of the root", TNotifyEvent(form, &TShopForm::Unpublished), ""},
        {"a method of another form", TNotifyEvent(&other, &TOtherForm::OtherClick), ""},
        {"a method of the intermediate owner", TNotifyEvent(panel, &TPlainOwner::OwnerClick), ""},
        {"a method of the form's owner", TNotifyEvent(&application, &TPlainOwner::OwnerClick), ""},
        {"a closure made in code", TNotifyEvent([](TObject*) {}), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        button->OnClick = c.handler;
        EXPECT_EQ(ClickText(button), c.expected);
    }
}

TEST(HandlerText, NamesTheDataModulesMethod) {
    TShopData data(nullptr);
    auto* button = new TShopButton(&data);
    button->OnClick = TNotifyEvent(&data, &TShopData::TimerTick);
    EXPECT_EQ(ClickText(button), "TimerTick");
}

// The handler's object is never looked at: here it is gone, and the name still shows.
TEST(HandlerText, LooksOnlyAtTheHandlersCode) {
    TShopForm form(nullptr);
    auto* button = new TShopButton(&form);
    auto doomed = std::make_unique<TShopForm>(nullptr);
    button->OnClick = TNotifyEvent(doomed.get(), &TShopForm::BuyClick);
    // Destroys the object before the text is read. BuyClick is still found because the button's
    // root is another TShopForm, whose class publishes the same code.
    doomed.reset();
    EXPECT_EQ(ClickText(button), "BuyClick");
}

TEST(HandlerText, WithoutRootLooksInTheOutermostOwner) {
    TPlainOwner outer(nullptr);
    auto* inner = new TPlainOwner(&outer);
    // Neither owner is a form or data module, so FindRootOwner finds nothing, and the end of the
    // chain, outer, takes the place of the root.
    auto* button = new TShopButton(inner);
    button->OnClick = TNotifyEvent(&outer, &TPlainOwner::OwnerClick);
    EXPECT_EQ(ClickText(button), "OwnerClick");

    // The button is not owned by this form, and TPlainOwner does not publish BuyClick, so the text
    // is empty.
    TShopForm form(nullptr);
    button->OnClick = TNotifyEvent(&form, &TShopForm::BuyClick);
    EXPECT_EQ(ClickText(button), "");
}

TEST(HandlerText, OfAnObjectThatIsNoComponent) {
    TShopNotifier notifier;
    PPropInfo onChange = GetPropInfo(&notifier, "OnChange");
    // Without a handler the result is empty, and the notifier's not being a component does not
    // matter.
    EXPECT_EQ(PropValueText(&notifier, onChange), "");

    TShopForm form(nullptr);
    notifier.OnChange = TNotifyEvent(&form, &TShopForm::BuyClick);
    // With a handler a root is needed, and the owner chain exists for components alone, so the
    // cast raises. A caller that shows events of such objects must expect this.
    EXPECT_THROW(PropValueText(&notifier, onChange), EInvalidCast);
}

}  // namespace
}  // namespace orvex
