// Watching files through Qt's file watcher. Editors and the platform's own saves often
// replace a file by renaming another over it, which ends the watch over the old file: so
// the folder of each file is watched too, and a file that comes back there is watched
// again. A change is told once the files have been quiet for a moment, so that a file
// being written is read when it is whole.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <map>
#include <set>

#include "qt_widgetset.h"

namespace vcl {

namespace {

constexpr int QuietMilliseconds = 100;

class TQtFileWatcher : public TFileWatcher {
public:
    TQtFileWatcher(std::function<void(const std::function<void()>&)> runEvent,
                   std::function<void(const String&)> changed)
        : runEvent_(std::move(runEvent)), changed_(std::move(changed)) {
        quiet_->setSingleShot(true);
        quiet_->setInterval(QuietMilliseconds);
        QObject::connect(watcher_.get(), &QFileSystemWatcher::fileChanged, watcher_.get(),
                         [this](const QString& path) { Touched(path); });
        QObject::connect(watcher_.get(), &QFileSystemWatcher::directoryChanged, watcher_.get(),
                         [this](const QString& folder) { FolderTouched(folder); });
        QObject::connect(quiet_.get(), &QTimer::timeout, quiet_.get(), [this] { Tell(); });
    }

    // Qt's objects go with Qt: once the application object is gone they stay.
    ~TQtFileWatcher() override {
        if (QCoreApplication::instance() != nullptr) return;
        (void)watcher_.release();
        (void)quiet_.release();
    }

    void Add(const String& path) override {
        const QString file = QFile::decodeName(path.c_str());
        if (!files_.insert(file).second) return;
        const QString folder = FolderOf(file);
        if (folders_[folder]++ == 0) watcher_->addPath(folder);
        if (QFileInfo::exists(file)) watcher_->addPath(file);
    }

    void Remove(const String& path) override {
        const QString file = QFile::decodeName(path.c_str());
        if (files_.erase(file) == 0) return;
        watcher_->removePath(file);
        pending_.erase(file);
        const QString folder = FolderOf(file);
        if (--folders_[folder] == 0) {
            folders_.erase(folder);
            watcher_->removePath(folder);
        }
    }

private:
    static QString FolderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

    void Touched(const QString& file) {
        if (!files_.count(file)) return;
        // A file replaced by another is no longer watched by Qt.
        if (!watcher_->files().contains(file) && QFileInfo::exists(file)) watcher_->addPath(file);
        pending_.insert(file);
        quiet_->start();
    }

    void FolderTouched(const QString& folder) {
        for (const QString& file : files_)
            if (FolderOf(file) == folder && !watcher_->files().contains(file) &&
                QFileInfo::exists(file))
                Touched(file);
    }

    void Tell() {
        for (const QString& file : std::exchange(pending_, {})) {
            const String path = QFile::encodeName(file).toStdString();
            runEvent_([this, path] { changed_(path); });
        }
    }

    std::function<void(const std::function<void()>&)> runEvent_;
    std::function<void(const String&)> changed_;
    std::unique_ptr<QFileSystemWatcher> watcher_ = std::make_unique<QFileSystemWatcher>();
    std::unique_ptr<QTimer> quiet_ = std::make_unique<QTimer>();
    std::set<QString> files_;
    std::map<QString, int> folders_;  // how many watched files each folder holds
    std::set<QString> pending_;       // touched since the last time they were told
};

}  // namespace

std::unique_ptr<TFileWatcher> TQtWidgetSet::CreateFileWatcher(
    std::function<void(const String& path)> changed) {
    if (released_) return nullptr;
    return std::make_unique<TQtFileWatcher>(
        [this](const std::function<void()>& event) { RunEvent(event); }, std::move(changed));
}

}  // namespace vcl
