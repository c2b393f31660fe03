// Watching files: being told when a file changes on disk, such as a form file edited in
// another program while this one runs.
//
//   TFileWatch watch([](const String& path) { ... reload it ... });
//   watch.Add(FindFormFile("TMainForm").Path);
//   watch.Check();  // any back end: looks at every watched file now
//
// A watch remembers the contents of each file as it last saw them, and tells of a file
// only when they differ (a file that is gone, or cannot be read, has none): a write of
// the same bytes, or a file put back as it was, is no change. On a back end that tells
// of file changes by itself (Qt, through its file watcher) the watch looks at a file as
// soon as it is told and calls `changed` from the message loop; on the headless one it
// looks only when Check is called, so a program or a test decides when.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "vcl/system.h"

namespace vcl {

class TFileWatcher;

class TFileWatch {
public:
    // `changed` must not free the watch.
    explicit TFileWatch(std::function<void(const String& path)> changed);
    ~TFileWatch();
    TFileWatch(const TFileWatch&) = delete;
    TFileWatch& operator=(const TFileWatch&) = delete;

    // Watches `path` from its contents now; a path watched already keeps what was seen.
    void Add(const String& path);
    void Remove(const String& path);
    const std::vector<String>& Paths() const { return paths_; }

    // Looks at every watched file, in the order they were added, and calls `changed`
    // for each whose contents differ from the ones last seen.
    void Check();
    // True when the widget set tells of changes by itself; else only Check finds them.
    bool Live() const { return native_ != nullptr; }

private:
    void CheckFile(const String& path);

    std::function<void(const String&)> changed_;
    std::vector<String> paths_;
    std::vector<std::optional<String>> seen_;  // beside paths_: the contents, none when unread
    std::unique_ptr<TFileWatcher> native_;
};

}  // namespace vcl
