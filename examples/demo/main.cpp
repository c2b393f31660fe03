// orvex-demo: a host application with the debugger on its main form.
//
//   orvex-demo                   in Qt windows where there is a display, else headless
//   orvex-demo --qt | --headless the back end named
//   orvex-demo --script FILE     headless: runs the script's commands, prints, exits
//   orvex-demo --screenshot FILE off screen: saves a picture of the windows after 2.5 s
#include <iostream>

#include "back_end.h"
#include "demo_data.h"
#include "headless/script/script.h"
#include "main_form.h"
#include "second_form.h"

int main(int argc, char** argv) {
    using namespace demo;
    UseBackEndFromCommandLine(argc, argv);
    Application->Initialize();
    TDemoData* demoData = nullptr;
    TMainForm* mainForm = nullptr;
    TSecondForm* secondForm = nullptr;
    Application->CreateForm(demoData);
    Application->CreateForm(mainForm);
    Application->CreateForm(secondForm);
    // A script replays what a user does with the running program, which shows its main
    // form first, as Run does.
    mainForm->Show();
    if (std::optional<int> code = RunScriptFromCommandLine(argc, argv, std::cout)) return *code;
    ArmScreenshot();
    Application->Run();
    return 0;
}
