// The debugger window of the process, as the debugger component made it.
#pragma once

#include "window/veskorvex_form.h"

namespace orvex {

// The debugger window, once the debugger made it; owned by the application.
extern TVeskOrvexForm* VeskOrvexForm;

}  // namespace orvex
