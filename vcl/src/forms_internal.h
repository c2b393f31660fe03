// What the forms unit's sources share.
#pragma once

#include <functional>

namespace vcl::detail {

// Runs a handler of the platform's own (OnCreate, OnDestroy) as the message loop
// would: what it raises goes to Application->HandleException.
void RunAsEvent(const std::function<void()>& handler);

}  // namespace vcl::detail
