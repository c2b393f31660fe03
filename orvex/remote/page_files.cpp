// Finding the page's files by the paths of requests.
#include "remote/page_files.h"

namespace orvex::remote {

const TPageFile* FindPageFile(std::string_view path) {
    if (path == "/") path = "/index.html";
    for (const TPageFile& file : PageFiles())
        if (file.Path == path) return &file;
    return nullptr;
}

}  // namespace orvex::remote
