#include "rows/inspector_objects.h"

namespace orvex {

namespace {

// The unit that every class of the package publishes itself under.
constexpr const char* kPackageUnit = "VesOrvex";

}  // namespace

bool IsInspectorObject(const vcl::TObject& object) {
    return object.ClassType()->UnitName() == kPackageUnit;
}

}  // namespace orvex
