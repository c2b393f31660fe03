// Watching files: the contents last seen, compared when the back end or the program asks.
#include "vcl/file_watch.h"

#include <algorithm>

#include "file_text.h"
#include "vcl/widgetset.h"

namespace vcl {

namespace {

// An unreadable file gives no value, which differs from an empty text, so a file that appears or
// vanishes counts as a change.
std::optional<String> ContentsOf(const String& path) {
    String text, error;
    if (!ReadFileText(path, text, error)) return std::nullopt;
    return text;
}

}  // namespace

TFileWatch::TFileWatch(std::function<void(const String& path)> changed)
    : changed_(std::move(changed)) {
    if (HasWidgetSet())
        native_ = WidgetSet().CreateFileWatcher([this](const String& path) { CheckFile(path); });
}

TFileWatch::~TFileWatch() = default;

void TFileWatch::Add(const String& path) {
    if (std::find(paths_.begin(), paths_.end(), path) != paths_.end()) return;
    paths_.push_back(path);
    seen_.push_back(ContentsOf(path));
    if (native_) native_->Add(path);
}

void TFileWatch::Remove(const String& path) {
    auto it = std::find(paths_.begin(), paths_.end(), path);
    if (it == paths_.end()) return;
    // paths_ and seen_ run parallel by index; seen_ goes first, as erasing from paths_ invalidates
    // `it`.
    seen_.erase(seen_.begin() + (it - paths_.begin()));
    paths_.erase(it);
    if (native_) native_->Remove(path);
}

void TFileWatch::Check() {
    // Works on a copy, since changed_ may call Add or Remove.
    for (const String& path : std::vector<String>(paths_)) CheckFile(path);
}

void TFileWatch::CheckFile(const String& path) {
    auto it = std::find(paths_.begin(), paths_.end(), path);
    if (it == paths_.end()) return;
    std::optional<String>& seen = seen_[it - paths_.begin()];
    std::optional<String> now = ContentsOf(path);
    if (now == seen) return;
    // Stored before the callback, so a nested Check does not report the same contents again;
    // `seen` may dangle once changed_ has edited the list.
    seen = std::move(now);
    changed_(path);
}

}  // namespace vcl
