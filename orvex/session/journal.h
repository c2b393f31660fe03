// The journal of the inspector's own writes, for undo and redo. Each entry keeps its
// object by identity in the platform's registry of live objects, so an object freed
// since is never touched: its entries are skipped and dropped.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "vcl/stored_values.h"

namespace orvex {

struct TJournalEntry {
    vcl::TObject* Object = nullptr;  // compared and, while its identity lives, written
    vcl::TObjectId Identity = 0;
    // The component whose components the values' references and handlers name, as in a
    // form text; nil where no value is one.
    vcl::TComponent* Root = nullptr;
    vcl::TObjectId RootIdentity = 0;
    vcl::String Label;                      // "Gadget.Count", "TFont" for what a dialog wrote
    std::vector<vcl::TStoredValue> Before;  // property paths of Object, as form texts
    std::vector<vcl::TStoredValue> After;
    size_t Step = 0;  // the entries of one step are undone and redone together
};

class TEditJournal {
public:
    // `changed` is told after a write was recorded, undone or redone; at the end of a step,
    // once for all its writes.
    explicit TEditJournal(std::function<void()> changed = nullptr) : changed_(std::move(changed)) {}

    // Reads `paths` of `object` ("Count", "Font.Height", or "Strings" of a string list,
    // "Items.Strings" of a component's), runs `write`, and records the entry when a value
    // changed; the entries undone before are dropped. References and handlers among the
    // values are spelled by their names in `root`. What `write` raises passes and
    // nothing is recorded.
    void Write(vcl::TObject* object, const vcl::String& label,
               const std::vector<vcl::String>& paths, const std::function<void()>& write,
               vcl::TComponent* root = nullptr);
    // Runs `writes`: the entries they record make one step. Steps within a step are the
    // one step.
    void Step(const std::function<void()>& writes);

    // Writes the values before the last step that is not undone, or after the first
    // undone one, through the setters, its entries last first (first first for Redo).
    // An entry whose object is gone is dropped and the next one tried; false when none
    // is left. What a setter raises passes, and the entries not written yet stay where
    // they were.
    bool Undo();
    bool Redo();

    const std::vector<TJournalEntry>& Entries() const { return entries_; }
    // How many of the entries are done; the rest are undone, waiting for Redo.
    size_t DoneCount() const { return done_; }

private:
    void Changed();

    std::function<void()> changed_;

    std::vector<TJournalEntry> entries_;
    size_t done_ = 0;
    size_t lastStep_ = 0;
    bool inStep_ = false;
    bool changedInStep_ = false;
};

// The paths of the published values of `object` that a form text can write: every
// readable and writable property that is not an object. A dialog that assigns a whole
// font journals these.
std::vector<vcl::String> ValuePaths(const vcl::TObject* object);

// "Name.Property" for a named component, the class name for any other object.
vcl::String JournalLabel(const vcl::TObject* object, const vcl::String& property);

}  // namespace orvex
