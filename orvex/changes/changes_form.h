// The Changes window: a non-modal companion of the debugger window that lists where the
// session's chosen root drifted from its form files, reverts rows, and shows the journal
// of the inspector's writes. A view of the session: it follows the chosen root and the
// journal while it shows, and is filled afresh when it is shown again.
#pragma once

#include <vector>

#include "changes/revert.h"
#include "session/inspector_session.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace orvex {

class TChangesForm : public vcl::TForm {
    VCL_CLASS(TChangesForm, vcl::TForm)
public:
    // Owned by `owner`, a view of `session`, which must outlive it.
    TChangesForm(const vcl::TFormOwner& owner, TInspectorSession& session);

    // The controls of the layout, filled by the form reader.
    vcl::TStringGrid* sgChanges = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TButton* btnRevert = nullptr;
    vcl::TButton* btnRevertAll = nullptr;
    vcl::TButton* btnRefresh = nullptr;
    vcl::TListBox* lbJournal = nullptr;

    void FormResize(vcl::TObject* Sender);
    void btnRevertClick(vcl::TObject* Sender);
    void btnRevertAllClick(vcl::TObject* Sender);
    void btnRefreshClick(vcl::TObject* Sender);

    // Lists the rows of the session's root as it is now, the reasons of the reverts that
    // failed since the last Refresh press beside their rows, and the journal.
    void Fill();

private:
    // Fills the window again when the session lists the root's components or its journal
    // changes, while the window shows.
    class TFollower final : public TSessionView {
    public:
        TFollower(TChangesForm& window, TInspectorSession& session);
        void ComponentsListed() override { FillShown(); }
        void JournalChanged() override { FillShown(); }

    private:
        void FillShown();
        TChangesForm& window_;
    };

    void Reverted(std::vector<TRevertFailure> failures);

    TInspectorSession& session_;
    TFollower follower_;
    std::vector<TDriftRow> rows_;
    std::vector<TRevertFailure> failures_;
};

}  // namespace orvex
