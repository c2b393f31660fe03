// thermostat: the application's entry.
//
//   thermostat                   Qt windows (--help lists the switches)
//   thermostat --script FILE     headless: runs the script's commands and exits with its
//                                result (--strict stops at the first failing line)
#include "app/app.h"
#include "main_form.h"

int main(int argc, char** argv) {
    return vcl::RunApplication(argc, argv, [](vcl::TApplication& app) {
        TMainForm* mainForm = nullptr;
        app.CreateForm(mainForm);
    });
}
