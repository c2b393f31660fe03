// A package that requires the sample package without linking it: the loader finds
// the sample package in this package's folder.
#include "vcl/packages.h"

VCL_PACKAGE("DependentPkg", "Requires the sample package", vcl::TPackageFlags{}, "vcl50",
            "SamplePkg")
