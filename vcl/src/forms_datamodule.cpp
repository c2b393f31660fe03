// Data modules: non-visual roots read from their form resources.
#include "forms_internal.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace vcl {

// Gives data modules the same two-stage creation as forms, without a window. The constructor
// registers the module with Screen and defers completion to the TFormOwner, which then has the
// resource read, unless the module was made with CreateNewTag, and OnCreate run. Destroying and
// the destructor share the work of running OnDestroy once.
VCL_PUBLISHED(TDataModule, "Forms") {
    property("OnCreate", &TDataModule::OnCreate);
    property("OnDestroy", &TDataModule::OnDestroy);
}

TDataModule::TDataModule(const TFormOwner& owner) : TComponent(owner.Owner()) {
    InitModule(owner, &CompleteCreation);
}

TDataModule::TDataModule(const TFormOwner& owner, CreateNewTag) : TComponent(owner.Owner()) {
    InitModule(owner, &CompleteEmptyCreation);
}

void TDataModule::InitModule(const TFormOwner& owner, TFormOwner::Completion completion) {
    if (Screen) Screen->AddDataModule(this);
    creation_ = &owner;
    owner.Defer(this, completion);
}

void TDataModule::CompleteCreation(TComponent* component, bool run) {
    auto* module = static_cast<TDataModule*>(component);
    // The TFormOwner ends right after this, so the link must go even when nothing else is run.
    module->creation_ = nullptr;
    if (!run) return;
    InitInheritedComponent(module, TDataModule::StaticClass());
    module->DoCreate();
}

void TDataModule::CompleteEmptyCreation(TComponent* component, bool run) {
    auto* module = static_cast<TDataModule*>(component);
    module->creation_ = nullptr;
    if (run) module->DoCreate();
}

void TDataModule::DoCreate() {
    // Set before the handler runs, so OnDestroy still follows an OnCreate that raised; a module
    // whose resource failed never gets here.
    created_ = true;
    if (OnCreate) detail::RunAsEvent([this] { OnCreate(this); });
}

void TDataModule::DoDestroy() {
    if (created_ && OnDestroy) detail::RunAsEvent([this] { OnDestroy(this); });
}

void TDataModule::Destroying() {
    if (DestroyingNow()) return;
    DoDestroy();
    TComponent::Destroying();
}

// Freed directly, the module runs OnDestroy unless the handler is a method of its own,
// whose class is gone by now.
TDataModule::~TDataModule() {
    if (!DestroyingNow()) {
        if (OnDestroy.Method().Data != static_cast<TObject*>(this)) DoDestroy();
        TComponent::Destroying();
    }
    // Matters when the module dies before its completion, which would otherwise be called on freed
    // memory.
    if (creation_) creation_->Cancel(this);
    DestroyComponents();
    if (Screen) Screen->RemoveDataModule(this);
}

}  // namespace vcl
