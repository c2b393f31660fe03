// A package whose hooks fail: its initialization when TROUBLED_PKG_INIT is "fail", its
// finalization always, and its Register, after it put its gadget on the palette, with
// what TROUBLED_PKG_REGISTER names: "exception" an EComponentError, "int" a number. A
// static constructor of its unit, after its gadget class registered, raises what
// TROUBLED_PKG_UNIT names in the same way, and so does its start-up procedure with
// TROUBLED_PKG_STARTUP.
#include <cstdlib>
#include <cstring>

#include "vcl/classes.h"
#include "vcl/packages.h"

VCL_PACKAGE("TroubledPkg", "Hooks that raise", vcl::TPackageFlags{}, "vcl50")

namespace troubled {

class TTroubledGadget : public vcl::TComponent {
    VCL_CLASS(TTroubledGadget, vcl::TComponent)
public:
    using TComponent::TComponent;
};

VCL_PUBLISHED(TTroubledGadget, "TroubledGadgets") {}

// Raises what the variable `name` asks for.
void RaiseAsAsked(const char* name, const char* message) {
    const char* mode = std::getenv(name);
    if (mode && std::strcmp(mode, "exception") == 0) throw vcl::EComponentError(message);
    if (mode && std::strcmp(mode, "int") == 0) throw 7;
}

struct TroubledUnit {
    TroubledUnit() { RaiseAsAsked("TROUBLED_PKG_UNIT", "TroubledPkg unit cannot start"); }
};
const TroubledUnit unit;

}  // namespace troubled

VCL_PACKAGE_INITIALIZATION() {
    const char* mode = std::getenv("TROUBLED_PKG_INIT");
    if (mode && std::strcmp(mode, "fail") == 0)
        throw vcl::EComponentError("TroubledPkg cannot initialize");
}

VCL_PACKAGE_REGISTER() {
    vcl::RegisterComponents("Troubled", {troubled::TTroubledGadget::StaticClass()});
    troubled::RaiseAsAsked("TROUBLED_PKG_REGISTER", "TroubledPkg cannot register");
}

VCL_PACKAGE_STARTUP() {
    troubled::RaiseAsAsked("TROUBLED_PKG_STARTUP", "TroubledPkg cannot start");
}

VCL_PACKAGE_FINALIZATION() {
    throw vcl::EComponentError("TroubledPkg cannot finalize");
}
