// A whole file read at once, in binary: the bytes as they are on disk.
#include "file_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace vcl {

bool ReadFileText(const String& path, String& text, String& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    if (file.bad()) {
        error = "the file could not be read";
        return false;
    }
    text = std::move(contents).str();
    return true;
}

}  // namespace vcl
