// Writing a form file: the atomic replacement of a file, and the save of a root.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "file_text.h"
#include "form_files_internal.h"
#include "vcl/streaming.h"

namespace vcl {

namespace {

// Shared by the whole process. SetRenameCall swaps it and returns the previous function, so that a
// caller can put it back.
detail::TRenameCall renameCall = &std::rename;

[[noreturn]] void FailWrite(const String& path, int error) {
    throw EWriteError("cannot write " + path + ": " + std::strerror(error));
}

// The file that `path` names, through symbolic links: replacing the link itself would
// cut it off from the file it shares.
String FileBehind(const String& path) {
    // Resolving fails when the file does not exist yet; the path is then used as given.
    std::error_code error;
    std::filesystem::path resolved = std::filesystem::canonical(path, error);
    return error ? path : resolved.string();
}

bool WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the loop goes on with the
        // other 6. A signal just repeats the call, and a result of zero ends the loop as a
        // failure.
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

detail::TRenameCall detail::SetRenameCall(TRenameCall call) {
    return std::exchange(renameCall, call);
}

// Writes a temporary file beside the target and renames it over it, so readers find either the old
// text or the new, never a part. The same folder keeps both names on one file system, which rename
// needs.
void ReplaceFileText(const String& path, std::string_view text) {
    const String target = FileBehind(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    const std::filesystem::path file(target);
    String temporary = (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
    // Fills in the X characters in place, so `temporary` then holds the real name for the rename
    // and the cleanup.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) FailWrite(path, errno);
    // mkstemp creates a file that only its owner can use, so the old permission bits are put back,
    // or 0644 for a new file.
    const mode_t mode = existed ? old.st_mode & 07777 : 0644;
    // Syncing before the rename keeps a crash from leaving the target's name on text that never
    // reached the disk.
    const bool written = WriteAll(fd, text) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    const int writeError = errno;
    // Close comes first in the test so that the descriptor is released even after a failed write.
    // It may change errno, hence the copy taken before.
    if (::close(fd) != 0 || !written) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        FailWrite(path, error);
    }
    if (renameCall(temporary.c_str(), target.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        FailWrite(path, error);
    }
}

TFormFileSave SaveFormFile(TComponent* root, const TFormSaveOptions& options) {
    const String className = FormResourceClassOf(root);
    if (className.empty()) throw EWriteError(root->Name() + " was read from no form resource");
    TFormFileSave result{FindFormFile(className), {}, false};
    const TFormFileLocation& file = result.File;
    if (!file.Exists) throw EWriteError(MissingFormFileMessage(file));
    const String programText = *FindFormResource(className);
    String onDisk, error;
    if (!ReadFileText(file.Path, onDisk, error))
        throw EWriteError("cannot read " + file.Path + ": " + error);
    // The edits are worked out against the program's text, so saving over a different file would
    // lose what was changed there.
    if (onDisk != programText)
        throw EWriteError(file.Path +
                          " changed on disk since the program read it: reload it first");
    result.Save = SaveFormText(programText, root, options);
    // Without edits the file is left untouched and Written stays false.
    if (result.Save.Edits.empty()) return result;
    ReplaceFileText(file.Path, result.Save.Text);
    result.Written = true;
    // Runs after the file is replaced: if that throws, the stored values and the registered text
    // still match the old file. Registering the new text lets the next save pass the comparison
    // with the disk.
    form_files::FollowEdits(root, result.Save.Edits, true);
    RegisterFormResource(className, result.Save.Text, file.FileName,
                         FormResourceSourceFolder(className));
    return result;
}

}  // namespace vcl
