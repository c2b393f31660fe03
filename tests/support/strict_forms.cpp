// Test programs read their forms strictly: a form whose components and published fields
// do not match fails the test that makes it, where a program would only warn.
#include "vcl/streaming.h"

namespace {

struct StrictForms {
    StrictForms() { vcl::SetFormFieldCheck(vcl::TFormFieldCheck::Raise); }
} const strictForms;

}  // namespace
