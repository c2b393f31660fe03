// The accessors, handlers and published declarations of the benchmark classes.
#include "sample.h"

namespace bench {

using namespace vcl;

// The lists of sample.h expand to whole definitions, which the formatter cannot read.
// clang-format off
#define BENCH_DEFINE_ACCESSORS(Type, ParamType, Name)                    \
    Type TBenchSample::Get##Name() const { return F##Name; }            \
    void TBenchSample::Set##Name(ParamType value) { F##Name = value; }
// Each wrapper has the one-argument shape the lists of sample.h call: X(Left) becomes GetLeft,
// which returns FLeft, and SetLeft, which assigns it.
#define BENCH_DEFINE_INTEGER(Name) BENCH_DEFINE_ACCESSORS(Integer, Integer, Name)
// The const reference must agree with the setter declared in sample.h, or the definition would
// match no member.
#define BENCH_DEFINE_STRING(Name) BENCH_DEFINE_ACCESSORS(String, const String&, Name)
#define BENCH_DEFINE_ENUM(Name) BENCH_DEFINE_ACCESSORS(TBenchAlign, TBenchAlign, Name)
#define BENCH_DEFINE_BOOLEAN(Name) BENCH_DEFINE_ACCESSORS(Boolean, Boolean, Name)

BENCH_INTEGER_PROPERTIES(BENCH_DEFINE_INTEGER)
BENCH_STRING_PROPERTIES(BENCH_DEFINE_STRING)
BENCH_ENUM_PROPERTIES(BENCH_DEFINE_ENUM)
BENCH_BOOLEAN_PROPERTIES(BENCH_DEFINE_BOOLEAN)

#define BENCH_PUBLISH(Name) property(#Name, &TBenchSample::Get##Name, &TBenchSample::Set##Name);

VCL_PUBLISHED(TBenchSample, "Bench") {
    // The stringized name is the published one: Left becomes property("Left",
    // &TBenchSample::GetLeft, &TBenchSample::SetLeft). BENCH_PUBLISH ends in its own semicolon
    // because the lists put nothing between entries.
    BENCH_INTEGER_PROPERTIES(BENCH_PUBLISH)
    BENCH_STRING_PROPERTIES(BENCH_PUBLISH)
    BENCH_ENUM_PROPERTIES(BENCH_PUBLISH)
    BENCH_BOOLEAN_PROPERTIES(BENCH_PUBLISH)
}

// The bodies do nothing, so no work of a handler's own adds to a measured call.
#define BENCH_DEFINE_BASE_HANDLER(Name) void TBenchBaseForm::Name(TObject*) {}
#define BENCH_DEFINE_FORM_HANDLER(Name) void TBenchForm::Name(TObject*) {}
#define BENCH_PUBLISH_BASE_HANDLER(Name) method(#Name, &TBenchBaseForm::Name);
#define BENCH_PUBLISH_FORM_HANDLER(Name) method(#Name, &TBenchForm::Name);

BENCH_BASE_HANDLERS(BENCH_DEFINE_BASE_HANDLER)
BENCH_FORM_HANDLERS(BENCH_DEFINE_FORM_HANDLER)

VCL_PUBLISHED(TBenchBaseForm, "Bench") { BENCH_BASE_HANDLERS(BENCH_PUBLISH_BASE_HANDLER) }
// Registers Form00 to Form19; the inherited Base00 to Base19 are registered in the block of
// TBenchBaseForm.
VCL_PUBLISHED(TBenchForm, "Bench") { BENCH_FORM_HANDLERS(BENCH_PUBLISH_FORM_HANDLER) }
// clang-format on

void TBenchOtherForm::Unrelated(TObject*) {}

VCL_PUBLISHED(TBenchOtherForm, "Bench") {
    method("Unrelated", &TBenchOtherForm::Unrelated);
}

}  // namespace bench
