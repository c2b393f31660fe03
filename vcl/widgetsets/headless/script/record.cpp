#include "record.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <string_view>

#include "script_recorder.h"

namespace vcl {

namespace {

uint64_t RealMilliseconds() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

class TFileRecording : public TRecording {
public:
    explicit TFileRecording(const String& path)
        : file_(path, std::ios::out | std::ios::trunc), recorder_(file_, RealMilliseconds) {}
    bool Opened() const { return file_.good(); }

private:
    std::ofstream file_;
    script::TScriptRecorder recorder_;
};

// Takes argv[index] and the `count` - 1 after it out of the command line.
void TakeArguments(int& argc, char** argv, int index, int count) {
    for (int i = index; i + count <= argc; ++i) argv[i] = argv[i + count];
    argc -= count;
}

}  // namespace

std::unique_ptr<TRecording> StartRecording(const String& path) {
    auto recording = std::make_unique<TFileRecording>(path);
    if (recording->Opened()) return recording;
    std::cerr << "cannot write the recording to " << path << '\n';
    return nullptr;
}

std::unique_ptr<TRecording> RecordFromCommandLine(int& argc, char** argv) {
    constexpr std::string_view Switch = "--record";
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.starts_with(String(Switch) + "=")) {
            const String path(argument.substr(Switch.size() + 1));
            TakeArguments(argc, argv, i, 1);
            if (!path.empty()) return StartRecording(path);
        } else if (argument == Switch) {
            const String path = i + 1 < argc ? String(argv[i + 1]) : String();
            TakeArguments(argc, argv, i, i + 1 < argc ? 2 : 1);
            if (!path.empty()) return StartRecording(path);
        } else {
            continue;
        }
        std::cerr << "--record needs the name of a file\n";
        return nullptr;
    }
    return nullptr;
}

}  // namespace vcl
