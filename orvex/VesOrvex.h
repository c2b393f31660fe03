// Orvex, the run-time inspector package (Orvex5).
//
// The package's one public header: every public name of the package, by section. A host
// application includes this header only.
#pragma once

// ---- Inspection: the display text of property values --------------------------------
#include "inspect/value_text.h"

// ---- Type details: value lists of ordinal types -------------------------------------
#include "typereport/enum_values.h"
