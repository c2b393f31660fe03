/*
 * Lists where the live root differs from its stored values, shows the journal of edits beside
 * that, and reverts differences on request. Fill rebuilds it all from the session: it keeps the
 * listed rows in rows_, so that a grid line leads back to its row, and lays the remembered
 * failures over them as notes. A revert replaces those failures and then refills; the follower
 * refills too, but only while the window is visible.
 */
#include "changes/changes_form.h"

#include <algorithm>

#include "changes/form_value.h"
#include "vcl/dialogs.h"

namespace orvex {

using namespace vcl;

namespace {

const char* const kHeaders[] = {"Component", "Property", "Stored", "Live", "Note"};

// Stored and Live are left out, so a failure's note still finds its row after the values have
// moved on.
bool SameRow(const TDriftRow& a, const TDriftRow& b) {
    return a.Kind == b.Kind && a.Component == b.Component && a.Property == b.Property;
}

// "Changes: MainForm", for the root listed; a root without a name by its class.
String CaptionFor(const TComponent* root) {
    if (root == nullptr) return "Changes";
    return "Changes: " + (root->Name().empty() ? root->ClassName() : root->Name());
}

int PropertyRowCount(const std::vector<TDriftRow>& rows) {
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const TDriftRow& row) {
        return row.Kind == TDriftKind::Changed;
    }));
}

// Revert all writes every property row at once: the user is asked first, told how many.
bool ConfirmRevertAll(int count) {
    const String what = count == 1 ? String("1 property") : IntToStr(count) + " properties";
    // Any answer but Yes, closing the dialog included, reverts nothing.
    return MessageDlg("Revert " + what + " to the values the form files stored?", mtConfirmation,
                      {mbYes, mbNo}, 0) == mrYes;
}

// "Gadget.Count: 7 -> 42"; a write of several values names each one that changed.
String JournalLine(const TJournalEntry& entry, bool done) {
    // Before and After run in parallel: index i is the same value on both sides. With two values
    // of which one changed, the line names that one's path alone.
    String line = (done ? String() : String("(undone) ")) + entry.Label + ":";
    for (size_t i = 0; i < entry.Before.size(); ++i) {
        if (entry.Before[i].Text == entry.After[i].Text) continue;
        if (entry.Before.size() > 1) line += " " + entry.Before[i].Path;
        line += " " + FormValueDisplay(entry.Before[i].Text) + " -> " +
                FormValueDisplay(entry.After[i].Text);
    }
    return line;
}

}  // namespace

TChangesForm::TChangesForm(const TFormOwner& owner, TInspectorSession& session)
    : TForm(owner), session_(session), follower_(*this, session) {}

TChangesForm::TFollower::TFollower(TChangesForm& window, TInspectorSession& session)
    : TSessionView(session), window_(window) {}

void TChangesForm::TFollower::FillShown() {
    // A hidden window can skip this, since ShowChangesWindow fills it before showing it.
    if (window_.Visible()) window_.Fill();
}

void TChangesForm::Fill() {
    TComponent* root = session_.LiveRoot();
    SetCaption(CaptionFor(root));
    rows_ = ListDrift(root);
    // Row 0 holds the headers, so rows_[i] sits on line i + 1. Three differences make 4 rows; none
    // still makes 2, the second blank.
    sgChanges->SetRowCount(std::max<int>(2, static_cast<int>(rows_.size()) + 1));
    for (int col = 0; col < 5; ++col) sgChanges->SetCells(col, 0, kHeaders[col]);
    // Notes are written only for failures, so without this an old note would stay beside a new
    // row.
    for (int row = 1; row < sgChanges->RowCount(); ++row)
        for (int col = 0; col < 5; ++col) sgChanges->SetCells(col, row, {});
    for (size_t i = 0; i < rows_.size(); ++i) {
        const TDriftRow& row = rows_[i];
        const int line = static_cast<int>(i) + 1;
        sgChanges->SetCells(0, line, row.Component);
        sgChanges->SetCells(1, line, row.Property);
        sgChanges->SetCells(2, line, row.Stored);
        sgChanges->SetCells(3, line, row.Live);
        for (const TRevertFailure& failure : failures_)
            if (SameRow(failure.Row, row)) sgChanges->SetCells(4, line, failure.Reason);
    }
    TStrings& lines = *lbJournal->Items();
    lines.BeginUpdate();
    lines.Clear();
    const TEditJournal& journal = session_.Journal();
    // Entries from DoneCount on are the undone ones: of 5 with 3 done, the last two are marked.
    for (size_t i = 0; i < journal.Entries().size(); ++i)
        lines.Add(JournalLine(journal.Entries()[i], i < journal.DoneCount()));
    lines.EndUpdate();
    // Keeps the newest entries in view: 30 lines with 10 visible start at 20, and a short list at
    // 0.
    lbJournal->SetTopIndex(std::max(0, lines.Count() - lbJournal->VisibleItemRows()));
}

// The reverts have refreshed the values the debugger window shows.
void TChangesForm::Reverted(std::vector<TRevertFailure> failures) {
    failures_ = std::move(failures);
    Fill();
}

// The last column, the notes, takes the width the others leave, down to a narrow
// column; the user sizes the others.
void TChangesForm::FormResize(TObject*) {
    constexpr int kNoteWidth = 60;
    TStringGrid& grid = *sgChanges;
    const int last = grid.ColCount() - 1;
    int others = 0;
    for (int col = 0; col < last; ++col) others += grid.ColWidths(col) + grid.GridLineWidth();
    // With 500 pixels inside, 400 taken and a 1-pixel line, the notes get 99; below 60 they stay
    // at 60.
    grid.SetColWidths(last,
                      std::max(kNoteWidth, grid.ClientWidth() - others - grid.GridLineWidth()));
}

void TChangesForm::btnRevertClick(TObject*) {
    const int index = sgChanges->Row() - 1;
    // The blank line of an empty list can be selected too; it gives index 0 with no rows, and
    // stops here.
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    std::vector<TRevertFailure> failures;
    const TDriftRow& row = rows_[static_cast<size_t>(index)];
    String reason = RevertDrift(session_, session_.LiveRoot(), row);
    if (!reason.empty()) failures.push_back({row, reason});
    Reverted(std::move(failures));
}

// The rows are those of the root as it is now, which the user is asked about.
void TChangesForm::btnRevertAllClick(TObject*) {
    Fill();
    const int count = PropertyRowCount(rows_);
    if (count == 0 || !ConfirmRevertAll(count)) return;
    // The root is asked for again, not held across the dialog.
    Reverted(RevertAllDrift(session_, session_.LiveRoot()));
}

void TChangesForm::btnRefreshClick(TObject*) {
    // Fill alone keeps the notes; only an explicit refresh drops them without a revert.
    failures_.clear();
    Fill();
}

// Components and handlers are found by these strings, so they must match the names in the form
// file.
VCL_PUBLISHED(TChangesForm, "VesOrvex") {
    field("sgChanges", &TChangesForm::sgChanges);
    field("Panel1", &TChangesForm::Panel1);
    field("btnRevert", &TChangesForm::btnRevert);
    field("btnRevertAll", &TChangesForm::btnRevertAll);
    field("btnRefresh", &TChangesForm::btnRefresh);
    field("lbJournal", &TChangesForm::lbJournal);
    method("FormResize", &TChangesForm::FormResize);
    method("btnRevertClick", &TChangesForm::btnRevertClick);
    method("btnRevertAllClick", &TChangesForm::btnRevertAllClick);
    method("btnRefreshClick", &TChangesForm::btnRefreshClick);
}

}  // namespace orvex
