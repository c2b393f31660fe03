// Classes: persistent objects, identifier maps and components with owners.
// String lists live in classes_strings.cpp.
#include "vcl/classes.h"

#include <algorithm>
#include <map>
#include <typeinfo>

#include "erase_last.h"
#include "vcl/stored_values.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_PUBLISHED(TPersistent, "Classes") {}

VCL_PUBLISHED(TComponent, "Classes") {
    // The form writer stores the name in the object's header line, not as a property.
    property("Name", &TComponent::Name, &TComponent::SetName).Stored(false);
    property("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0);
}

// --- TPersistent -----------------------------------------------------------------

void TPersistent::Assign(TPersistent* source) {
    if (source == nullptr) AssignError(nullptr);
    source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) {
    dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
    const String sourceName = source ? source->ClassName() : String("nil");
    throw EConvertError("Cannot assign a " + sourceName + " to a " + ClassName());
}

String TPersistent::GetNamePath() const {
    String path = ClassName();
    if (const TPersistent* owner = GetOwner()) {
        const String ownerPath = owner->GetNamePath();
        if (!ownerPath.empty()) path = ownerPath + "." + path;
    }
    return path;
}

// --- Identifier maps ---------------------------------------------------------------

bool IdentToInt(const String& ident, int32_t& value, std::span<const TIdentMapEntry> map) {
    for (const TIdentMapEntry& entry : map)
        if (SameText(ident, entry.Name)) {
            value = entry.Value;
            return true;
        }
    return false;
}

bool IntToIdent(int32_t value, String& ident, std::span<const TIdentMapEntry> map) {
    for (const TIdentMapEntry& entry : map)
        if (entry.Value == value) {
            ident = entry.Name;
            return true;
        }
    return false;
}

namespace {

std::map<PTypeInfo, TIntegerConsts>& IntegerConstsRegistry() {
    static std::map<PTypeInfo, TIntegerConsts> registry;
    return registry;
}

}  // namespace

const TIntegerConsts* FindIntegerConsts(PTypeInfo type) {
    auto& registry = IntegerConstsRegistry();
    auto it = registry.find(type);
    return it == registry.end() ? nullptr : &it->second;
}

TIntegerConstsRegistration::TIntegerConstsRegistration(PTypeInfo type, TIdentToInt identToInt,
                                                       TIntToIdent intToIdent)
    : type_(type) {
    IntegerConstsRegistry()[type] = {identToInt, intToIdent};
}

TIntegerConstsRegistration::~TIntegerConstsRegistration() {
    IntegerConstsRegistry().erase(type_);
}

// --- TComponent --------------------------------------------------------------------

namespace {

bool IsIdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsIdentChar(char c) {
    return IsIdentStart(c) || (c >= '0' && c <= '9');
}

bool IsValidIdent(const String& text) {
    return !text.empty() && IsIdentStart(text.front()) &&
           std::all_of(text.begin(), text.end(), IsIdentChar);
}

void Erase(std::vector<TComponent*>& list, const TComponent* component) {
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

}  // namespace

TComponent::TComponent(TComponent* owner) {
    if (owner == nullptr) return;
    try {
        owner->InsertComponent(this);
    } catch (...) {
        // The destructor will not run for a component whose constructor failed, so
        // nothing may keep a pointer to it.
        while (!freeNotifies_.empty()) RemoveFreeNotification(freeNotifies_.back());
        if (owner_) owner_->Remove(this);
        throw;
    }
}

TComponent::~TComponent() {
    Destroying();
    TellFreeNotifies();
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
    // Links made while the owned components went, or in answer to the owner's news.
    TellFreeNotifies();
    if (storedValues_) detail::ForgetStoredValues(this);
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + IntToStr(index) + ")");
    return owned_->Components[index];
}

int TComponent::ComponentIndex() const {
    if (owner_ == nullptr) return -1;
    const auto& siblings = owner_->owned_->Components;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void TComponent::SetComponentIndex(int index) {
    if (owner_ == nullptr) return;
    auto& siblings = owner_->owned_->Components;
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    Erase(siblings, this);
    siblings.insert(siblings.begin() + index, this);
}

// An owner that lets names repeat (through its own ValidateRename) still finds the
// first of them in its list; so does one that is freeing its components.
TComponent* TComponent::FindComponent(std::string_view name) const {
    if (name.empty() || !owned_) return nullptr;
    bool several = false;
    TComponent* found = owned_->NamesKept ? owned_->Names.Find(name, several) : nullptr;
    if (owned_->NamesKept && !several) return found;
    for (TComponent* component : owned_->Components)
        if (detail::SameName(component->name_, name)) return component;
    return nullptr;
}

void TComponent::IndexName(TComponent* component) {
    if (owned_->NamesKept && !component->name_.empty()) owned_->Names.Add(component);
}

void TComponent::UnindexName(TComponent* component) {
    if (owned_->NamesKept && !component->name_.empty()) owned_->Names.Remove(component);
}

void TComponent::SetName(const String& name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError("Component name \"" + name + "\" is not a valid identifier");
    if (owner_)
        owner_->ValidateRename(this, name_, name);
    else
        ValidateRename(nullptr, name_, name);
    SetReference(false);
    if (owner_) owner_->UnindexName(this);
    name_ = name;
    if (owner_) owner_->IndexName(this);
    SetReference(true);
}

void TComponent::ValidateRename(TComponent* component, const String& current,
                                const String& next) const {
    if (component != nullptr && !SameText(current, next) && FindComponent(next) != nullptr)
        throw EComponentError("A component named " + next + " already exists");
}

void TComponent::ValidateInsert(TComponent*) {}

void TComponent::InsertComponent(TComponent* component) {
    if (component == nullptr || component->owner_ == this) return;
    for (const TComponent* owner = this; owner; owner = owner->owner_)
        if (owner == component)
            throw EComponentError("A component cannot own itself or one of its owners");
    ValidateInsert(component);
    ValidateRename(component, String(), component->name_);
    if (component->owner_) component->owner_->RemoveComponent(component);
    Insert(component);
    component->SetReference(true);
    if (Designing()) component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (component == nullptr || component->owner_ != this) return;
    ValidateRename(component, component->name_, String());
    Notification(component, opRemove);
    component->SetReference(false);
    Remove(component);
}

// The index is not kept while everything goes, which spares a look-up per component;
// FindComponent scans the list meanwhile, and the index is rebuilt from what is left
// however the loop ends.
void TComponent::DestroyComponents() {
    if (!owned_) return;
    struct TReindex {
        TComponent& owner;
        ~TReindex() {
            owner.owned_->NamesKept = true;
            for (TComponent* component : owner.owned_->Components) owner.IndexName(component);
        }
    };
    owned_->NamesKept = false;
    owned_->Names.Clear();
    TReindex reindex{*this};
    while (!owned_->Components.empty()) {
        TComponent* last = owned_->Components.back();
        RemoveComponent(last);
        delete last;
    }
}

void TComponent::Insert(TComponent* component) {
    if (!owned_) owned_ = std::make_unique<TOwned>();
    if (owned_->Components.empty()) StartHearing();
    owned_->Components.push_back(component);
    component->owner_ = this;
    IndexName(component);
    component->hearing_ = THearing::Unsettled;
    owned_->Unsettled.push_back(component);
}

void TComponent::Remove(TComponent* component) {
    UnindexName(component);
    if (component->hearing_ == THearing::Hearing) --owned_->Hearers;
    if (component->hearing_ == THearing::Unsettled) detail::EraseLast(owned_->Unsettled, component);
    component->hearing_ = THearing::Unsettled;
    detail::EraseLast(owned_->Components, component);
    component->owner_ = nullptr;
}

// A component that owns others passes the news on; one of a C++ class without a class
// record of its own may act on anything. Links need no news from the owner: a linked
// component that leaves the owner stays linked, and tells of its destruction itself.
bool TComponent::CanHear() const {
    TClass cls = ClassType();
    if (ComponentCount() > 0 || typeid(*this) != cls->CppType()) return true;
    return cls->OverridesNotification() && !cls->NotifiedOfLinksOnly();
}

void TComponent::StartHearing() {
    if (hearing_ != THearing::Deaf) return;
    hearing_ = THearing::Hearing;
    ++owner_->owned_->Hearers;
}

// A component is settled once another one has joined or left its owner after it: by
// then its own constructor has run.
bool TComponent::AnyOwnedHears(const TComponent* subject) {
    if (!owned_) return false;
    bool subjectHears = false;
    std::erase_if(owned_->Unsettled, [&](TComponent* owned) {
        if (owned == subject) {
            subjectHears = owned->CanHear();
            return false;
        }
        owned->hearing_ = owned->CanHear() ? THearing::Hearing : THearing::Deaf;
        if (owned->hearing_ == THearing::Hearing) ++owned_->Hearers;
        return true;
    });
    return owned_->Hearers > 0 || subjectHears;
}

void TComponent::SetReference(bool enable) {
    if (owner_ == nullptr || name_.empty()) return;
    for (TClass cls = owner_->ClassType(); cls; cls = cls->ClassParent()) {
        const TFieldEntry* field = cls->FindField(name_);
        if (field == nullptr) continue;
        // A field of another class is never pointed at this component. Clearing needs
        // no class test, and may not have one: in ~TComponent this object is no longer
        // of its own class.
        if (!enable)
            field->Assign(*field, owner_, nullptr);
        else if (InheritsFrom(field->FieldClass()))
            field->Assign(*field, owner_, this);
        return;
    }
}

void TComponent::FreeNotification(TComponent* component) {
    if (component == nullptr || component == this) return;
    state_.Include(csFreeNotification);
    component->state_.Include(csFreeNotification);
    if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) != freeNotifies_.end())
        return;
    freeNotifies_.push_back(component);
    component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    if (component == nullptr) return;
    Unlink(component);
    component->Unlink(this);
}

