// The property sweep on the headless back end: every published integer property of every
// control of the platform at the ends of its type, then a click, a key and a layout.
#include "support/property_sweep.h"
#include "support/headless_fixture.h"

namespace vcl::testing {
namespace {

class HeadlessSweep : public HeadlessTest, public ::testing::WithParamInterface<String> {};

TEST_P(HeadlessSweep, IntegerPropertiesAtTheEndsOfTheirTypes) {
    SweepClass(GetParam(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(PlatformControls, HeadlessSweep,
                         ::testing::ValuesIn(SweptControlClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vcl::testing
