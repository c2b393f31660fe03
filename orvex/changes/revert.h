// Revert: writing what the form file stored back into a drifted property.
#pragma once

#include <vector>

#include "changes/drift.h"
#include "session/inspector_session.h"

namespace orvex {

// Writes the row's stored value (or the default it went back to) into the row's
// property of `root` or of the root's component of that name, through the property's
// setter as the form reader assigns it: sub-object paths, string lists, component
// references and handlers included. The write takes the session's one path, so that
// undo takes it back and the views show the value. Empty when it was written; else why
// not (the setter raised, the referenced component is gone, the component is gone, the
// row is not a property), and then nothing was written.
vcl::String RevertDrift(TInspectorSession& session, vcl::TComponent* root, const TDriftRow& row);

struct TRevertFailure {
    TDriftRow Row;
    vcl::String Reason;
};

// Reverts every property row of ListDrift(root), each on its own: one that fails keeps
// its value and the others are still written. The writes are one step of the journal,
// one entry a row. The rows that failed, in list order.
std::vector<TRevertFailure> RevertAllDrift(TInspectorSession& session, vcl::TComponent* root);

}  // namespace orvex
