// orvex-plain: a small program on the platform that knows nothing of the inspector.
//
//   orvex-plain                  in Qt windows where there is a display, else headless
//   orvex-plain --script FILE    headless: runs the script's commands, prints, exits
//
// Started with ORVEX_INSPECT=1 it shows the inspector all the same (Ctrl+Shift+I brings
// its window to the front).
#include <iostream>
#include <string_view>

#include "greeting_form.h"
#include "headless/headless.h"
#include "headless/script/script.h"
#ifdef ORVEX_PLAIN_QT
#include "choose/choose.h"
#endif

namespace {

bool AsksForScript(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--script") return true;
    return false;
}

void UseBackEnd(int& argc, char** argv) {
#ifdef ORVEX_PLAIN_QT
    if (!AsksForScript(argc, argv)) {
        vcl::UseWidgetSetFromCommandLine(argc, argv, /*preferGui=*/true);
        return;
    }
#endif
    vcl::UseHeadlessWidgetSet();
}

}  // namespace

int main(int argc, char** argv) {
    UseBackEnd(argc, argv);
    vcl::Application->Initialize();
    plain::TGreetingForm* greeting = nullptr;
    vcl::Application->CreateForm(greeting);
    greeting->Show();
    if (std::optional<int> code = vcl::RunScriptFromCommandLine(argc, argv, std::cout))
        return *code;
    vcl::Application->Run();
    return 0;
}
