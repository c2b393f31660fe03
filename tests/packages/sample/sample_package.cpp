// The sample package: its declaration, hooks and the unit data the tests probe.
#include "packages/sample/sample_probe.h"
#include "vcl/classes.h"
#include "vcl/packages.h"

VCL_PACKAGE("SamplePkg", "Sample components for the package tests",
            vcl::TPackageFlags{.DesignOnly = true}, "vcl50")

namespace {

int count = 0;
// Must stay above unitLifetime, whose constructor appends to it. Objects in one unit are
// constructed in order of definition.
std::vector<vcl::String> loadEvents;
// Belongs to the caller and has to outlive the unloading. While it is null, the finalization steps
// record nothing.
std::vector<vcl::String>* unloadLog = nullptr;

// Looks the class up at the moment of the call, so each hook's entry shows whether TSampleWidget
// was registered when that hook ran.
vcl::String WidgetState() {
    return vcl::GetClass("TSampleWidget") ? "TSampleWidget registered" : "TSampleWidget gone";
}

struct UnitLifetime {
    UnitLifetime() { loadEvents.push_back("unit initialization"); }
    ~UnitLifetime() {
        if (unloadLog) unloadLog->push_back("unit finalization");
    }
};
const UnitLifetime unitLifetime;

}  // namespace

VCL_PACKAGE_INITIALIZATION() {
    loadEvents.push_back("initialization hook: " + WidgetState());
}

VCL_PACKAGE_STARTUP() {
    loadEvents.push_back("start-up hook");
}

VCL_PACKAGE_FINALIZATION() {
    if (unloadLog) unloadLog->push_back("finalization hook: " + WidgetState());
}

int sample_next_count() {
    return ++count;
}
const std::vector<vcl::String>* sample_load_events() {
    return &loadEvents;
}
void sample_watch_unload(std::vector<vcl::String>* log) {
    unloadLog = log;
}
