// The script options of a program's command line.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "script.h"

namespace vcl {

namespace {

// Picks the script options out of a program's arguments and runs the script they name.
// ReadCommandLine gathers them into one request, skipping arguments it does not know, and both
// public functions rely on it, so they agree on what counts as asking. File points into argv's own
// text, without a copy.
struct TScriptRequest {
    bool Asked = false;
    std::optional<std::string_view> File;
    TScriptOptions Options;
};

TScriptRequest ReadCommandLine(int argc, char** argv) {
    constexpr std::string_view scriptEquals = "--script=";
    TScriptRequest request;
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--strict") {
            request.Options.Strict = true;
        } else if (argument == "--script") {
            request.Asked = true;
            // The word after --script is taken as the file name whatever it looks like, and ++i
            // keeps it from being read as an option.
            if (i + 1 < argc && argv[i + 1] != nullptr) request.File = argv[++i];
        } else if (argument.starts_with(scriptEquals)) {
            request.Asked = true;
            request.File = argument.substr(scriptEquals.size());
        }
    }
    // An empty name, as in "--script=", counts as none, while Asked stays true, so the caller
    // reports the missing name.
    if (request.File && request.File->empty()) request.File.reset();
    return request;
}

}  // namespace

std::optional<int> RunScriptFromCommandLine(int argc, char** argv, std::ostream& out) {
    const TScriptRequest request = ReadCommandLine(argc, argv);
    if (!request.Asked) return std::nullopt;
    if (!request.File) {
        out << "error: --script needs a file name, or - for standard input\n";
        return ScriptNotRun;
    }
    if (*request.File == "-") return RunScript(std::cin, out, request.Options);
    const std::string name(*request.File);
    std::error_code ignored;
    // With an error code the check does not throw; a path it cannot examine goes on to the open
    // below.
    if (std::filesystem::is_directory(name, ignored)) {
        out << "error: the script '" << name << "' is a folder\n";
        return ScriptNotRun;
    }
    std::ifstream file{name};
    if (!file) {
        out << "error: cannot open the script '" << name << "'\n";
        return ScriptNotRun;
    }
    return RunScript(file, out, request.Options);
}

bool AsksForScript(int argc, char** argv) {
    return ReadCommandLine(argc, argv).Asked;
}

}  // namespace vcl
