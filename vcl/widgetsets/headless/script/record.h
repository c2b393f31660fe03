// Recording what the user does with a program as a script that replays it: a program
// built on the platform starts a recording before it makes its forms, on any widget
// set, and keeps it until it ends. RunApplication does it for `--record FILE`.
//
//   const std::unique_ptr<vcl::TRecording> recording = vcl::StartRecording("session.script");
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

}  // namespace vcl
