// What the forms unit's sources share.
#pragma once

#include <functional>

namespace vcl::detail {

// Runs a handler of the platform's own (OnCreate, OnDestroy) as the message loop
// would: what it raises goes to Application->HandleException.
void RunAsEvent(const std::function<void()>& handler);

// Frees the application, then the screen, then the widget set, once, when the program
// ends; registered when the program makes its first form or data module, so that it
// runs before the statics of the program's own modules go.
void FinalizeAtExit();

}  // namespace vcl::detail
