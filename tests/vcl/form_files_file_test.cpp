// Form files on disk: where a form resource's file is, its atomic replacement, and the
// save of a root that refuses a file changed since the program read it.
#include <sys/stat.h>

#include <cerrno>

#include "streaming_fixture.h"
#include "support/scratch_folder.h"
#include "vcl/form_files.h"
#include "vcl/stored_values.h"

namespace vcl::streaming_test {
namespace {

using vcl::testing::TScopedVariable;
using vcl::testing::TScratchFolder;

const char* const kFileName = "forms/stream.form";
// Used both as the registered resource and as the file's content, so the two start out equal. The
// Font.Name line is there because a stored string missing from the text would count as drift in
// the saves with AllDrift.
const char* const kText =
    "object Form: TStreamForm\n"
    "  Title = 'Form'\n"
    "  object Probe1: TStreamProbe\n"
    "    Count = 3\n"
    "    Font.Name = 'MS Sans Serif'\n"
    "  end\n"
    "end\n";

// A project whose source folder is a scratch folder: TStreamForm's form resource names
// its file there, and the file holds the resource's text.
class FormFileOnDiskTest : public StreamingTest {
protected:
    // The file and the registered text must match before a test starts, since a save refuses a
    // file that differs from the program's text.
    void SetUp() override {
        StreamingTest::SetUp();
        Sources.Write(kFileName, kText);
        RegisterFormResource("TStreamForm", kText, kFileName, Sources.Path().string());
    }
    // Unregistering has to work twice in a row: ARootFromNoFormResourceIsRefused has already
    // removed the class when this runs.
    void TearDown() override {
        UnregisterFormResource("TStreamForm");
        StreamingTest::TearDown();
    }

    String FilePath() const { return Sources.PathOf(kFileName); }
    TFormSaveOptions Listed(const String& component, const String& path) const {
        TFormSaveOptions options;
        options.Properties = {{component, path}};
        return options;
    }

