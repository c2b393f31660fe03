#include "qt_back_ends.h"

#include <QApplication>
#include <cstdlib>

#include "headless/headless.h"
#include "qt/qt.h"
#include "vcl/forms.h"

namespace bench {

using namespace vcl;

namespace {

// Qt's application, off screen. At exit the widget set lets go of Qt before the
// application goes, and both go before the platform frees what is left, as in a
// program without a main loop.
void StartQt() {
    static std::unique_ptr<QApplication> application;
    if (application) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static char name[] = "vcl_qt_bench";
    static char* argv[] = {name, nullptr};
    static int argc = 1;
    application = std::make_unique<QApplication>(argc, argv);
    std::atexit([] {
        ReleaseQtWidgetSet();
        application.reset();
    });
}

}  // namespace

void Use(TBackEnd backEnd) {
    if (backEnd == TBackEnd::Headless) {
        UseHeadlessWidgetSet();
    } else {
        StartQt();
        int argc = 0;
        UseQtWidgetSet(argc, nullptr);
    }
    Application->Initialize();
}

std::unique_ptr<orvex::TVeskOrvexForm> ShownWindow(TObject* inspected) {
    auto window = std::make_unique<orvex::TVeskOrvexForm>(Application);
    window->Session().EditState().Inspect(inspected);
    window->Show();
    Application->ProcessMessages();
    return window;
}

}  // namespace bench
