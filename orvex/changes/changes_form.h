// The Changes window: a non-modal companion of the debugger window that lists where the
// chosen root drifted from its form files, reverts rows, and shows the journal of the
// editors' writes. The debugger window owns it; there is at most one.
#pragma once

#include <vector>

#include "changes/revert.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace orvex {

class TVeskOrvexForm;

class TChangesForm : public vcl::TForm {
    VCL_CLASS(TChangesForm, vcl::TForm)
public:
    using vcl::TForm::TForm;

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

    // Lists the rows of the root chosen in `inspector` now, the reasons of the reverts
    // that failed since the last Refresh press beside their rows, and the journal.
    void Fill();

private:
    TVeskOrvexForm& Inspector() const;
    vcl::TComponent* Root() const;
    void Reverted(std::vector<TRevertFailure> failures);

    std::vector<TDriftRow> rows_;
    std::vector<TRevertFailure> failures_;
};

// Brings up the Changes window of `inspector`, made on first use, filled afresh.
TChangesForm& ShowChangesWindow(TVeskOrvexForm& inspector);
// Fills the Changes window of `inspector` afresh, if it has one.
void RefreshChangesWindow(TVeskOrvexForm& inspector);

}  // namespace orvex
