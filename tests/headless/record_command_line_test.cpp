// --record FILE on the command line: taken out, and the recording starts into FILE.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "headless/script/record.h"
#include "support/param_names.h"

namespace vcl {
namespace {

// Runs RecordFromCommandLine over several argument lists and checks what it leaves in them and
// whether a recording and its file come into being. The test puts a real path in place of FILE,
// builds a writable argv from the strings, and reads argc and argv again after the call, which
// shortens both in place. A separate test covers a file that cannot be created.
struct TSwitchCase {
    const char* Name;
    std::vector<std::string> Arguments;  // "FILE" stands for the recording's file
    std::vector<std::string> Left;       // what the program keeps
    bool Records;
};

const TSwitchCase SwitchCases[] = {
    {"no switch", {"demo", "--qt"}, {"demo", "--qt"}, false},
    {"switch and file", {"demo", "--record", "FILE", "--qt"}, {"demo", "--qt"}, true},
    {"switch with equals", {"demo", "--qt", "--record=FILE"}, {"demo", "--qt"}, true},
    {"switch without a file", {"demo", "--record"}, {"demo"}, false},
    {"switch with an empty file", {"demo", "--record=", "--qt"}, {"demo", "--qt"}, false},
};

class RecordSwitch : public ::testing::TestWithParam<TSwitchCase> {};

TEST_P(RecordSwitch, IsTakenOutAndStartsTheRecording) {
    // The process number keeps test processes running side by side off each other's file. A
    // leftover is removed first, or the check that the file exists could succeed without a
    // recording.
    const std::string file =
        (std::filesystem::temp_directory_path() / ("record_switch_" + std::to_string(getpid())))
            .string();
    std::filesystem::remove(file);
    std::vector<std::string> arguments = GetParam().Arguments;
    // Replacing the last four characters serves both spellings: \"FILE\" alone, and
    // \"--record=FILE\", where the first nine characters stay.
    for (std::string& argument : arguments)
        if (argument.ends_with("FILE")) argument.replace(argument.size() - 4, 4, file);
    // The pointers lead into the strings of `arguments`, which must not be resized or reassigned
    // while argv is in use.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(arguments.size());

    const std::unique_ptr<TRecording> recording = RecordFromCommandLine(argc, argv.data());

    EXPECT_EQ(recording != nullptr, GetParam().Records);
    EXPECT_EQ(std::filesystem::exists(file), GetParam().Records);
    EXPECT_EQ(std::vector<std::string>(argv.begin(), argv.begin() + argc), GetParam().Left);
    // The closing null has to move down with the arguments: with \"--record FILE\" taken out of
    // four, argv[2] is null.
    EXPECT_EQ(argv[argc], nullptr);
    std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordSwitch, ::testing::ValuesIn(SwitchCases),
                         [](const auto& info) {
                             return testing::NameFromText(info.index, info.param.Name);
                         });

TEST(RecordFile, ThatCannotBeWrittenStartsNoRecording) {
    EXPECT_EQ(StartRecording("/nonexistent-folder/session.script"), nullptr);
}

}  // namespace
}  // namespace vcl
