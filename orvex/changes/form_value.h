// Values in the spelling of form texts, as the drift rows carry them.
#pragma once

#include "vcl/typinfo.h"

namespace orvex {

// The default of `prop` as a form text writes it, so that writing it back goes through
// the same path as a stored value: the declared default of an ordinal ("0", "clBtnFace",
// "True", "#97"), the set default or "[]", "0", "''", "nil" for a handler or a
// reference. Empty when there is none to write: an ordinal without a declared default,
// a variant.
vcl::String DefaultFormValue(vcl::PPropInfo prop);

// A form value as the inspector shows a value: a string literal ('it''s'#13) as its
// characters, anything else as it is written ("clRed", "[fsBold]", "Button1").
vcl::String FormValueDisplay(const vcl::String& text);

}  // namespace orvex
