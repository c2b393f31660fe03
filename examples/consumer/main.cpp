// orvex-consumer: a headless program on the installed platform, with the debugger on
// its form.
//
//   orvex-consumer --script FILE   runs the script's commands, prints, exits
#include <iostream>

#include "headless/headless.h"
#include "headless/script/script.h"
#include "notes_form.h"

int main(int argc, char** argv) {
    vcl::UseHeadlessWidgetSet();
    vcl::Application->Initialize();
    consumer::TNotesForm* notes = nullptr;
    vcl::Application->CreateForm(notes);
    notes->Show();
    if (std::optional<int> code = vcl::RunScriptFromCommandLine(argc, argv, std::cout))
        return *code;
    vcl::Application->Run();
    return 0;
}
