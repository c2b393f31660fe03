// A package whose requirement exists nowhere, with a class that must not outlive the
// failed load.
#include "vcl/classes.h"
#include "vcl/packages.h"

VCL_PACKAGE("OrphanPkg", "Requires a package that does not exist", vcl::TPackageFlags{}, "vcl50",
            "MissingPkg")

namespace orphan {

class TOrphanGadget : public vcl::TComponent {
    VCL_CLASS(TOrphanGadget, vcl::TComponent)
public:
    using TComponent::TComponent;
};

VCL_PUBLISHED(TOrphanGadget, "OrphanGadgets") {}

}  // namespace orphan
