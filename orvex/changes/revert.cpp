#include "changes/revert.h"

#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace orvex {

using namespace vcl;

namespace {

TComponent* RowComponent(TComponent* root, const String& name) {
    if (SameText(root->Name(), name)) return root;
    return root->FindComponent(name);
}

}  // namespace

String RevertDrift(TComponent* root, const TDriftRow& row, TEditJournal& journal) {
    if (row.Kind != TDriftKind::Changed) return "not a property";
    TComponent* component = root ? RowComponent(root, row.Component) : nullptr;
    if (component == nullptr) return "component '" + row.Component + "' is gone";
    try {
        journal.Write(
            component, JournalLabel(component, row.Property), {row.Property},
            [&] { AssignPropertyText(component, row.Property, row.StoredText, root); }, root);
    } catch (const Exception& error) {
        return error.Message;
    }
    return {};
}

std::vector<TRevertFailure> RevertAllDrift(TComponent* root, TEditJournal& journal) {
    std::vector<TRevertFailure> failures;
    journal.Step([&] {
        for (const TDriftRow& row : ListDrift(root)) {
            if (row.Kind != TDriftKind::Changed) continue;
            String reason = RevertDrift(root, row, journal);
            if (!reason.empty()) failures.push_back({row, reason});
        }
    });
    return failures;
}

}  // namespace orvex
