#include "changes/changes_popup.h"

#include "changes/revert.h"
#include "edit/edit_target.h"
#include "edit/in_place_editors.h"
#include "rows/grid_cells.h"
#include "vcl/clipbrd.h"
#include "vcl/dialogs.h"

namespace orvex {

using namespace vcl;

namespace {

// "Caption" for a property of `component` itself, "Font.Height" for one of the
// sub-object `owner` that `component`'s property Font holds; empty when no property
// of `component` holds `owner` now.
String PropertyPath(const TObject& component, const TObject* owner, PPropInfo prop) {
    const String name = prop->Name.str();
    if (owner == nullptr) return name;
    for (PPropInfo holder : GetPropList(&component))
        if (holder->PropType->Kind == tkClass && holder->Readable() &&
            GetObjectProp(&component, holder) == owner)
            return holder->Name.str() + "." + name;
    return {};
}

}  // namespace

TChangesPopup::TChangesPopup(std::shared_ptr<TChangesCommands> commands)
    : TPopupMenu(&commands->Window()), commands_(std::move(commands)) {
    SetName("ChangesPopup");
    Revert = AddCommand("Revert to stored value", &TChangesPopup::RevertRow);
    Undo = AddCommand("Undo", &TChangesPopup::UndoWrite);
    Redo = AddCommand("Redo", &TChangesPopup::RedoWrite);
    Changes = AddCommand("Changes...", &TChangesPopup::ShowChanges);
    CopyValue = AddCommand("Copy value", &TChangesPopup::CopyRowValue);
}

TMenuItem* TChangesPopup::AddCommand(const String& caption, void (TChangesPopup::*run)()) {
    auto* item = new TMenuItem(this);
    item->SetCaption(caption);
    item->OnClick = [this, run](TObject*) { (this->*run)(); };
    Items()->Add(item);
    return item;
}

void TChangesPopup::PopupForRow(TStringGrid& grid, int row, TPoint at) {
    grid_ = &grid;
    gridId_ = grid.ObjectId();
    row_ = row;
    prop_ = CellPropInfo(grid, 0, row);
    chosen_ = Session().EditState().ChosenObject();
    chosenId_ = LiveObjectId(chosen_);
    const TEditJournal& journal = Session().Journal();
    Revert->SetEnabled(RowDrift().has_value());
    Undo->SetEnabled(journal.DoneCount() > 0);
    Redo->SetEnabled(journal.DoneCount() < journal.Entries().size());
    CopyValue->SetEnabled(LiveGrid() != nullptr);
    SetPopupComponent(&grid);
    Popup(at.X, at.Y);
}

TStringGrid* TChangesPopup::LiveGrid() const {
    auto* grid = static_cast<TStringGrid*>(FindLiveObject(grid_, gridId_));
    const bool sameChoice =
        FindLiveObject(chosen_, chosenId_) && Session().EditState().ChosenObject() == chosen_;
    return grid && sameChoice && RowShowsProperty(*grid, row_, prop_) ? grid : nullptr;
}

std::optional<TDriftRow> TChangesPopup::RowDrift() const {
    const TStringGrid* grid = LiveGrid();
    if (grid == nullptr) return std::nullopt;
    const TInspectorSession& session = Session();
    TObject* owner = grid->Objects(1, row_);
    auto* component = dynamic_cast<TComponent*>(session.LiveChosen());
    if (component == nullptr || LiveRowObject(session, owner, prop_) == nullptr)
        return std::nullopt;
    const String path = PropertyPath(*component, owner, prop_);
    TComponent* root = session.LiveRoot();
    if (path.empty() || root == nullptr) return std::nullopt;
    for (TDriftRow& drift : ListDrift(root))
        if (drift.Kind == TDriftKind::Changed && drift.Component == component->Name() &&
            drift.Property == path)
            return drift;
    return std::nullopt;
}

// As the Changes window's Revert: the value read back into the grids, and a value that
// cannot be written reported.
void TChangesPopup::RevertRow() {
    const std::optional<TDriftRow> drift = RowDrift();
    if (!drift) return;
    const String reason = RevertDrift(Session(), Session().LiveRoot(), *drift);
    if (!reason.empty()) MessageDlg(reason, mtError, {mbOK}, 0);
}

void TChangesPopup::UndoWrite() {
    Session().Undo();
}

void TChangesPopup::RedoWrite() {
    Session().Redo();
}

void TChangesPopup::ShowChanges() {
    commands_->ShowChangesWindow();
}

void TChangesPopup::CopyRowValue() {
    if (TStringGrid* grid = LiveGrid()) Clipboard()->SetAsText(grid->Cells(1, row_));
}

VCL_PUBLISHED(TChangesPopup, "VesOrvex") {}

namespace {

// The grid that a right press at `at` on `control` is meant for, with `at` made the
// grid's: the grid itself, or sgProp for the in-place editor that covers one of its
// cells; nil for any other control.
TStringGrid* PressedGrid(TVeskOrvexForm& window, TControl& control, TPoint& at) {
    if (&control == window.sgProp || &control == window.sgEvt)
        return static_cast<TStringGrid*>(&control);
    if (&control != OpenEditor(window.Session().Controls())) return nullptr;
    at = window.sgProp->ScreenToClient(control.ClientToScreen(at));
    return window.sgProp;
}

}  // namespace

// The hook takes only right presses on body rows; everything else, the header row
// above all, goes on to the grids' own handlers. A press on the open in-place editor
// is a press on the cell it covers, as it is where no control covers the cell.
void AddChangesPopup(std::shared_ptr<TChangesCommands> commands) {
    TVeskOrvexForm& window = commands->Window();
    auto* popup = new TChangesPopup(std::move(commands));
    Application->AddMouseHook(
        &window, [&window, popup](TControl& control, TMouseButton button, TShiftState, TPoint at) {
            if (button != mbRight) return false;
            TStringGrid* grid = PressedGrid(window, control, at);
            if (grid == nullptr) return false;
            int col = 0;
            int row = 0;
            grid->MouseToCell(at.X, at.Y, col, row);
            if (row < 1 || col < 0) return false;
            const TObjectId identity = grid->ObjectId();
            grid->InputClick(at.X, at.Y);
            if (FindLiveObject(grid, identity) && grid->IsShowing() && CellPropInfo(*grid, 0, row))
                popup->PopupForRow(*grid, row, grid->ClientToScreen(at));
            return true;
        });
}

}  // namespace orvex
