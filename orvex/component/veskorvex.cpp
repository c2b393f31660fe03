/*
 * Creates the debugger window while the component itself is constructed in a running program, then
 * starts the window's timer and attaches its hooks and commands.
 */
#include "component/veskorvex.h"

#include "changes/changes_commands.h"
#include "component/debugger_window.h"
#include "component/front_shortcut.h"
#include "component/pick_click.h"
#include "vcl/forms.h"

namespace orvex {

using namespace vcl;

Boolean DebuggerCreated = false;
TVeskOrvexForm* VeskOrvexForm = nullptr;
const char* const NoticeTextValue = "Orvex (c) 2025-2026 Veskware";

namespace {

// Runs before the component base is built, so a refused debugger never reaches its
// owner's list.
TComponent* ClaimTheOnlyDebugger(TComponent* owner) {
    if (DebuggerCreated) throw Exception("Only one debugger, please!");
    // Set before anything is built and not cleared on destruction, so a second construction raises
    // even when the first debugger is gone.
    DebuggerCreated = true;
    return owner;
}

}  // namespace

TVeskOrvex::TVeskOrvex(TComponent* owner) : TComponent(ClaimTheOnlyDebugger(owner)) {
    NoticeText = NoticeTextValue;
    if (Designing()) return;
    VeskOrvexForm = new TVeskOrvexForm(Application);
    if (OnTopFlag) {
        VeskOrvexForm->SetFormStyle(fsStayOnTop);
        VeskOrvexForm->TopMost1->SetChecked(true);
    }
    VeskOrvexForm->Timer1->SetEnabled(true);
    AddFrontShortCut(*VeskOrvexForm);
    AddPickClick(*VeskOrvexForm);
    AddChangesCommands(*VeskOrvexForm);
}

VCL_PUBLISHED(TVeskOrvex, "VesOrvex") {
    property("OnTop", &TVeskOrvex::OnTopFlag).NoDefault();
    // Reads come from NoticeText and writes land in NoticeDiscard, so an assigned value leaves the
    // notice as it is.
    property("Copyright", &TVeskOrvex::NoticeText, &TVeskOrvex::NoticeDiscard);
}

}  // namespace orvex