    // Takes the variable out of play for the length of a test, so that a value in the caller's
    // environment cannot redirect FindFormFile away from Sources.
    TScopedVariable NoOverride{"ORVEX_SOURCE_DIR", nullptr};
    TScratchFolder Sources;
};

TEST_F(FormFileOnDiskTest, TheFileIsInTheSourceFolderTheRegistrationRecorded) {
    // The lookup ignores case, and ClassName comes back as it was asked for, not as it was
    // registered.
    const TFormFileLocation file = FindFormFile("tstreamform");
    EXPECT_EQ(file.ClassName, "tstreamform");
    EXPECT_EQ(file.FileName, kFileName);
    EXPECT_EQ(file.Path, FilePath());
    EXPECT_TRUE(file.Exists);
    EXPECT_EQ(MissingFormFileMessage(file), "");
}

TEST_F(FormFileOnDiskTest, OrvexSourceDirOverridesTheRecordedFolder) {
    TScratchFolder moved;
    TScopedVariable sourceDir("ORVEX_SOURCE_DIR", moved.Path().c_str());
    TFormFileLocation file = FindFormFile("TStreamForm");
    EXPECT_EQ(file.Path, moved.PathOf(kFileName));
    // The override decides the path alone: the file in Sources still exists, but there is no
    // falling back to it.
    EXPECT_FALSE(file.Exists);
    EXPECT_EQ(MissingFormFileMessage(file), "no form file at " + moved.PathOf(kFileName));
    moved.Write(kFileName, kText);
    EXPECT_TRUE(FindFormFile("TStreamForm").Exists);
}

TEST_F(FormFileOnDiskTest, AResourceWithoutAFileOrAFolderSaysWhatIsMissing) {
    // Registering the class again replaces the earlier registration, file name and folder
    // included.
    RegisterFormResource("TStreamForm", kText);
    EXPECT_EQ(MissingFormFileMessage(FindFormFile("TStreamForm")), "TStreamForm has no form file");
    RegisterFormResource("TStreamForm", kText, kFileName);
    const TFormFileLocation file = FindFormFile("TStreamForm");
    EXPECT_FALSE(file.Exists) << "a relative name is not looked for in the working folder";
    EXPECT_EQ(MissingFormFileMessage(file), String("no form file at ") + kFileName);
}

TEST_F(FormFileOnDiskTest, ARootKnowsTheClassOfItsFormResource) {
    TStreamForm* form = ReadForm(kText);
    EXPECT_EQ(FormResourceClassOf(form), "TStreamForm");
    EXPECT_EQ(FormResourceClassOf(form->Probe1), "");
}

TEST_F(FormFileOnDiskTest, SavingWritesTheFileAndMakesItTheProgramsText) {
    TStreamForm* form = ReadForm(kText);
    form->Probe1->SetCount(42);
    const TFormFileSave saved = SaveFormFile(form, Listed("Probe1", "Count"));
    const String expected =
        "object Form: TStreamForm\n"
        "  Title = 'Form'\n"
        "  object Probe1: TStreamProbe\n"
        "    Count = 42\n"
        "    Font.Name = 'MS Sans Serif'\n"
        "  end\n"
        "end\n";
    EXPECT_TRUE(saved.Written);
    EXPECT_EQ(saved.File.Path, FilePath());
    EXPECT_EQ(Sources.Read(kFileName), expected);
    // The registered text has to move along with the file. Otherwise the next save would compare
    // the new file with the old text and refuse it as changed on disk.
    EXPECT_EQ(*FindFormResource("TStreamForm"), expected);
    EXPECT_EQ(FindStoredValues(form)->Find("Probe1")->Find("Count")->Text, "42");
    TFormSaveOptions all;
    all.AllDrift = true;
    EXPECT_TRUE(SaveFormText(expected, form, all).Edits.empty()) << "the saved value is stored";
}

TEST_F(FormFileOnDiskTest, TheStoredValuesFollowEveryKindOfEdit) {
    TStreamForm* form = ReadForm(kText);
    // Zero is Count's default, so this edit removes the line, while Caption adds one and Probe2
    // adds a block: three kinds of edit in one save.
    form->Probe1->SetCount(0);
    form->Probe1->Caption = "Hi";
    auto* added = new TStreamProbe(form);
    added->SetName("Probe2");
    added->SetCount(5);
    TFormSaveOptions options;
    options.AllDrift = true;
    options.IncludeComponents = true;
    SaveFormFile(form, options);
    const TStoredValues* stored = FindStoredValues(form);
    EXPECT_EQ(stored->Find("Probe1")->Find("Count"), nullptr);
    EXPECT_EQ(stored->Find("Probe1")->Find("Caption")->Text, "'Hi'");
    ASSERT_NE(stored->Find("Probe2"), nullptr);
    EXPECT_EQ(stored->Find("Probe2")->Find("Count")->Text, "5");
    // A second save finds nothing to do only if the first one brought the stored values up to date
    // with what it wrote.
    EXPECT_TRUE(SaveFormFile(form, options).Save.Edits.empty());
    delete added;
    SaveFormFile(form, options);
    EXPECT_EQ(FindStoredValues(form)->Find("Probe2"), nullptr);
    EXPECT_EQ(Sources.Read(kFileName).find("Probe2"), std::string::npos);
}

TEST_F(FormFileOnDiskTest, NothingToWriteLeavesTheFileAlone) {
    TStreamForm* form = ReadForm(kText);
    struct stat before {};
    ASSERT_EQ(stat(FilePath().c_str(), &before), 0);
    const TFormFileSave saved = SaveFormFile(form, Listed("Probe1", "Count"));
    EXPECT_FALSE(saved.Written);
    struct stat after {};
    ASSERT_EQ(stat(FilePath().c_str(), &after), 0);
    // A replacement by rename gives the path another inode even when the text is the same, so
    // comparing contents would not notice a needless write.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
}

TEST_F(FormFileOnDiskTest, AFileChangedOnDiskSinceTheProgramReadItIsRefused) {
    TStreamForm* form = ReadForm(kText);
    form->Probe1->SetCount(42);
    // The edit on disk touches Title, not the Count line being saved; the whole file is refused
    // all the same.
    const String edited = Replaced(kText, "Title = 'Form'", "Title = 'Edited elsewhere'");
    Sources.Write(kFileName, edited);
    try {
        SaveFormFile(form, Listed("Probe1", "Count"));
        FAIL() << "saved over a file changed on disk";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message,
                  FilePath() + " changed on disk since the program read it: reload it first");
    }
    EXPECT_EQ(Sources.Read(kFileName), edited);
    EXPECT_EQ(FindStoredValues(form)->Find("Probe1")->Find("Count")->Text, "3");
}

TEST_F(FormFileOnDiskTest, WithoutTheFileTheSaveNamesThePathItLookedFor) {
    TStreamForm* form = ReadForm(kText);
    form->Probe1->SetCount(42);
    std::filesystem::remove(FilePath());
    try {
        SaveFormFile(form, Listed("Probe1", "Count"));
        FAIL() << "saved without a file";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message, "no form file at " + FilePath());
    }
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

TEST_F(FormFileOnDiskTest, ARootFromNoFormResourceIsRefused) {
    // Done before the root is read, so that the root comes from text with no registration behind
    // it. The empty options below show that the refusal does not depend on a listed property.
    UnregisterFormResource("TStreamForm");
    TStreamForm* form = ReadForm(kText);
    EXPECT_THROW(SaveFormFile(form, {}), EWriteError);
}

// Fails as the system call does, with -1 and errno. EXDEV is the error of a rename across file
// systems, and the expected message is built from the same code.
int FailingRename(const char*, const char*) {
    errno = EXDEV;
    return -1;
}

// The rename that puts the new text in place fails: the old file is whole, no temporary
// file is left, and the program's text and stored values are still the old ones.
TEST_F(FormFileOnDiskTest, AFailedRenameLeavesTheOldFileWhole) {
    TStreamForm* form = ReadForm(kText);
    form->Probe1->SetCount(42);
    // SetRenameCall returns the call that was in use. It is kept to be put back below, as later
    // tests in the process would otherwise get the failing one.
    const detail::TRenameCall saved = detail::SetRenameCall(&FailingRename);
    try {
        SaveFormFile(form, Listed("Probe1", "Count"));
        // ADD_FAILURE goes on where FAIL would return from the test, which would skip putting the
        // rename call back.
        ADD_FAILURE() << "the save did not fail";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message, "cannot write " + FilePath() + ": " + std::strerror(EXDEV));
    }
    detail::SetRenameCall(saved);
    EXPECT_EQ(Sources.Read(kFileName), kText);
    // The form file alone makes one entry; a second would be a temporary file written beside it.
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(Sources.Path() / "forms"))
        ++files;
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
    EXPECT_EQ(*FindFormResource("TStreamForm"), kText);
    EXPECT_EQ(FindStoredValues(form)->Find("Probe1")->Find("Count")->Text, "3");
}

