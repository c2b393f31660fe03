/*
 * Writes the stored text of drift rows back through the session, finding each component by name
 * under the root. An empty result means success; otherwise it is the reason, which lets a revert
 * of all rows carry on past a failure.
 */
#include "changes/revert.h"

#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

TComponent* RowComponent(TComponent* root, const String& name) {
    if (SameText(root->Name(), name)) return root;
    return root->FindComponent(name);
}

}  // namespace

String RevertDrift(TInspectorSession& session, TComponent* root, const TDriftRow& row) {
    if (row.Kind != TDriftKind::Changed) return "not a property";
    TComponent* component = root ? RowComponent(root, row.Component) : nullptr;
    if (component == nullptr) return "component '" + row.Component + "' is gone";
    try {
        session.WriteProperty(component, component->ObjectId(), row.Property, row.StoredText, root);
    } catch (const Exception& error) {
        return error.Message;
    }
    return {};
}

std::vector<TRevertFailure> RevertAllDrift(TInspectorSession& session, TComponent* root) {
    std::vector<TRevertFailure> failures;
    session.Step([&] {
        // The rows are listed once, before the first write; a component that an earlier revert
        // freed is then reported as gone by the lookup in RevertDrift.
        for (const TDriftRow& row : ListDrift(root)) {
            if (row.Kind != TDriftKind::Changed) continue;
            String reason = RevertDrift(session, root, row);
            if (!reason.empty()) failures.push_back({row, reason});
        }
    });
    return failures;
}

}  // namespace orvex
