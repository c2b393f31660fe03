// TMarker: a component of the static library that no code of the program names.
#include "vcl/classes.h"

class TMarker : public vcl::TComponent {
    VCL_CLASS(TMarker, vcl::TComponent)
public:
    using vcl::TComponent::TComponent;
    vcl::Integer Size = 0;
};

VCL_PUBLISHED(TMarker, "Markers") {
    property("Size", &TMarker::Size);
}
