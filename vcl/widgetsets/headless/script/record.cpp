/*
 * Ties a script recorder to the file it writes, so that the recording lasts as long as the object
 * the caller holds. The caller gets that object only if the file opened, and nil otherwise.
 */
#include "record.h"

#include <chrono>
#include <fstream>
#include <iostream>

#include "script_recorder.h"

namespace vcl {

namespace {

// A steady clock does not jump when the system time is set; only differences between its readings
// mean anything.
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
    // Declared before the recorder, which writes to it: members are destroyed in reverse order, so
    // the file outlives the recorder.
    std::ofstream file_;
    script::TScriptRecorder recorder_;
};

}  // namespace

std::unique_ptr<TRecording> StartRecording(const String& path) {
    auto recording = std::make_unique<TFileRecording>(path);
    if (recording->Opened()) return recording;
    std::cerr << "cannot write the recording to " << path << '\n';
    return nullptr;
}

}  // namespace vcl
