// Linked into every package (vcl_add_package) and named its start-up routine, which
// the dynamic loader calls before anything else of the package runs. It hands the
// package's unit initialization, which package_units.ld keeps out of the loader's
// list, to the platform: LoadPackage runs it itself and turns what it raises into
// EPackageError, since an exception cannot pass through the dynamic loader; a program
// or library linked with the package has it run at once, as any library's.
#include "vcl/packages.h"

using vcl::detail::UnitInitializer;

extern "C" {

extern const UnitInitializer vcl_unit_init_start[] __attribute__((visibility("hidden")));
extern const UnitInitializer vcl_unit_init_end[] __attribute__((visibility("hidden")));

__attribute__((visibility("hidden"))) void vcl_package_start() {
    vcl::detail::StartPackageUnits(vcl_unit_init_start, vcl_unit_init_end);
}

}  // extern "C"
