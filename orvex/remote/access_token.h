// The token that every request to the service carries (Authorization: Bearer TOKEN).
#pragma once

#include <string_view>

#include "vcl/system.h"

namespace orvex::remote {

// 32 bytes from the kernel's random source, in 64 hexadecimal digits. Raises
// vcl::Exception when the source cannot give them.
vcl::String MakeAccessToken();

// Whether the value of an Authorization header is "Bearer " and `token`, compared in
// a time that does not depend on where they differ.
bool CarriesToken(std::string_view authorization, std::string_view token);

}  // namespace orvex::remote
