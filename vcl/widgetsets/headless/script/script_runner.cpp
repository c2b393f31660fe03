// The script runner: reads the lines, finds each command and reports the lines that fail.
#include <istream>

#include "script.h"
#include "script_commands.h"
#include "script_messages.h"
#include "script_modals.h"
#include "vcl/dispatch.h"

namespace vcl {

namespace {

using script::EScriptError;
using script::TScriptContext;

// Rounds of posted calls run after a command; a call that posts itself again at each
// round would otherwise keep the script from going on.
constexpr int MaxPostedRounds = 100;

// The headless widget set the program runs on, installed if it has chosen none; nil
// when it runs on another.
THeadlessWidgetSet* HeadlessWidgetSetInUse() {
    if (!HasWidgetSet()) return &UseHeadlessWidgetSet();
    return dynamic_cast<THeadlessWidgetSet*>(&WidgetSet());
}

// A byte order mark that an editor may write at the start of a UTF-8 file.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The line without its end-of-line characters and trailing blanks.
std::string_view Trimmed(std::string_view line) {
    const size_t end = line.find_last_not_of(" \t\r\n");
    return end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
}

// Runs the command; what the program's handlers raise goes where the message loop
// sends it.
void RunCommand(script::TCommandHandler command, script::TArguments& arguments,
                TScriptContext& context) {
    const TOperationScope operation;
    try {
        command(arguments, context);
    } catch (const EScriptError&) {
        throw;
    } catch (...) {
        Application->HandleException(Application);
    }
}

void SettlePostedCalls(THeadlessWidgetSet& headless) {
    for (int round = 0; round < MaxPostedRounds && headless.PendingCalls() > 0; ++round)
        headless.ProcessMessages();
}

// False, after reporting it, for a line that failed.
bool RunLine(TScriptContext& context, std::string_view line, int number) {
    script::TArguments arguments(Trimmed(line));
    const std::optional<String> name = arguments.TryNext();
    if (!name || name->front() == '#') return true;
    try {
        script::TCommandHandler command = script::FindCommand(*name);
        if (command == nullptr) throw EScriptError("unknown command '" + *name + "'");
        RunCommand(command, arguments, context);
    } catch (const EScriptError& error) {
        context.Out << "error: line " << number << ": " << error.Message << '\n';
        return false;
    }
    SettlePostedCalls(context.Headless);
    return true;
}

}  // namespace

TScriptRun RunScriptCounting(std::istream& in, std::ostream& out, const TScriptOptions& options) {
    THeadlessWidgetSet* headless = Application ? HeadlessWidgetSetInUse() : nullptr;
    if (headless == nullptr) {
        out << "error: scripts run on the headless widget set, and the program runs on "
            << (Application ? WidgetSet().Name() : String("no platform")) << '\n';
        return {ScriptNotRun, 0};
    }
    script::TMessageLog messages(*headless);
    script::TModalLog modals(*headless);
    THeadlessInput input(*headless);
    TScriptContext context{*headless, input, out, messages, modals};
    // What the program posted while it started runs first, as the message loop would.
    SettlePostedCalls(*headless);
    TScriptRun run;
    String line;
    int number = 1;
    for (; std::getline(in, line); ++number) {
        if (number == 1 && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
        if (RunLine(context, line, number)) continue;
        ++run.FailedLines;
        if (options.Strict) return {ScriptLineFailed, run.FailedLines};
    }
    if (in.bad()) {
        out << "error: line " << number << ": the script cannot be read any further\n";
        return {ScriptNotRun, run.FailedLines};
    }
    if (run.FailedLines > 0) run.ExitCode = ScriptLineFailed;
    return run;
}

int RunScript(std::istream& in, std::ostream& out, const TScriptOptions& options) {
    return RunScriptCounting(in, out, options).ExitCode;
}

}  // namespace vcl
