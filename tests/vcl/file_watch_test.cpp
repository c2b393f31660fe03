// Watching files without a back end that tells of changes: Check compares each file with
// the contents last seen.
#include <gtest/gtest.h>

#include "support/scratch_folder.h"
#include "vcl/file_watch.h"
#include "vcl/form_files.h"

namespace vcl {
namespace {

using vcl::testing::TScratchFolder;

class FileWatchTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    std::vector<String> Told;
    // Declared after Told, which its callback appends to, so the watch is destroyed first and
    // cannot call into a vector that is gone.
    TFileWatch Watch{[this](const String& path) { Told.push_back(path); }};
};

TEST_F(FileWatchTest, TellsOfAChangeOnlyWhenChecked) {
    const std::string path = Folder.Write("a.dfm", "one");
    Watch.Add(path);
    // Without a back end the watch is not live, so the write below stays unnoticed until Check
    // compares contents.
    EXPECT_FALSE(Watch.Live());
    Folder.Write("a.dfm", "two");
    EXPECT_TRUE(Told.empty());
    Watch.Check();
    EXPECT_EQ(Told, std::vector<String>{path});
    Watch.Check();
    EXPECT_EQ(Told.size(), 1u) << "a change is told once";
}

TEST_F(FileWatchTest, TheSameBytesWrittenAgainAreNoChange) {
    const std::string path = Folder.Write("a.dfm", "one");
    Watch.Add(path);
    Folder.Write("a.dfm", "one");
    // Writes the same bytes a second way, through the replacing call, so neither way may count as
    // a change.
    ReplaceFileText(path, "one");
    Watch.Check();
    EXPECT_TRUE(Told.empty());
}

TEST_F(FileWatchTest, AReplacedRemovedAndRecreatedFileIsFollowed) {
    const std::string path = Folder.Write("a.dfm", "one");
    const std::string other = Folder.Write("b.dfm", "other");
    Watch.Add(path);
    Watch.Add(other);
    ReplaceFileText(path, "two");
    Watch.Check();
    std::filesystem::remove(path);
    Watch.Check();
    Folder.Write("a.dfm", "three");
    Watch.Check();
    // One telling for each Check: the replacement, the removal and the new file. The untouched
    // b.dfm is not told at all.
    EXPECT_EQ(Told, (std::vector<String>{path, path, path}));
}

TEST_F(FileWatchTest, AFileNoLongerWatchedIsNotTold) {
    const std::string path = Folder.Write("a.dfm", "one");
    Watch.Add(path);
    // Adding a path twice keeps one entry, so the single Remove below is enough to end the
    // watching.
    Watch.Add(path);
    EXPECT_EQ(Watch.Paths().size(), 1u);
    Watch.Remove(path);
    Folder.Write("a.dfm", "two");
    Watch.Check();
    EXPECT_TRUE(Told.empty());
    EXPECT_TRUE(Watch.Paths().empty());
}

}  // namespace
}  // namespace vcl
