// The inspector package at a program's start-up, asked for by ORVEX_INSPECT.
#include <cstdlib>
#include <initializer_list>
#include <iostream>

#include "packages_internal.h"
#include "vcl/packages.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

constexpr const char* InspectorPackageName = "Orvex5";

bool IsOneOf(const String& setting, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (SameText(setting, word)) return true;
    return false;
}

}  // namespace

String PlatformFolderFile(const String& name) {
    const String platform = GetPackageInfo(PlatformPackage()).FileName;
    const size_t slash = platform.rfind('/');
    return (slash == String::npos ? String(".") : platform.substr(0, slash)) + "/" + name;
}

String InspectorPackageFile(const String& setting) {
    if (setting.empty() || IsOneOf(setting, {"0", "no", "false", "off"})) return {};
    if (IsOneOf(setting, {"1", "yes", "true", "on"}))
        return PlatformFolderFile("lib" + String(InspectorPackageName) + ".so");
    // A path, which the dynamic loader would otherwise look for in its library path.
    if (setting.find('/') == String::npos) return "./" + setting;
    return setting;
}

// A package that raises in its start-up procedure stays loaded: what it made before
// may still run its code.
HMODULE LoadInspectorPackage(const String& setting, std::ostream& errors) {
    const String file = InspectorPackageFile(setting);
    if (file.empty()) return nullptr;
    try {
        HMODULE module = LoadPackage(file);
        if (StartPackage(module)) return module;
        UnloadPackage(module);
        errors << "ORVEX_INSPECT: " << file
               << " is a package, but not one that can join a running program\n";
    } catch (const std::exception& error) {
        errors << "ORVEX_INSPECT: no inspector: " << error.what() << '\n';
    }
    return nullptr;
}

namespace detail {

void LoadInspectorFromEnvironment() {
    static bool asked = false;
    if (asked) return;
    asked = true;
    if (const char* setting = std::getenv("ORVEX_INSPECT"))
        LoadInspectorPackage(setting, std::cerr);
}

}  // namespace detail

}  // namespace vcl
