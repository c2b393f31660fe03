// Orvex, the run-time inspector package (Orvex5).
//
// The package's public header, the one a program includes: the debugger component,
// which a form publishes as a field (`orvex::TVeskOrvex*`) to put the inspector into the
// program. The package's other headers are its own, and are not installed.
#pragma once

#include "component/veskorvex.h"
