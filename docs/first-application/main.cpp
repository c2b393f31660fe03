// thermostat: the application's entry. It runs headless and, with `--script FILE`,
// replays the script's commands and exits with its result.
#include <iostream>

#include "headless/headless.h"
#include "headless/script/script.h"
#include "main_form.h"

int main(int argc, char** argv) {
    vcl::UseHeadlessWidgetSet();
    vcl::Application->Initialize();
    TMainForm* mainForm = nullptr;
    vcl::Application->CreateForm(mainForm);
    mainForm->Show();  // a script starts where Run would, with the main form shown
    if (std::optional<int> code = vcl::RunScriptFromCommandLine(argc, argv, std::cout))
        return *code;
    vcl::Application->Run();
    return 0;
}
