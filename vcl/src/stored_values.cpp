// The record of stored values, one per root, kept apart from the components so that a
// component costs nothing more when no form text was read into it.
#include "vcl/stored_values.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "vcl/sysutils.h"

namespace vcl {

namespace {

// By address: a root's destructor drops its record. Never freed, so that a root freed
// at exit, after the statics, still finds it.
std::unordered_map<const TComponent*, TStoredValues>& Records() {
    static auto* records = new std::unordered_map<const TComponent*, TStoredValues>;
    return *records;
}

// The low half of a name's hash: what a slot keeps and what picks its home.
uint32_t HashOf(const String& name) {
    return static_cast<uint32_t>(detail::NameHash(name));
}

}  // namespace

const TStoredValue* TStoredComponent::Find(const String& path) const {
    for (const TStoredValue& value : values_)
        if (SameText(value.Path, path)) return &value;
    return nullptr;
}

void TStoredComponent::Store(String path, String text) {
    for (TStoredValue& value : values_)
        if (SameText(value.Path, path)) {
            value.Text = std::move(text);
            return;
        }
    if (values_.empty()) values_.reserve(4);  // one allocation for most components
    values_.push_back({std::move(path), std::move(text)});
}

size_t TStoredValues::SlotOf(const String& name, uint32_t hash) const {
    const size_t mask = slots_.size() - 1;
    size_t at = hash & mask;
    for (; slots_[at].Position != kFree; at = (at + 1) & mask)
        if (slots_[at].Hash == hash && detail::SameName(names_[slots_[at].Position - 1], name))
            break;
    return at;
}

void TStoredValues::Grow() {
    std::vector<TSlot> old(std::max<size_t>(8, slots_.size() * 2));
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (const TSlot& slot : old) {
        if (slot.Position == kFree) continue;
        size_t at = slot.Hash & mask;
        while (slots_[at].Position != kFree) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

const TStoredComponent* TStoredValues::Find(const String& componentName) const {
    if (slots_.empty()) return nullptr;
    const TSlot& slot = slots_[SlotOf(componentName, HashOf(componentName))];
    return slot.Position == kFree ? nullptr : &components_[slot.Position - 1];
}

TStoredComponent& TStoredValues::Entry(const String& componentName) {
    if ((names_.size() + 1) * 2 > slots_.size()) Grow();
    const uint32_t hash = HashOf(componentName);
    TSlot& slot = slots_[SlotOf(componentName, hash)];
    if (slot.Position == kFree) {
        names_.push_back(componentName);
        components_.emplace_back();
        slot = {static_cast<uint32_t>(names_.size()), hash};
    }
    return components_[slot.Position - 1];
}

void TStoredValues::Merge(const TStoredValues& later) {
    for (size_t position = 0; position < later.names_.size(); ++position) {
        TStoredComponent& entry = Entry(later.names_[position]);
        for (const TStoredValue& value : later.components_[position].Values())
            entry.Store(value.Path, value.Text);
    }
}

const TStoredValues* FindStoredValues(const TComponent* root) {
    auto& records = Records();
    auto it = records.find(root);
    return it == records.end() ? nullptr : &it->second;
}

void RecordStoredValues(const TComponent* root, TStoredValues&& values) {
    auto [it, added] = Records().try_emplace(root);
    if (added)
        it->second = std::move(values);
    else
        it->second.Merge(values);
    root->storedValues_ = true;
}

void detail::ForgetStoredValues(const TComponent* root) {
    Records().erase(root);
}

}  // namespace vcl
