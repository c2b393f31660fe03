// orvex-plain: a small program on the platform that knows nothing of the inspector.
//
//   orvex-plain                  in Qt windows (--help lists the switches)
//   orvex-plain --script FILE    headless: runs the script's commands, prints, exits
//
// Started with ORVEX_INSPECT=1 it shows the inspector all the same (Ctrl+Shift+I brings
// its window to the front).
#include "app/app.h"
#include "greeting_form.h"

int main(int argc, char** argv) {
    return vcl::RunApplication(argc, argv, [](vcl::TApplication& app) {
        plain::TGreetingForm* greeting = nullptr;
        app.CreateForm(greeting);
    });
}
