// Orvex, the run-time inspector package (Orvex5).
//
// The package's one public header: every public name of the package, by section. A host
// application includes this header only.
#pragma once

// ---- The debugger component and its window ----------------------------------------
#include "component/veskorvex.h"
#include "window/grid_rows.h"
#include "window/type_window.h"
#include "window/veskorvex_form.h"

// ---- Inspection: value text, property lists, the rows of the grids -----------------
#include "rows/prop_list.h"
#include "rows/prop_rows.h"
#include "rows/runtime_values.h"
#include "rows/value_text.h"

// ---- Type details: value lists, the type description report ------------------------
#include "typereport/enum_values.h"
#include "typereport/type_report.h"
