// The package joining a program that was started with ORVEX_INSPECT: it makes the one
// debugger, owned by the application, once the program has made its forms. A program
// that places its own debugger on a form keeps that one.
#include "component/veskorvex.h"
#include "vcl/forms.h"
#include "vcl/packages.h"

VCL_PACKAGE_STARTUP() {
    vcl::WidgetSet().Post([] {
        if (!orvex::DebuggerCreated) new orvex::TVeskOrvex(vcl::Application);
    });
}
