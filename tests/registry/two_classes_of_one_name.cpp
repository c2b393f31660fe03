// A program whose own code declares two classes of one name: the second registration is
// refused as the program starts, naming both classes, their units and the program's
// file, and the program stops there.
#include <cstdio>

#include "vcl/publish.h"

namespace twin_a {
class TRegistryTwin : public vcl::TObject {
    VCL_CLASS(TRegistryTwin, vcl::TObject)
};
VCL_PUBLISHED(TRegistryTwin, "TwinA") {}
}  // namespace twin_a

namespace twin_b {
class TRegistryTwin : public vcl::TObject {
    VCL_CLASS(TRegistryTwin, vcl::TObject)
};
VCL_PUBLISHED(TRegistryTwin, "TwinB") {}
}  // namespace twin_b

int main() {
    std::puts("started with two classes of one name");
    return 0;
}
