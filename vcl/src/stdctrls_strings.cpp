// StdCtrls: the strings of list controls.
#include <utility>

#include "vcl/stdctrls.h"

namespace vcl {

VCL_PUBLISHED(TControlStrings, "StdCtrls") {}

TControlStrings::TControlStrings(TStringsObserver& observer) : observer_(observer) {
    // Lists show every entry they are given, equal texts included.
    list_.SetDuplicates(dupAccept);
}

// As in the other methods here, the list changes first and the observer hears of it after, so it
// already finds the new state. If the list raises, nothing is told.
void TControlStrings::Put(int index, const String& text) {
    list_.Put(index, text);
    Tell(TStringsChange::Put, index);
}

// The observer is not told, since neither the texts nor their order change.
void TControlStrings::PutObject(int index, TObject* object) {
    list_.PutObject(index, object);
}

void TControlStrings::Insert(int index, const String& text) {
    InsertObject(index, text, nullptr);
}

void TControlStrings::InsertObject(int index, const String& text, TObject* object) {
    list_.InsertObject(index, text, object);
    Tell(TStringsChange::Inserted, index);
}

void TControlStrings::Delete(int index) {
    list_.Delete(index);
    Tell(TStringsChange::Deleted, index);
}

void TControlStrings::Clear() {
    list_.Clear();
    Tell(TStringsChange::Cleared);
}

int TControlStrings::Add(const String& text) {
    return AddObject(text, nullptr);
}

int TControlStrings::AddObject(String text, TObject* object) {
    // The list chooses the position, which in a sorted list need not be the end, so the observer
    // gets the index returned here.
    const int index = list_.AddObject(std::move(text), object);
    Tell(TStringsChange::Inserted, index);
    return index;
}

void TControlStrings::Exchange(int a, int b) {
    list_.Exchange(a, b);
    Tell(TStringsChange::Exchanged, a, b);
}

void TControlStrings::SetSorted(bool sorted) {
    if (sorted == list_.Sorted()) return;
    list_.SetSorted(sorted);
    // Switching sorting off leaves the order as it is, so there is nothing to tell.
    if (sorted) Tell(TStringsChange::Sorted);
}

// An update that changed nothing ends silently. The flag is cleared before the call, so that
// changes the observer makes in response count toward a later update.
void TControlStrings::SetUpdateState(bool updating) {
    if (updating || !changedInUpdate_) return;
    changedInUpdate_ = false;
    observer_.StringsChanged(TStringsChange::UpdateEnded, -1, -1);
}

// Changes are passed on during an update too, so that an observer can keep state for each item;
// the flag only adds the closing UpdateEnded.
void TControlStrings::Tell(TStringsChange change, int index, int other) {
    if (UpdateCount() > 0) changedInUpdate_ = true;
    observer_.StringsChanged(change, index, other);
}

}  // namespace vcl
