// The debugger window's commands for what changed, which its keys and its grids' pop-up
// menu share: the one Changes window, made on first use and owned by the debugger window
// so that it goes with it.
#pragma once

#include "changes/changes_form.h"
#include "window/veskorvex_form.h"

namespace orvex {

class TChangesCommands {
public:
    explicit TChangesCommands(TVeskOrvexForm& window) : window_(window) {}

    TVeskOrvexForm& Window() const { return window_; }
    TInspectorSession& Session() const { return window_.Session(); }

    // Brings up the Changes window, made on first use, filled afresh.
    TChangesForm& ShowChangesWindow();

private:
    TVeskOrvexForm& window_;
    // The Changes window, by identity: the application may free it like any form.
    TChangesForm* changes_ = nullptr;
    vcl::TObjectId changesId_ = 0;
};

// Makes Ctrl+Z, Ctrl+Y and Ctrl+Shift+C work while `window` is the active form, and right
// clicks on its property and event grids open its TChangesPopup, for as long as the
// window exists.
void AddChangesCommands(TVeskOrvexForm& window);

}  // namespace orvex
