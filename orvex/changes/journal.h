// The journal of the inspector's own writes, for undo and redo. Each entry keeps its
// object by identity in the platform's registry of live objects, so an object freed
// since is never touched: its entries are skipped and dropped.
#pragma once

#include <functional>
#include <vector>

#include "vcl/stored_values.h"

namespace orvex {

struct TJournalEntry {
    vcl::TObject* Object = nullptr;  // compared and, while its identity lives, written
    vcl::TObjectId Identity = 0;
    vcl::String Label;                      // "Gadget.Count", "TFont" for what a dialog wrote
    std::vector<vcl::TStoredValue> Before;  // property paths of Object, as form texts
    std::vector<vcl::TStoredValue> After;
};

class TEditJournal {
public:
    // Reads `paths` of `object` ("Count", or "Strings" of a string list), runs `write`,
    // and records the entry when a value changed; the entries undone before are dropped.
    // What `write` raises passes and nothing is recorded.
    void Write(vcl::TObject* object, const vcl::String& label,
               const std::vector<vcl::String>& paths, const std::function<void()>& write);

    // Writes the values before the last write that is not undone, or after the first
    // undone one, through the setters. An entry whose object is gone is dropped and the
    // next one tried; false when none is left. What a setter raises passes, and the
    // entry stays where it was.
    bool Undo();
    bool Redo();

    const std::vector<TJournalEntry>& Entries() const { return entries_; }
    // How many of the entries are done; the rest are undone, waiting for Redo.
    size_t DoneCount() const { return done_; }

    // Told after a write was recorded, undone or redone.
    std::function<void()> OnChange;

private:
    void Changed() const;

    std::vector<TJournalEntry> entries_;
    size_t done_ = 0;
};

// The paths of the published values of `object` that a form text can write: every
// readable and writable property that is not an object. A dialog that assigns a whole
// font journals these.
std::vector<vcl::String> ValuePaths(const vcl::TObject* object);

// "Name.Property" for a named component, the class name for any other object.
vcl::String JournalLabel(const vcl::TObject* object, const vcl::String& property);

}  // namespace orvex
