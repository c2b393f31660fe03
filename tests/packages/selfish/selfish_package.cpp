// A package that requires itself.
#include "vcl/packages.h"

VCL_PACKAGE("SelfishPkg", "Requires itself", vcl::TPackageFlags{}, "SelfishPkg")
