// A shared library that links the platform but is no package.
#include "vcl/sysutils.h"

extern "C" int plain_library_answer() {
    return vcl::StrToInt("42");
}