void TComponent::Unlink(TComponent* component) {
    Erase(freeNotifies_, component);
}

void TComponent::TellFreeNotifies() {
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        // Dropped both ways before the call, so that no override can keep it.
        RemoveFreeNotification(other);
        other->Notification(this, opRemove);
    }
}

void TComponent::Notification(TComponent* component, TOperation operation) {
    if (operation == opRemove) RemoveFreeNotification(component);
    // A deaf component would do nothing with the news, so it is not told; when none
    // hears, the list is not walked, and inserting or freeing many stays linear.
    if (!AnyOwnedHears(component)) return;
    // From the last to the first; a component that reacts by freeing others shortens
    // the list under the loop.
    for (int i = ComponentCount() - 1; i >= 0; i = std::min(i - 1, ComponentCount() - 1)) {
        TComponent* owned = owned_->Components[i];
        if (owned->hearing_ != THearing::Deaf) owned->Notification(component, operation);
    }
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
    if (designing)
        state_.Include(csDesigning);
    else
        state_.Exclude(csDesigning);
    if (!setChildren) return;
    for (int i = 0; i < ComponentCount(); ++i) owned_->Components[i]->SetDesigning(designing, true);
}

void TComponent::Loaded() {
    state_.Exclude(csLoading);
}

void TComponent::Destroying() {
    if (DestroyingNow()) return;
    state_.Include(csDestroying);
    for (int i = 0; i < ComponentCount(); ++i) owned_->Components[i]->Destroying();
}

String TComponent::GetNamePath() const {
    return name_;
}

void TComponent::SetLoadingState(bool loading) {
    const TComponentState reading = {csLoading, csReading};
    state_ = loading ? state_ + reading : state_ - reading;
}

}  // namespace vcl
