// A session over the demo's forms.
#include "monkey_session.h"

#include <sstream>

#include "demo_data.h"
#include "headless/headless.h"
#include "headless/script.h"
#include "main_form.h"
#include "second_form.h"

namespace monkey {

using namespace vcl;

namespace {

// What a line fills again when it succeeds: a refresh from the menu as its command
// says, choosing a form the components list and the grids, choosing a component the
// grids.
TInvariants::TRefilled RefilledBy(const String& line) {
    const String refresh = "menu VeskOrvexForm Options/Refresh ";
    TInvariants::TRefilled refilled;
    refilled.Forms = line == refresh + "Forms";
    refilled.Components = refilled.Forms || line == refresh + "Components" ||
                          line.starts_with("choose VeskOrvexForm.cbForms ");
    refilled.Grids = refilled.Components || line == refresh + "Values" ||
                     line.starts_with("choose VeskOrvexForm.cbComps ");
    return refilled;
}

struct TRun {
    int ExitCode;
    String Output;
};

TRun RunLines(const String& lines) {
    std::istringstream in(lines);
    std::ostringstream out;
    const int code = RunScript(in, out);
    return {code, out.str()};
}

}  // namespace

TSession::TSession() {
    UseHeadlessWidgetSet();
    Application->Initialize();
    demo::TDemoData* demoData = nullptr;
    demo::TMainForm* mainForm = nullptr;
    demo::TSecondForm* secondForm = nullptr;
    Application->CreateForm(demoData);
    Application->CreateForm(mainForm);
    Application->CreateForm(secondForm);
    mainForm->Show();
}

std::optional<String> TSession::Run(const String& line) {
    const bool succeeded = RunLines(line).ExitCode == ScriptSucceeded;
    // A command that could not do its work may say why in a message box; only one that
    // did nothing silently must have filled the lists again.
    const bool reported = !RunLines("messages").Output.empty();
    return invariants_.Check(succeeded && !reported ? RefilledBy(line)
                                                    : TInvariants::TRefilled{});
}

}  // namespace monkey
