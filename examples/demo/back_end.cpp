#include "back_end.h"

#include "headless/headless.h"

#ifdef ORVEX_DEMO_QT
#include <string_view>

#include "qt/qt.h"
#endif

namespace demo {

#ifdef ORVEX_DEMO_QT

namespace {

bool AsksForScript(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--script") return true;
    return false;
}

}  // namespace

void UseBackEndFromCommandLine(int& argc, char** argv) {
    if (AsksForScript(argc, argv))
        vcl::UseHeadlessWidgetSet();
    else
        vcl::UseWidgetSetFromCommandLine(argc, argv, /*preferGui=*/true);
}

#else

void UseBackEndFromCommandLine(int&, char**) {
    vcl::UseHeadlessWidgetSet();
}

#endif

}  // namespace demo
