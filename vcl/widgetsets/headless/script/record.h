// Recording what the user does with a program as a script that replays it: a program
// built on the platform starts a recording before it makes its forms, on any widget
// set, and keeps it until it ends.
//
//   int main(int argc, char** argv) {
//       std::unique_ptr<vcl::TRecording> recording = vcl::RecordFromCommandLine(argc, argv);
//       ...  // choose the widget set, create the forms, run
//   }
//
// docs/scripting.md describes what a recording writes.
#pragma once

#include <memory>

#include "vcl/system.h"

namespace vcl {

// Writes the script to its file while it lasts; what the session did is in the file
// line by line, and the last wait once the recording ends.
class TRecording {
public:
    virtual ~TRecording() = default;
};

// Starts recording into the file at `path` (made anew). Nil, with a message on standard
// error, when the file cannot be written.
std::unique_ptr<TRecording> StartRecording(const String& path);

// Takes `--record FILE` (or `--record=FILE`) out of the command line and starts
// recording into FILE. Nil without the switch, and, with a message on standard error,
// for a switch without a file name or a file that cannot be written.
std::unique_ptr<TRecording> RecordFromCommandLine(int& argc, char** argv);

}  // namespace vcl
