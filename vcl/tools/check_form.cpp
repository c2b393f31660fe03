// vcl-check-form [--embed SOURCE] FILE...: checks form files as the build embeds them.
// Each file that the form reader would refuse is reported as "FILE:LINE: what" on
// standard error, the way compilers report a line, and makes the exit status 1. With
// --embed, once every file passes, it writes SOURCE: a C++ source that registers each
// file's text as the form resource of the class its top object names, under the file's
// path as given and the working folder, which that path is relative to; that source is
// what vcl_add_form_resources compiles into the program, and a build without CMake can
// too.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

#include "embed_source.h"
#include "vcl/streaming.h"

namespace {

constexpr const char* Usage = "usage: vcl-check-form [--embed SOURCE] FILE...\n";

// The text of the form file and the class its top object names; false, with the reason
// on standard error, when it cannot be read or the reader would refuse it.
bool CheckFile(const char* path, TEmbeddedForm& form) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << path << ": cannot be read\n";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    form = {path, {}, text.str()};
    try {
        form.ClassName = vcl::CheckFormText(form.Text, path);
    } catch (const vcl::EReadError& error) {
        std::cerr << error.Message << '\n';
        return false;
    }
    return true;
}

bool Write(const char* path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    if (file) return true;
    std::cerr << path << ": cannot be written\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int first = 1;
    const char* embed = nullptr;
    if (argc > 1 && std::string_view(argv[1]) == "--embed") {
        if (argc < 3) {
            std::cerr << Usage;
            return 2;
        }
        embed = argv[2];
        first = 3;
    }
    if (first >= argc) {
        std::cerr << Usage;
        return 2;
    }
    std::vector<TEmbeddedForm> forms(argc - first);
    bool passed = true;
    for (int i = first; i < argc; ++i) passed = CheckFile(argv[i], forms[i - first]) && passed;
    if (embed == nullptr) return passed ? 0 : 1;
    // A source left from an earlier run would let the build go on with old texts.
    if (!passed) {
        std::remove(embed);
        return 1;
    }
    std::error_code noFolder;
    const std::string folder = std::filesystem::current_path(noFolder).string();
    return Write(embed, EmbedSource(forms, folder)) ? 0 : 1;
}
