// The platform's name and version, as programs built on it may show them.
#pragma once

namespace vcl {

constexpr const char* PlatformName = "vcl";
constexpr int PlatformMajorVersion = 5;

}  // namespace vcl
