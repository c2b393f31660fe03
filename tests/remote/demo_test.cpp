// The demo program with the service: it listens where ORVEX_LISTEN or --listen says,
// answers a script as --script does, and ends on POST /api/quit and on SIGTERM.
#ifdef ORVEX_DEMO_FILE

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <thread>

// POSIX leaves the declaration of environ to the program that uses it; DemoProcess copies from it
// to build the environment of the demo.
extern char** environ;

namespace orvex::remote {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Copies the stream buffer whole, so spaces and line ends stay as they are. A file that cannot be
// opened gives an empty string, not an error.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A folder of its own for a test, gone with it.
class TempFolder {
public:
    // The process id keeps test programs that run at the same time apart, and the counter keeps
    // the folders of one program apart: the first ends in "-1", the second in "-2".
    TempFolder()
        : path_(fs::temp_directory_path() /
                ("orvex-remote-" + std::to_string(getpid()) + "-" + std::to_string(++made_))) {
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    // A plain int shared by all folders of the program, so they are to be made on one thread.
    static inline int made_ = 0;
    fs::path path_;
};

// The demo run with `arguments` and the environment's `additions` (no other ORVEX_
// setting), its standard output and error into files of a folder of its own.
class DemoProcess {
public:
    // Builds the two null-terminated pointer arrays that posix_spawn takes. They point into
    // `arguments` and `environment`, which have to live until the call returns; the child then has
    // its own copy.
    DemoProcess(const std::vector<std::string>& arguments,
                const std::vector<std::string>& additions) {
        std::vector<std::string> environment(additions);
        // An ORVEX_ setting of the shell that runs the tests would change what the demo does, so
        // those entries are left out and only `additions` can bring one in.
        for (char** entry = environ; *entry; ++entry)
            if (!std::string_view(*entry).starts_with("ORVEX_")) environment.emplace_back(*entry);
        std::vector<char*> argv{const_cast<char*>(ORVEX_DEMO_FILE)};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        // The pointers are taken only once `environment` is complete: a later emplace_back could
        // move the strings and leave them dangling.
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Files rather than pipes take the output: nobody has to read while the demo runs, and it
        // cannot block on a full pipe.
        posix_spawn_file_actions_addopen(&actions, 1, (folder_.Path() / "out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, (folder_.Path() / "err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, ORVEX_DEMO_FILE, &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~DemoProcess() {
        // Wait sets pid_ to -1 once it has collected the child, and kill with -1 would signal
        // every process the user may signal, hence the check. The waitpid after the kill leaves no
        // zombie, and folder_ is removed only after this body, when the child no longer writes
        // there.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    // The exit status, once the program has ended by itself within 30 s; -1 if not.
    int Wait() {
        // Polls with WNOHANG every 10 ms, because a blocking waitpid has no time limit and a demo
        // that hangs would hang the test with it.
        for (auto until = std::chrono::steady_clock::now() + 30s;
             std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // The system may give a collected id to another process, so the destructor must
                // not signal it any more.
                pid_ = -1;
                // Death by a signal is told as shells tell it, 128 plus its number: an unhandled
                // SIGTERM (15) gives 143 and cannot pass for an exit with 0.
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(10ms);
        }
        return -1;
    }

    // Read afresh at each call, so it also gives what a demo that is still running has written so
    // far.
    std::string Output() const { return Read(folder_.Path() / "out"); }
    std::string Errors() const { return Read(folder_.Path() / "err"); }
    pid_t Pid() const { return pid_; }

private:
    TempFolder folder_;
    pid_t pid_ = -1;
};

// The "ADDRESS:PORT TOKEN" line of the file, once it is there (at most 30 s).
std::string WaitForLine(const fs::path& file) {
    for (auto until = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < until;) {
        if (fs::exists(file)) return Read(file);
        std::this_thread::sleep_for(10ms);
    }
    // The empty string stands for the timeout; the tests assert on it before they take the line
    // apart.
    return {};
}

struct Listening {
    std::string Host;
    int Port = 0;
    std::string Token;
};

Listening ReadLine(const std::string& line) {
    Listening listening;
    std::istringstream in(line);
    std::string address;
    in >> address >> listening.Token;
    const size_t colon = address.rfind(':');
    listening.Host = address.substr(0, colon);
    listening.Port = std::stoi(address.substr(colon + 1));
    return listening;
}

// Every request of the returned client carries the token. The long read timeout leaves the demo
// time to run a whole script before it answers.
httplib::Client ClientOf(const Listening& listening) {
    httplib::Client client(listening.Host, listening.Port);
    client.set_bearer_token_auth(listening.Token);
    client.set_read_timeout(30, 0);
    return client;
}

// Addresses differ between two runs of a program.
std::string WithoutAddresses(const std::string& text) {
    return std::regex_replace(text, std::regex(R"(\(Object [0-9A-F]+\))"), "(Object)");
}

// The order of the members matters: each initialiser uses the member before it. A test's
// DemoProcess is a local of the test body, so the demo is gone before `folder` is removed.
class DemoListening : public ::testing::Test {
protected:
    TempFolder folder;
    const fs::path listenFile = folder.Path() / "listen";
    const std::string listenFileSetting = "ORVEX_LISTEN_FILE=" + listenFile.string();
};

// The demo is its own reference: one run takes the script by --script, a second gets the same text
// over HTTP, and the two outputs have to match once object addresses are taken out.
TEST_F(DemoListening, AnswersTheActionsScriptAsScriptDoes) {
    const std::string script = Read(fs::path(ORVEX_DEMO_SCRIPTS) / "actions.script");
    DemoProcess scripted({"--script", std::string(ORVEX_DEMO_SCRIPTS) + "/actions.script"}, {});
    // Output is complete only after the program has ended, so Wait comes first.
    ASSERT_EQ(scripted.Wait(), 0) << scripted.Errors();
    const std::string expected = scripted.Output();
    // Without this, two runs that both print nothing would compare as equal.
    ASSERT_NE(expected.find("Gadget1"), std::string::npos) << expected;

    // Port 0 lets the system choose a free port, so tests running side by side do not collide; the
    // listen file then tells which one it was.
    DemoProcess listening({"--headless"}, {"ORVEX_LISTEN=127.0.0.1:0", listenFileSetting});
    const std::string line = WaitForLine(listenFile);
    ASSERT_FALSE(line.empty()) << listening.Errors();
    // The file holds the token, so nobody but its owner may read it.
    EXPECT_EQ(fs::status(listenFile).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    const Listening address = ReadLine(line);
    EXPECT_EQ(address.Host, "127.0.0.1");
    EXPECT_EQ(address.Token.size(), 64u);
    EXPECT_NE(listening.Errors().find("Orvex remote: " + line.substr(0, line.size() - 1)),
              std::string::npos)
        << "the address and the token are on standard error too:\n"
        << listening.Errors();

    httplib::Client client = ClientOf(address);
    const httplib::Result answer =
        client.Post("/api/script", nlohmann::json{{"script", script}}.dump(), "application/json");
    ASSERT_TRUE(answer);
    ASSERT_EQ(answer->status, 200) << answer->body;
    const nlohmann::json body = nlohmann::json::parse(answer->body);
    EXPECT_EQ(body["failed"], 0);
    EXPECT_EQ(WithoutAddresses(body["output"]), WithoutAddresses(expected));

    const httplib::Result quit = client.Post("/api/quit", "", "application/json");
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->status, 200);
    EXPECT_EQ(listening.Wait(), 0) << listening.Errors();
    EXPECT_FALSE(fs::exists(listenFile)) << "the file goes with the service";
}

// Status 0 shows that the signal was handled, as death by it would give 143, and the missing file
// shows that the service was shut down on the way out.
TEST_F(DemoListening, EndsOnSigtermAsOnAQuit) {
    DemoProcess demo({"--listen", "127.0.0.1:0"}, {listenFileSetting});
    ASSERT_FALSE(WaitForLine(listenFile).empty()) << demo.Errors();
    ASSERT_EQ(kill(demo.Pid(), SIGTERM), 0);
    EXPECT_EQ(demo.Wait(), 0) << demo.Errors();
    EXPECT_FALSE(fs::exists(listenFile));
}

// No listen file is asked for, as the demo is to end by itself with status 2 before it serves
// anything.
TEST_F(DemoListening, RefusesAnAddressOutsideTheLoopbackRangeWithoutTheSwitch) {
    DemoProcess demo({"--headless", "--listen", "0.0.0.0:0"}, {});
    EXPECT_EQ(demo.Wait(), 2);
    EXPECT_NE(demo.Errors().find("0.0.0.0:0 is outside the loopback range: the service listens "
                                 "there only with ORVEX_LISTEN_ALLOW_REMOTE=1"),
              std::string::npos)
        << demo.Errors();
}

TEST_F(DemoListening, ListensOutsideTheLoopbackRangeWithTheSwitchAndWarns) {
    DemoProcess demo({"--headless", "--listen", "0.0.0.0:0"},
                     {listenFileSetting, "ORVEX_LISTEN_ALLOW_REMOTE=1"});
    const std::string line = WaitForLine(listenFile);
    ASSERT_FALSE(line.empty()) << demo.Errors();
    // The part before the space is the address with the port really taken, not the 0 that was
    // asked for.
    EXPECT_NE(demo.Errors().find("Orvex remote: warning: " + line.substr(0, line.find(' ')) +
                                 " is outside the loopback range"),
              std::string::npos)
        << demo.Errors();
    // Asked only on this machine's loopback address.
    Listening listening = ReadLine(line);
    listening.Host = "127.0.0.1";
    const httplib::Result quit = ClientOf(listening).Post("/api/quit", "", "application/json");
    ASSERT_TRUE(quit);
    EXPECT_EQ(demo.Wait(), 0) << demo.Errors();
}

// The two switches exclude each other, and the refusal ends with status 2, like that of a refused
// address.
TEST_F(DemoListening, RefusesToListenAndRunAScript) {
    DemoProcess demo({"--listen", "127.0.0.1:0", "--script", "-"}, {});
    EXPECT_EQ(demo.Wait(), 2);
    EXPECT_NE(demo.Errors().find("--script ends it: give one"), std::string::npos) << demo.Errors();
}

}  // namespace
}  // namespace orvex::remote

#endif
