// A class named with VCL_CLASS whose published description is left out (unless
// PUBLISHED is defined): the program must not build, and the message must say what to add.
#include "vcl/classes.h"
#include "vcl/publish.h"

class TGadget : public vcl::TComponent {
    VCL_CLASS(TGadget, vcl::TComponent)
public:
    using TComponent::TComponent;
};

#ifdef PUBLISHED
VCL_PUBLISHED(TGadget, "Gadgets") {}
#endif

int main() {
    return TGadget::StaticClass()->ClassName() == "TGadget" ? 0 : 1;
}
