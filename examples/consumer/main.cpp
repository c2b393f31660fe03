// orvex-consumer: a program on the installed platform, with the debugger on its form.
//
//   orvex-consumer --script FILE   headless: runs the script's commands, prints, exits
#include "app/app.h"
#include "notes_form.h"

int main(int argc, char** argv) {
    return vcl::RunApplication(argc, argv, [](vcl::TApplication& app) {
        consumer::TNotesForm* notes = nullptr;
        app.CreateForm(notes);
    });
}
