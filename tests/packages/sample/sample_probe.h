// What the package tests read of the sample package's unit data, through dlsym.
#pragma once

#include <vector>

#include "vcl/system.h"

extern "C" {
// 1 on the first call after the package was loaded, then 2, 3, ...
int sample_next_count();
// What the package's unit initialization and initialization hook did, in order.
const std::vector<vcl::String>* sample_load_events();
// Where the package's finalization hook and unit finalization write what they do.
void sample_watch_unload(std::vector<vcl::String>* log);
}
