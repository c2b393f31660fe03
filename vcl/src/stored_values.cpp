// The record of stored values, one per root, kept apart from the components so that a
// component costs nothing more when no form text was read into it.
#include "vcl/stored_values.h"

#include <utility>

#include "vcl/sysutils.h"

namespace vcl {

namespace {

struct RootRecord {
    TObjectId Root;  // the identity of the root the record belongs to
    TStoredValues Values;
};

// By address; an entry whose root is gone is dropped when it is met or replaced.
std::unordered_map<const TComponent*, RootRecord>& Records() {
    static std::unordered_map<const TComponent*, RootRecord> records;
    return records;
}

// Records of freed roots would pile up in a program that builds and frees forms over and
// over; a new record sweeps them out, which keeps the table as large as the live roots.
void DropRecordsOfFreedRoots() {
    auto& records = Records();
    for (auto it = records.begin(); it != records.end();)
        it = LiveObjectId(it->first) == it->second.Root ? std::next(it) : records.erase(it);
}

}  // namespace

const TStoredValue* TStoredComponent::Find(const String& path) const {
    for (const TStoredValue& value : values_)
        if (SameText(value.Path, path)) return &value;
    return nullptr;
}

void TStoredComponent::Store(const String& path, const String& text) {
    for (TStoredValue& value : values_)
        if (SameText(value.Path, path)) {
            value.Text = text;
            return;
        }
    if (values_.empty()) values_.reserve(4);  // one allocation for most components
    values_.push_back({path, text});
}

const TStoredComponent* TStoredValues::Find(const String& componentName) const {
    auto it = components_.find(UpperCase(componentName));
    return it == components_.end() ? nullptr : &it->second;
}

TStoredComponent& TStoredValues::Entry(const String& componentName) {
    auto [it, added] = components_.try_emplace(UpperCase(componentName));
    if (added) names_.push_back(componentName);
    return it->second;
}

void TStoredValues::Merge(const TStoredValues& later) {
    for (const String& name : later.names_) {
        TStoredComponent& entry = Entry(name);
        for (const TStoredValue& value : later.Find(name)->Values())
            entry.Store(value.Path, value.Text);
    }
}

const TStoredValues* FindStoredValues(const TComponent* root) {
    auto& records = Records();
    auto it = records.find(root);
    if (it == records.end() || LiveObjectId(root) != it->second.Root) return nullptr;
    return &it->second.Values;
}

void RecordStoredValues(const TComponent* root, TStoredValues&& values) {
    DropRecordsOfFreedRoots();
    auto [it, added] = Records().try_emplace(root, RootRecord{LiveObjectId(root), {}});
    if (added)
        it->second.Values = std::move(values);
    else
        it->second.Values.Merge(values);
}

}  // namespace vcl
