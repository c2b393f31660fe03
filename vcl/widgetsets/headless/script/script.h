// The script runner: a line-based command language over the headless widget set, so
// that what a user does with a program can be written down and replayed.
//
//   # a comment
//   click MainForm.Button1
//   focus MainForm.Edit1
//   type hello
//   key enter
//   wait 2000
//   print MainForm.Edit1.Text
//
// Each line is one command; what `print`, `messages` and `echo` write and a report of
// each failing line go to the output, as plain text. docs/scripting.md describes the
// commands and the output.
//
// RunApplication (app/app.h) runs the script a program's command line names. A program
// with a main of its own creates and shows its forms, then hands its command line over:
//
//   if (std::optional<int> code = RunScriptFromCommandLine(argc, argv, std::cout))
//       return *code;
//   Application->Run();
#pragma once

#include <iosfwd>
#include <optional>

namespace vcl {

struct TScriptOptions {
    // Stop at the first line that fails, instead of reporting it and going on.
    bool Strict = false;
};

// The exit codes of a script run.
constexpr int ScriptSucceeded = 0;
constexpr int ScriptLineFailed = 1;  // at least one line failed
constexpr int ScriptNotRun = 2;      // the script could not be read, or the program cannot run one

// Runs the script read from `in` over the program's forms on the headless widget set
// (installed if the program has chosen no widget set yet), writing its output to `out`.
// A UTF-8 byte order mark before the first line is no part of it. A read that fails
// ends the run with a report naming the line it could not read, and ScriptNotRun.
// Exceptions that the program's handlers raise go to Application->HandleException, as
// they do in the message loop. After each command the calls it posted are run, so the
// next command finds the program idle. Returns ScriptNotRun when the program runs on
// another widget set.
int RunScript(std::istream& in, std::ostream& out, const TScriptOptions& options = {});

// What a run of RunScriptCounting did: RunScript's exit code and how many lines failed.
struct TScriptRun {
    int ExitCode = ScriptSucceeded;
    int FailedLines = 0;
};
TScriptRun RunScriptCounting(std::istream& in, std::ostream& out,
                             const TScriptOptions& options = {});

// Runs the script that the command line names: `--script FILE`, or `--script -` for
// standard input, with `--strict` anywhere; the program's other arguments are left
// alone. Nothing when the command line asks for no script, else the exit code of the
// run (ScriptNotRun, with a message on `out`, for a folder, a file that cannot be opened
// or read, or a `--script` without a file name).
std::optional<int> RunScriptFromCommandLine(int argc, char** argv, std::ostream& out);

// Whether the command line asks for a script (`--script`, with a file name or not).
bool AsksForScript(int argc, char** argv);

}  // namespace vcl
