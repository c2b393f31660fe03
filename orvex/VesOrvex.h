// Orvex, the run-time inspector package (Orvex5).
//
// The package's one public header: every public name of the package, by section. A host
// application includes this header only.
#pragma once

// ---- The debugger component and its window ----------------------------------------
#include "component/veskorvex.h"
#include "window/veskorvex_form.h"

// ---- Inspection: value text, property lists, the grids, the run-time values --------
#include "inspect/grid_rows.h"
#include "inspect/prop_list.h"
#include "inspect/runtime_values.h"
#include "inspect/value_text.h"

// ---- Type details: value lists, the type description report, the details window -----
#include "typereport/enum_values.h"
#include "typereport/type_report.h"
#include "typereport/type_window.h"
