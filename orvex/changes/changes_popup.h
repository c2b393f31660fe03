// The pop-up menu of the debugger window's property and event grids. A right click on
// a row below the header first selects the cell as a left click does, then opens the
// menu over it: revert the row's property to what the form file stored, undo, redo,
// the Changes window, and copying the value text. The header row keeps what every
// button does there.
#pragma once

#include <memory>
#include <optional>

#include "changes/changes_commands.h"
#include "changes/drift.h"
#include "vcl/grids.h"
#include "vcl/menus.h"

namespace orvex {

class TChangesPopup : public vcl::TPopupMenu {
    VCL_CLASS(TChangesPopup, vcl::TPopupMenu)
public:
    // Owned by the commands' window, whose grids it serves; its commands are items it
    // owns.
    explicit TChangesPopup(std::shared_ptr<TChangesCommands> commands);

    // The commands, in their order in the menu.
    vcl::TMenuItem* Revert;
    vcl::TMenuItem* Undo;
    vcl::TMenuItem* Redo;
    vcl::TMenuItem* Changes;
    vcl::TMenuItem* CopyValue;

    // Opens the menu at `at` (screen coordinates) for `row` of `grid`, with each command
    // enabled only where it can act.
    void PopupForRow(vcl::TStringGrid& grid, int row, vcl::TPoint at);

private:
    TInspectorSession& Session() const { return commands_->Session(); }
    vcl::TMenuItem* AddCommand(const vcl::String& caption, void (TChangesPopup::*run)());
    // The drift row of the property that the row shows, when its live value differs
    // from what was stored; nullopt otherwise, or when the row shows something else by
    // now.
    std::optional<TDriftRow> RowDrift() const;
    // The grid, while it still shows the property on the row for the component chosen
    // when the menu opened.
    vcl::TStringGrid* LiveGrid() const;

    void RevertRow();
    void UndoWrite();
    void RedoWrite();
    void ShowChanges();
    void CopyRowValue();

    std::shared_ptr<TChangesCommands> commands_;
    vcl::TStringGrid* grid_ = nullptr;
    vcl::TObjectId gridId_ = 0;
    int row_ = 0;
    vcl::PPropInfo prop_ = nullptr;
    vcl::TObject* chosen_ = nullptr;  // the component chosen then, by identity
    vcl::TObjectId chosenId_ = 0;
};

// Makes right clicks on the property and event grids of the commands' window open a
// TChangesPopup, for as long as the window exists.
void AddChangesPopup(std::shared_ptr<TChangesCommands> commands);

}  // namespace orvex
