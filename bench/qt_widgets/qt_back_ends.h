// The back ends the Qt bench runs the debugger window on, one after another in one
// process.
//
// The bench makes Qt's application object itself, once, so that it outlives the Qt
// widget set: installing the headless back end frees that widget set and leaves Qt
// running, and the next Qt peer installs a new one over the same application. So the
// peers run in any order, and their runs can interleave.
#pragma once

#include <cstdint>
#include <memory>

#include "window/veskorvex_form.h"

namespace bench {

enum class TBackEnd : uint8_t { Headless, Qt };

// Installs the back end (Qt's off screen) and initialises the application.
void Use(TBackEnd backEnd);

// The debugger window, shown, inspecting `inspected`.
std::unique_ptr<orvex::TVeskOrvexForm> ShownWindow(vcl::TObject* inspected);

}  // namespace bench
