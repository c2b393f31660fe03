// A session over the demo's forms.
#include "monkey_session.h"

#include <sstream>

#include "demo_data.h"
#include "headless/headless.h"
#include "headless/script/script.h"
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

// True when the output of `messages` lists a message box or an exception.
bool ListsAReport(const String& output) {
    std::istringstream lines(output);
    for (String line; std::getline(lines, line);)
        if (line.starts_with("message ") || line.starts_with("exception ")) return true;
    return false;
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
    // `messages` lists what came since its script began, so it runs in the line's own.
    const TRun run = RunLines(line + "\nmessages\n");
    const bool succeeded = run.ExitCode == ScriptSucceeded;
    // A command that could not do its work may say why in a message box; only one that
    // did nothing silently must have filled the lists again.
    const bool reported = ListsAReport(run.Output);
    return invariants_.Check(succeeded && !reported ? RefilledBy(line) : TInvariants::TRefilled{});
}

}  // namespace monkey
