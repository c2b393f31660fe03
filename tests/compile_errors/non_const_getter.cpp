// Publishes a property through a getter that is not const, plainly and with an index:
// each of the two declarations must stop the compile with the message that says how to
// fix it, and nothing else in the file may fail.
#include "vcl/publish.h"

namespace gauges {

class TGauge : public vcl::TObject {
    VCL_CLASS(TGauge, vcl::TObject)
public:
    vcl::Integer Level() { return level_; }
    vcl::Integer Mark(int32_t index) { return index + level_; }
    vcl::Integer Peak() const { return level_; }

private:
    vcl::Integer level_ = 0;
};

VCL_PUBLISHED(TGauge, "Gauges") {
    property("Level", &TGauge::Level);
    property("Mark", &TGauge::Mark).Index(1);
    property("Peak", &TGauge::Peak);
}

}  // namespace gauges
