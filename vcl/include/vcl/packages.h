// Packages: shared libraries of components, loaded and unloaded at run time, and the
// component palette their Register procedures fill.
//
// A package declares itself once, in one of its source files:
//
//   VCL_PACKAGE("Gadgets5", "Gadget components", vcl::TPackageFlags{}, "vcl50")
//
//   VCL_PACKAGE_REGISTER() {                    // optional: puts classes on the palette
//       vcl::RegisterComponents("Gadgets", {TGadget::StaticClass()});
//   }
//   VCL_PACKAGE_INITIALIZATION() { ... }        // optional: runs after unit initialization
//   VCL_PACKAGE_FINALIZATION() { ... }          // optional: runs before unit finalization
//   VCL_PACKAGE_STARTUP() { ... }               // optional: joins a running program
//
//   VCL_PACKAGE_RESOURCE(TGADGET, 2, 2, 4, 0x0F, 0xF0)   // a named bitmap, in any file
//
// The requirements follow the flags; "vcl50" is the platform itself, which is always
// loaded. A package's classes register themselves while it is loaded (VCL_PUBLISHED) and
// disappear from the class registry and the palette when it is unloaded; free every
// instance of them before that.
//
// Build a package with vcl_add_package in CMake: it builds without GCC's unique symbols
// (the loader keeps a library with them resident, so its unit data would survive an
// unload), and it links the start-up routine that lets LoadPackage run the package's
// static constructors and catch what they raise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <span>
#include <vector>

#include "vcl/system.h"

namespace vcl {

// A loaded module as the dynamic loader knows it.
using HMODULE = void*;

struct TPackageFlags {
    bool DesignOnly = false;  // only for designers, which call its Register
    bool RunOnly = false;     // never installed on a palette
};

struct TPackageInfo {
    String Name;
    String Description;
    std::vector<String> Requires;
    TPackageFlags Flags;
    String FileName;  // the file the loader found
};

// Loads a package and runs its unit initialization (its static constructors: one that
// raises, whatever it raises, fails the load), loads the packages it requires
// that are not loaded yet (from its own folder: "lib" Name ".so" or Name ".so"), then
// runs its initialization hook. A package loaded again is counted, not initialized
// again. Raises EPackageError with the reason when the file cannot be loaded, is not a
// package, names a package already loaded from another file, requires one that cannot
// be loaded, declares a class under the name of a class registered already, or its
// initialization hook raises (the message is kept: the exception's class may belong to
// the package, whose code is gone by then). Nothing of a package that failed stays
// loaded. A file named with a folder is checked before the dynamic loader opens it
// (which runs a library's static constructors, out of reach of an exception): anything
// but a regular file, and a library without package information, is refused unopened.
// A name without a folder is found by the dynamic loader in its library path.
HMODULE LoadPackage(const String& fileName);

// Undoes one LoadPackage. The last one runs the package's finalization hook, takes its
// classes off the palette, runs its unit finalization, unloads it and then releases the
// packages it required. A finalization hook that raises does not keep the package: it
// is unloaded, then EPackageError carries the message. Raises EPackageError for a
// module that is not a loaded package and for the platform package.
void UnloadPackage(HMODULE module);

// Runs the package's Register procedure; what it puts on the palette belongs to the
// package. False when the package has none. A procedure that raises, whatever it
// raises, has its palette entries and class registrations taken back, and
// EPackageError names the package and the reason; the package stays loaded.
bool RegisterPackage(HMODULE module);

// Runs the package's start-up procedure, with which it joins a program that was not
// built with it (the inspector package makes its debugger). False when it has none. A
// procedure that raises, whatever it raises, gives EPackageError naming the package
// and the reason; the package stays loaded, since what it made may still run its code.
bool StartPackage(HMODULE module);

// The inspector for any program, unchanged: started with ORVEX_INSPECT set, a program
// loads and starts the inspector package when it installs its widget set, once. The
// settings "1", "yes", "true" and "on", in any letter case, name Orvex5 in the platform
// library's own folder (where both the build tree and an installed tree keep it); "",
// "0", "no", "false" and "off" name none; any other value is the path of the package
// file (a name alone is one in the current folder). Failing to load or start it costs
// one line on `errors`, and the program goes on without it. Returns the started
// package, or nil.
String InspectorPackageFile(const String& setting);
HMODULE LoadInspectorPackage(const String& setting, std::ostream& errors);
// The file `name` in the platform library's folder, where both the build tree and an
// installed tree keep the platform's libraries and packages.
String PlatformFolderFile(const String& name);
// Raise EPackageError for a module that is not a loaded package.
TPackageInfo GetPackageInfo(HMODULE module);
// The classes the package registered while its own code ran and that are still
// registered.
std::vector<TClass> GetPackageClasses(HMODULE module);

// The loaded packages, the platform first and each after the packages it requires.
std::vector<HMODULE> GetLoadedPackages();
// The loaded package of that name (ignoring letter case), or nil.
HMODULE FindPackage(const String& name);
// The module of the platform package, vcl50.
HMODULE PlatformPackage();

// Puts classes on a page of the component palette and registers them. Raises
// EComponentError, registering none, for an empty page name, a nil class or a class
// that is not a component. A class already on the page stays where it is.
void RegisterComponents(const String& page, const std::vector<TClass>& classes);
void RegisterComponents(const String& page, std::initializer_list<TClass> classes);

// Pages in the order they were first used; a page without classes is not listed.
std::vector<String> GetPalettePages();
// The classes of a page (ignoring letter case) in the order they were registered.
std::vector<TClass> GetPaletteClasses(const String& page);

// A palette bitmap carried by a module: rows from the top, each row packed into whole
// bytes, the leftmost pixel in the high bits, each pixel an index into a palette of
// 2, 16 or 256 colours.
struct TBitmapResource {
    const char* Name;
    int Width;
    int Height;
    int BitsPerPixel;  // 1, 4 or 8
    std::span<const uint8_t> Pixels;

