#include "back_end.h"

#include <string_view>

#include "headless/headless.h"
#ifdef ORVEX_DEMO_QT
#include "qt/qt.h"
#endif

namespace demo {

namespace {

bool AsksForScript(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--script") return true;
    return false;
}

}  // namespace

bool UseBackEndFromCommandLine(int& argc, char** argv) {
    if (AsksForScript(argc, argv)) {
        vcl::UseHeadlessWidgetSet();
        return true;
    }
#ifdef ORVEX_DEMO_QT
    return vcl::UseWidgetSetFromCommandLine(argc, argv, /*preferGui=*/true).Name() == "Headless";
#else
    return true;
#endif
}

}  // namespace demo
