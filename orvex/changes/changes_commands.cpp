/*
 * Makes the Changes window on demand and gives the keys and the pop-up menu one shared command
 * object, so that both reach the same window.
 */
#include "changes/changes_commands.h"

#include <memory>

#include "changes/changes_keys.h"
#include "changes/changes_popup.h"
#include "window/placement.h"

namespace orvex {

using namespace vcl;

TChangesForm& TChangesCommands::ShowChangesWindow() {
    // Looked up by pointer and id together, because the window may have been freed since.
    auto* window = static_cast<TChangesForm*>(FindLiveObject(changes_, changesId_));
    if (window == nullptr) {
        window = new TChangesForm(&window_, window_.Session());
        changes_ = window;
        changesId_ = window->ObjectId();
        PlaceBesideActiveForm(*window);
    }
    window->Fill();
    window->Show();
    window->BringToFront();
    return *window;
}

void AddChangesCommands(TVeskOrvexForm& window) {
    const auto commands = std::make_shared<TChangesCommands>(window);
    AddChangesKeys(commands);
    AddChangesPopup(commands);
}

}  // namespace orvex
