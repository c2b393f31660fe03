// Bitmaps carried by modules, found by module and name.
#include <algorithm>

#include "packages_internal.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// Finds bitmaps by the module that holds them and by name. A ResourceRegistrar adds its bitmap
// when constructed and takes it out when destroyed, and FindPackageResource searches the entries
// in between. The list holds addresses only, so a bitmap must outlive its registrar.
struct ResourceEntry {
    const TBitmapResource* Resource;
    const void* Module;  // the dynamic loader's record of the module that holds it
};

// The first registrar's constructor completes this list before it completes itself, so at exit the
// list outlives registrars of static storage.
std::vector<ResourceEntry>& Resources() {
    static std::vector<ResourceEntry> entries;
    return entries;
}

bool WellFormed(const TBitmapResource& bitmap) {
    bool paletted =
        bitmap.BitsPerPixel == 1 || bitmap.BitsPerPixel == 4 || bitmap.BitsPerPixel == 8;
    // Negative sizes are refused before the product, where a cast to size_t would turn them huge.
    // Spare bytes after the last row are allowed.
    return paletted && bitmap.Width >= 0 && bitmap.Height >= 0 &&
           bitmap.Pixels.size() >= BitmapRowBytes(bitmap.Width, bitmap.BitsPerPixel) *
                                       static_cast<size_t>(bitmap.Height);
}

}  // namespace

int TBitmapResource::PixelIndex(int x, int y) const {
    String name = Name ? Name : "";
    if (!WellFormed(*this)) throw EInvalidGraphic("Bitmap " + name + " is malformed");
    if (x < 0 || y < 0 || x >= Width || y >= Height)
        throw ERangeError(
            Format("Pixel (%d, %d) is outside the %dx%d bitmap %s", {x, y, Width, Height, name}));
    size_t bit = static_cast<size_t>(x) * BitsPerPixel;
    uint8_t byte = Pixels[static_cast<size_t>(y) * BitmapRowBytes(Width, BitsPerPixel) + bit / 8];
    // The leftmost pixel sits in the highest bits. With 4 bits per pixel, x = 3 gives bit 12, so
    // byte 1 of the row and shift 8 - 4 - 4 = 0, the low half; x = 2 gives shift 4, the high half.
    int shift = 8 - BitsPerPixel - static_cast<int>(bit % 8);
    return (byte >> shift) & (ColorCount() - 1);
}

const TBitmapResource* FindPackageResource(HMODULE module, const String& name) {
    const void* linkMap = detail::PackageLinkMap(module);
    for (const ResourceEntry& entry : Resources())
        if (entry.Module == linkMap && SameText(entry.Resource->Name, name)) return entry.Resource;
    return nullptr;
}

namespace detail {

ResourceRegistrar::ResourceRegistrar(const TBitmapResource& resource) : resource_(resource) {
    Resources().push_back({&resource, LinkMapOfAddress(&resource)});
}

ResourceRegistrar::~ResourceRegistrar() {
    std::erase_if(Resources(),
                  [&](const ResourceEntry& entry) { return entry.Resource == &resource_; });
}

}  // namespace detail
}  // namespace vcl
