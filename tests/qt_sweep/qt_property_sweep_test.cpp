// The property sweep on the Qt back end, on Qt's offscreen platform: every published
// integer property of every control of the platform at the ends of its type, then a
// click, a key, a layout and a paint of the whole window.
#include "qt/qt_fixture.h"
#include "support/property_sweep.h"

namespace vcl::testing {
namespace {

class QtSweep : public QtTest, public ::testing::WithParamInterface<String> {};

// After each value: what Qt has pending, then the whole window painted, as the screen
// would show it.
TEST_P(QtSweep, IntegerPropertiesAtTheEndsOfTheirTypes) {
    SweepClass(GetParam(), [](TCustomForm& form, TControl&) {
        Settle();
        QWidget* widget = Widget(form);
        ASSERT_NE(widget, nullptr);
        widget->window()->grab();
    });
}

INSTANTIATE_TEST_SUITE_P(PlatformControls, QtSweep, ::testing::ValuesIn(SweptControlClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vcl::testing