TEST(ReplaceFileText, KeepsTheModeOfTheFile) {
    TScratchFolder folder;
    const std::string path = folder.Write("mode.form", "old");
    // The new text arrives in another file that takes the old one's place, so the mode has to be
    // carried over explicitly.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    ReplaceFileText(path, "new");
    EXPECT_EQ(folder.Read("mode.form"), "new");
    struct stat replaced {};
    ASSERT_EQ(stat(path.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0640u);
}

TEST(ReplaceFileText, ReplacesTheFileBehindASymbolicLink) {
    TScratchFolder folder;
    const std::string target = folder.Write("real/form.dfm", "old");
    const std::string link = folder.PathOf("form.dfm");
    std::filesystem::create_symlink(target, link);
    // Renaming onto the link's own path would put a plain file where the link was and leave the
    // target old, so the link has to be followed first.
    ReplaceFileText(link, "new");
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(folder.Read("real/form.dfm"), "new");
}

TEST(ReplaceFileText, AFolderThatTakesNoFileIsReported) {
    TScratchFolder folder;
    const std::string missing = folder.PathOf("no/such/folder/form.dfm");
    try {
        ReplaceFileText(missing, "new");
        FAIL() << "wrote into a folder that is not there";
    } catch (const EWriteError& error) {
        EXPECT_EQ(error.Message, "cannot write " + missing + ": " + std::strerror(ENOENT));
    }
}

}  // namespace
}  // namespace vcl::streaming_test
