// Where the form files of form resources are on disk.
#include <cstdlib>
#include <filesystem>

#include "vcl/form_files.h"
#include "vcl/streaming.h"

namespace vcl {

String FormSourceFolder(std::string_view className) {
    const char* folder = std::getenv("ORVEX_SOURCE_DIR");
    // A variable set to an empty text counts as unset.
    if (folder != nullptr && *folder != '\0') return folder;
    return FormResourceSourceFolder(className);
}

TFormFileLocation FindFormFile(std::string_view className) {
    TFormFileLocation location{String(className), FormResourceFileName(className), {}, false};
    if (location.FileName.empty()) return location;
    const String folder = FormSourceFolder(className);
    location.Path =
        folder.empty()
            ? location.FileName
            : (std::filesystem::path(folder) / location.FileName).lexically_normal().string();
    std::error_code error;
    // Without a folder, Path is the bare file name and Exists stays false, so the working
    // directory is not searched. The error_code overload returns false where the other one would
    // throw.
    location.Exists = !folder.empty() && std::filesystem::is_regular_file(location.Path, error);
    return location;
}

String MissingFormFileMessage(const TFormFileLocation& location) {
    if (location.Exists) return {};
    if (location.Path.empty()) return location.ClassName + " has no form file";
    return "no form file at " + location.Path;
}

String FormResourceClassOf(const TComponent* root) {
    // Goes from the root's own class upwards, so the most derived class with a resource wins; the
    // result is empty when none has one.
    for (TClass cls = root->ClassType(); cls; cls = cls->ClassParent())
        if (FindFormResource(cls->ClassName())) return cls->ClassName();
    return {};
}

}  // namespace vcl
