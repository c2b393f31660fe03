// Values in the spelling of form texts, as the drift rows and the journal carry them,
// shown as the inspector shows a value.
#pragma once

#include "vcl/system.h"

namespace orvex {

// A form value as the inspector shows a value: a string literal ('it''s'#13) as its
// characters, anything else as it is written ("clRed", "[fsBold]", "Button1").
vcl::String FormValueDisplay(const vcl::String& text);

}  // namespace orvex
