// Reading a whole file.
#pragma once

#include "vcl/system.h"

namespace vcl {

// The bytes of the file at `path`; false, with the system's reason in `error`, when it
// cannot be read.
bool ReadFileText(const String& path, String& text, String& error);

}  // namespace vcl
