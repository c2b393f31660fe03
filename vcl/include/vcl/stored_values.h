// Stored values: what the form files read into a root assigned to its components, kept so
// that a program can tell where its live state has drifted from its design.
//
// Every read of a form text (ReadComponentFromText, InitInheritedComponent) that finishes
// records, for its root, each component it read by name (the root itself under the empty
// name; unnamed components cannot be found again and are left out) and, for each stored
// property path ("Caption", "Font.Height", "Items.Strings", "Buddy", "OnClick"), the
// value as the form text writes it once assigned: PropertyValueToText of the value read
// back, so that "255", "$FF" and "clRed" of a colour all keep as "clRed". A later read
// into the same root adds to the record; a path read again keeps the later value.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "vcl/classes.h"
#include "vcl/detail/name_index.h"

namespace vcl {

struct TStoredValue {
    String Path;
    String Text;
};

// The stored values of one component, in the order the form text gave them.
class TStoredComponent {
public:
    const std::vector<TStoredValue>& Values() const { return values_; }
    // Nil when the form text stored nothing at `path` (compared ignoring letter case).
    const TStoredValue* Find(const String& path) const;
    void Store(String path, String text);
    // Forgets the value at `path`; the others keep their order.
    void Remove(const String& path);

private:
    std::vector<TStoredValue> values_;
};

// The components by name, letter case ignored. A form of many components records as many
// entries: they sit in the order they were read, found through an index of their
// positions, so that recording and finding one costs a hash and a probe.
class TStoredValues {
public:
    // Nil for a component that no form text of the root read.
    const TStoredComponent* Find(const String& componentName) const;
    // The entry of that name, added when missing; it stays where it is as others are added.
    TStoredComponent& Entry(const String& componentName);
    // The names of the components read, in the order they were first read.
    const std::vector<String>& ComponentNames() const { return names_; }
    void Merge(const TStoredValues& later);

private:
    std::string_view NameAt(size_t position) const { return names_[position]; }

    std::vector<String> names_;
    std::deque<TStoredComponent> components_;  // beside names_
    detail::NameIndex index_;                  // of names_
};

// What the form texts read into `root` stored; nil when none was read into it. The
// record goes with the root: freeing the root frees it, and another root built at its
// address has a record of its own.
const TStoredValues* FindStoredValues(const TComponent* root);

// Adds to the record of `root`; the form reader calls it when a read finishes.
void RecordStoredValues(const TComponent* root, TStoredValues&& values);
// Makes `values` the whole record of `root`, as saving into its form file or reloading
// it does.
void ReplaceStoredValues(const TComponent* root, TStoredValues&& values);

namespace detail {
// Frees the record of `root`; its destructor calls it.
void ForgetStoredValues(const TComponent* root);
}  // namespace detail

}  // namespace vcl
