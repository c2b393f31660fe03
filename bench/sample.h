// The objects the benchmarks work on: a class with forty published properties of the
// common kinds, and classes with many published methods. Every accessor and method is
// defined out of line, as a real component's would be, so a direct call is a real call.
#pragma once

#include "vcl/publish.h"

namespace bench {

VCL_ENUM(TBenchAlign, baLeft, baCenter, baRight, baJustify)

// The forty properties, by kind, in the mix of a control: 14 integers, 12 strings,
// 8 enumerations and 6 booleans.
// clang-format off
#define BENCH_INTEGER_PROPERTIES(X)                                                       \
    X(Left) X(Top) X(Width) X(Height) X(Tag) X(TabOrder) X(HelpContext) X(MaxLength)   \
    X(Spacing) X(Margin) X(Indent) X(Columns) X(RowCount) X(ColCount)
#define BENCH_STRING_PROPERTIES(X)                                                        \
    X(Caption) X(Hint) X(Text) X(HelpKeyword) X(Title) X(Prefix) X(Suffix) X(EditMask)  \
    X(Filter) X(Category) X(GroupName) X(Comment)
#define BENCH_ENUM_PROPERTIES(X)                                                          \
    X(Alignment) X(Layout) X(TitleAlign) X(CaptionAlign) X(HintAlign) X(TextAlign)      \
    X(PrefixAlign) X(SuffixAlign)
#define BENCH_BOOLEAN_PROPERTIES(X)                                                       \
    X(Enabled) X(Visible) X(ReadOnly) X(AutoSize) X(ShowHint) X(TabStop)
// clang-format on

constexpr int SamplePropertyCount = 40;

#define BENCH_ACCESSORS(Type, ParamType, Name) \
    Type Get##Name() const;                    \
    void Set##Name(ParamType value);
#define BENCH_INTEGER_ACCESSORS(Name) BENCH_ACCESSORS(vcl::Integer, vcl::Integer, Name)
#define BENCH_STRING_ACCESSORS(Name) BENCH_ACCESSORS(vcl::String, const vcl::String&, Name)
#define BENCH_ENUM_ACCESSORS(Name) BENCH_ACCESSORS(TBenchAlign, TBenchAlign, Name)
#define BENCH_BOOLEAN_ACCESSORS(Name) BENCH_ACCESSORS(vcl::Boolean, vcl::Boolean, Name)
#define BENCH_INTEGER_FIELD(Name) vcl::Integer F##Name = 0;
#define BENCH_STRING_FIELD(Name) vcl::String F##Name = #Name;
#define BENCH_ENUM_FIELD(Name) TBenchAlign F##Name = baCenter;
#define BENCH_BOOLEAN_FIELD(Name) vcl::Boolean F##Name = true;

class TBenchSample : public vcl::TObject {
    VCL_CLASS(TBenchSample, vcl::TObject)
public:
    BENCH_INTEGER_PROPERTIES(BENCH_INTEGER_ACCESSORS)
    BENCH_STRING_PROPERTIES(BENCH_STRING_ACCESSORS)
    BENCH_ENUM_PROPERTIES(BENCH_ENUM_ACCESSORS)
    BENCH_BOOLEAN_PROPERTIES(BENCH_BOOLEAN_ACCESSORS)

private:
    BENCH_INTEGER_PROPERTIES(BENCH_INTEGER_FIELD)
    BENCH_STRING_PROPERTIES(BENCH_STRING_FIELD)
    BENCH_ENUM_PROPERTIES(BENCH_ENUM_FIELD)
    BENCH_BOOLEAN_PROPERTIES(BENCH_BOOLEAN_FIELD)
};

// Twenty published handlers in a base class and twenty in its descendant, the way a
// form publishes its event handlers.
// clang-format off
#define BENCH_BASE_HANDLERS(X)                                                            \
    X(Base00) X(Base01) X(Base02) X(Base03) X(Base04) X(Base05) X(Base06) X(Base07)     \
    X(Base08) X(Base09) X(Base10) X(Base11) X(Base12) X(Base13) X(Base14) X(Base15)     \
    X(Base16) X(Base17) X(Base18) X(Base19)
#define BENCH_FORM_HANDLERS(X)                                                            \
    X(Form00) X(Form01) X(Form02) X(Form03) X(Form04) X(Form05) X(Form06) X(Form07)     \
    X(Form08) X(Form09) X(Form10) X(Form11) X(Form12) X(Form13) X(Form14) X(Form15)     \
    X(Form16) X(Form17) X(Form18) X(Form19)
// clang-format on
#define BENCH_HANDLER(Name) void Name(vcl::TObject* Sender);

class TBenchBaseForm : public vcl::TObject {
    VCL_CLASS(TBenchBaseForm, vcl::TObject)
public:
    BENCH_BASE_HANDLERS(BENCH_HANDLER)
};

class TBenchForm : public TBenchBaseForm {
    VCL_CLASS(TBenchForm, TBenchBaseForm)
public:
    BENCH_FORM_HANDLERS(BENCH_HANDLER)
};

class TBenchOtherForm : public vcl::TObject {
    VCL_CLASS(TBenchOtherForm, vcl::TObject)
public:
    void Unrelated(vcl::TObject* Sender);
};

}  // namespace bench
