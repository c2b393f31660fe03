// The record of stored values, one per root, kept apart from the components so that a
// component costs nothing more when no form text was read into it.
#include "vcl/stored_values.h"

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

void TStoredComponent::Remove(const String& path) {
    std::erase_if(values_, [&](const TStoredValue& value) { return SameText(value.Path, path); });
}

const TStoredComponent* TStoredValues::Find(const String& componentName) const {
    const size_t at = index_.Find(componentName, [this](size_t at) { return NameAt(at); });
    return at == detail::NameIndex::npos ? nullptr : &components_[at];
}

TStoredComponent& TStoredValues::Entry(const String& componentName) {
    const auto nameAt = [this](size_t at) { return NameAt(at); };
    size_t at = index_.Find(componentName, nameAt);
    if (at == detail::NameIndex::npos) {
        at = names_.size();
        names_.push_back(componentName);
        components_.emplace_back();
        index_.Add(at, nameAt);
    }
    return components_[at];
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

void ReplaceStoredValues(const TComponent* root, TStoredValues&& values) {
    Records().erase(root);
    RecordStoredValues(root, std::move(values));
}

void detail::ForgetStoredValues(const TComponent* root) {
    Records().erase(root);
}

}  // namespace vcl
