// The web page's files, built into the library: the service serves these and nothing
// else outside its API, so no path of a request ever reaches the file system.
#pragma once

#include <string_view>
#include <vector>

namespace orvex::remote {

struct TPageFile {
    std::string_view Path;  // "/index.html"
    std::string_view ContentType;
    std::string_view Bytes;
};

const std::vector<TPageFile>& PageFiles();

// The file a request's path names ("/" is "/index.html"); nil for any other path.
const TPageFile* FindPageFile(std::string_view path);

}  // namespace orvex::remote