    int ColorCount() const { return 1 << BitsPerPixel; }
    // Raises ERangeError outside the bitmap, EInvalidGraphic when the bitmap is malformed.
    int PixelIndex(int x, int y) const;
};

constexpr size_t BitmapRowBytes(int width, int bitsPerPixel) {
    return (static_cast<size_t>(width) * bitsPerPixel + 7) / 8;
}

// The bitmap of that name (ignoring letter case) in a loaded package, or nil. Raises
// EPackageError for a module that is not a loaded package.
const TBitmapResource* FindPackageResource(HMODULE module, const String& name);

namespace detail {

// What a package exports under vcl_package_info; Version tells the loader the layout.
struct PackageDescriptor {
    static constexpr uint32_t CurrentVersion = 1;
    uint32_t Version;
    const char* Name;
    const char* Description;
    const char* const* Requires;  // ends with nil
    TPackageFlags Flags;
};

// One function of a package's unit initialization, as the dynamic loader calls it.
using UnitInitializer = void (*)(int, char**, char**);

// Called by a package's start-up routine with its unit initialization: run now, or,
// while LoadPackage opens the package, left for LoadPackage to run.
void StartPackageUnits(const UnitInitializer* begin, const UnitInitializer* end);

// Keeps a bitmap on the resource list while the module that holds it is loaded.
class ResourceRegistrar {
public:
    explicit ResourceRegistrar(const TBitmapResource& resource);
    ~ResourceRegistrar();
    ResourceRegistrar(const ResourceRegistrar&) = delete;
    ResourceRegistrar& operator=(const ResourceRegistrar&) = delete;

private:
    const TBitmapResource& resource_;
};

}  // namespace detail
}  // namespace vcl

#define VCL_PACKAGE_EXPORT extern "C" __attribute__((visibility("default")))

// Declares the package: its name, description, flags and the names of the packages it
// requires.
#define VCL_PACKAGE(Name, Description, Flags, ...)                                                 \
    VCL_PACKAGE_EXPORT const ::vcl::detail::PackageDescriptor* vcl_package_info() {                \
        static const char* const required[] = {__VA_ARGS__ __VA_OPT__(, ) nullptr};                \
        static const ::vcl::detail::PackageDescriptor descriptor{                                  \
            ::vcl::detail::PackageDescriptor::CurrentVersion, Name, Description, required, Flags}; \
        return &descriptor;                                                                        \
    }

// Opens the body of the package's Register procedure.
#define VCL_PACKAGE_REGISTER() VCL_PACKAGE_EXPORT void vcl_package_register()
// Open the bodies of the hooks that run after the package's unit initialization and
// before its unit finalization.
#define VCL_PACKAGE_INITIALIZATION() VCL_PACKAGE_EXPORT void vcl_package_initialize()
#define VCL_PACKAGE_FINALIZATION() VCL_PACKAGE_EXPORT void vcl_package_finalize()
// Opens the body of the start-up procedure that StartPackage runs.
#define VCL_PACKAGE_STARTUP() VCL_PACKAGE_EXPORT void vcl_package_startup()

// A bitmap named Name (an identifier) of Width x Height pixels, given as its bytes.
#define VCL_PACKAGE_RESOURCE(Name, Width, Height, BitsPerPixel, ...)                          \
    static constexpr uint8_t VCL_CONCAT(vcl_resource_pixels_, Name)[] = {__VA_ARGS__};        \
    static_assert((BitsPerPixel) == 1 || (BitsPerPixel) == 4 || (BitsPerPixel) == 8,          \
                  "a palette bitmap has 1, 4 or 8 bits per pixel");                           \
    static_assert(sizeof(VCL_CONCAT(vcl_resource_pixels_, Name)) ==                           \
                      ::vcl::BitmapRowBytes(Width, BitsPerPixel) * (Height),                  \
                  "the pixel bytes do not fill the bitmap");                                  \
    static constexpr ::vcl::TBitmapResource VCL_CONCAT(vcl_resource_, Name){                  \
        #Name, Width, Height, BitsPerPixel, VCL_CONCAT(vcl_resource_pixels_, Name)};          \
    static const ::vcl::detail::ResourceRegistrar VCL_CONCAT(vcl_resource_registrar_, Name) { \
        VCL_CONCAT(vcl_resource_, Name)                                                       \
    }
