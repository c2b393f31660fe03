// The property sweep on the Qt back end, on Qt's offscreen platform: every published
// integer property of every control of the platform at the ends of its type, then a
// click, a key, a layout and a paint of the whole window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdlib>

#include "qt/qt_widgetset.h"
#include "support/property_sweep.h"

namespace vcl::testing {
namespace {

class QtSweep : public ::testing::TestWithParam<String> {
protected:
    static void SetUpTestSuite() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static char name[] = "qt_sweep_tests";
        static char* argv[] = {name, nullptr};
        static int argc = 1;
        UseQtWidgetSet(argc, argv);
    }
    QtSweep() { Application->Initialize(); }
};

// What Qt has pending, then the whole window painted, as the screen would show it.
void Paint(TCustomForm& form, TControl&) {
    Application->ProcessMessages();
    QWidget* widget = TQtWidgetSet::WidgetOf(form);
    ASSERT_NE(widget, nullptr);
    widget->window()->grab();
}

TEST_P(QtSweep, IntegerPropertiesAtTheEndsOfTheirTypes) {
    SweepClass(GetParam(), Paint);
}

INSTANTIATE_TEST_SUITE_P(PlatformControls, QtSweep, ::testing::ValuesIn(SweptControlClassNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace vcl::testing
