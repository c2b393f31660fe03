// orvex-demo: a host application with the debugger on its main form.
//
//   orvex-demo                   in Qt windows (--help lists the switches)
//   orvex-demo --qt | --headless the back end named
//   orvex-demo --script FILE     headless: runs the script's commands, prints, exits
//   orvex-demo --screenshot FILE --screenshot-delay 2500
//                                off screen: saves a picture of the windows once the
//                                debugger window has come up (2 s after the start)
#include "app/app.h"
#include "demo_data.h"
#include "main_form.h"
#include "second_form.h"

int main(int argc, char** argv) {
    using namespace demo;
    return RunApplication(argc, argv, [](TApplication& app) {
        TDemoData* demoData = nullptr;
        TMainForm* mainForm = nullptr;
        TSecondForm* secondForm = nullptr;
        app.CreateForm(demoData);
        app.CreateForm(mainForm);
        app.CreateForm(secondForm);
    });
}
