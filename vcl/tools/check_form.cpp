// vcl-check-form FILE...: checks form files as the build embeds them. Each file that the
// form reader would refuse is reported as "FILE:LINE: what" on standard error, the way
// compilers report a line, and makes the exit status 1.
#include <fstream>
#include <iostream>
#include <sstream>

#include "vcl/streaming.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: vcl-check-form FILE...\n";
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::cerr << argv[i] << ": cannot be read\n";
            status = 1;
            continue;
        }
        std::ostringstream text;
        text << file.rdbuf();
        try {
            vcl::CheckFormText(text.str(), argv[i]);
        } catch (const vcl::EReadError& error) {
            std::cerr << error.Message << '\n';
            status = 1;
        }
    }
    return status;
}
