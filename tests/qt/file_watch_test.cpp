// Qt's file watcher behind TFileWatch: a change on disk is told from the message loop,
// also after the file was replaced by a rename, as editors and the platform's saves do.
#include <QElapsedTimer>

#include "qt_fixture.h"
#include "support/scratch_folder.h"
#include "vcl/file_watch.h"
#include "vcl/form_files.h"

namespace vcl::testing {
namespace {

class QtFileWatchTest : public QtTest {
protected:
    // Runs the message loop until `count` changes were told, or five seconds passed.
    bool WaitForTold(size_t count) {
        QElapsedTimer clock;
        clock.start();
        while (Told.size() < count && clock.elapsed() < 5000) QTest::qWait(10);
        return Told.size() >= count;
    }

    TScratchFolder Folder;
    std::vector<String> Told;
    TFileWatch Watch{[this](const String& path) { Told.push_back(path); }};
};

TEST_F(QtFileWatchTest, AChangeOnDiskIsToldWithoutAsking) {
    const std::string path = Folder.Write("main.dfm", "one");
    Watch.Add(path);
    EXPECT_TRUE(Watch.Live());
    Folder.Write("main.dfm", "two");
    ASSERT_TRUE(WaitForTold(1));
    EXPECT_EQ(Told, std::vector<String>{path});
}

TEST_F(QtFileWatchTest, AFileReplacedByARenameIsStillWatched) {
    const std::string path = Folder.Write("main.dfm", "one");
    Watch.Add(path);
    ReplaceFileText(path, "two");
    ASSERT_TRUE(WaitForTold(1));
    ReplaceFileText(path, "three");
    ASSERT_TRUE(WaitForTold(2));
    Folder.Write("main.dfm", "four");
    ASSERT_TRUE(WaitForTold(3));
    EXPECT_EQ(Told, (std::vector<String>{path, path, path}));
}

TEST_F(QtFileWatchTest, AFileNoLongerWatchedIsNotTold) {
    const std::string path = Folder.Write("main.dfm", "one");
    const std::string other = Folder.Write("other.dfm", "one");
    Watch.Add(path);
    Watch.Add(other);
    Watch.Remove(path);
    Folder.Write("main.dfm", "two");
    Folder.Write("other.dfm", "two");
    ASSERT_TRUE(WaitForTold(1));
    QTest::qWait(300);
    EXPECT_EQ(Told, std::vector<String>{other});
}

}  // namespace
}  // namespace vcl::testing
