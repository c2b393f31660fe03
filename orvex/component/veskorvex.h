// The debugger component: dropped on a form, it opens the debugger window when the
// program runs. One per process.
#pragma once

#include "vcl/classes.h"

namespace orvex {

class TVeskOrvex : public vcl::TComponent {
    VCL_CLASS(TVeskOrvex, vcl::TComponent)
public:
    // Raises vcl::Exception ("Only one debugger, please!") when a debugger was built
    // before in this process, before any part of this one is built. A running program's
    // debugger creates the window, owned by the application; a designing one does not.
    explicit TVeskOrvex(vcl::TComponent* owner);

    vcl::Boolean OnTopFlag = false;
    vcl::String NoticeText;
    vcl::String NoticeDiscard;
};

// Set by the first construction of a debugger; never cleared while the package stays
// loaded.
extern vcl::Boolean DebuggerCreated;
// The notice that the Copyright property reads.
extern const char* const NoticeTextValue;

}  // namespace orvex
