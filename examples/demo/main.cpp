// orvex-demo: a host application with the debugger on its main form.
//
//   orvex-demo                   interactive, on the Qt back end where there is a display
//   orvex-demo --script FILE     headless: runs the script's commands, prints, exits
#include <iostream>

#include "back_end.h"
#include "demo_data.h"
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
    Application->Run();
    return 0;
}
