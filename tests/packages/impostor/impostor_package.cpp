// A package with a class named as one of the platform's.
#include "vcl/classes.h"
#include "vcl/packages.h"

VCL_PACKAGE("ImpostorPkg", "Declares a class under a taken name", vcl::TPackageFlags{}, "vcl50")

namespace impostor {

class TStringList : public vcl::TComponent {
    VCL_CLASS(TStringList, vcl::TComponent)
public:
    using TComponent::TComponent;
};

VCL_PUBLISHED(TStringList, "Impostors") {}

}  // namespace impostor
