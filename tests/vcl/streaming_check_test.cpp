// CheckFormText: the syntax check that the build runs on each form file.
#include <gtest/gtest.h>

#include "support/param_names.h"
#include "vcl/streaming.h"

namespace vcl::streaming_test {
namespace {

struct CheckedText {
    const char* text;
    const char* message;  // what CheckFormText raises for "forms/main.dfm"; empty for none
};

const CheckedText kCheckedTexts[] = {
    // What the parser refuses, at its line.
    {"object Main: TMainForm\n  Caption = = 1\nend\n",
     "forms/main.dfm:2: expected a value, found '='"},
    {"object Main: TMainForm\n  object Edit1: TEdit\n  end\n",
     "forms/main.dfm:4: missing 'end' of the object opened on line 1, found the end of the text"},
    {"object Main: TMainForm\n  Caption = 'abc\nend\n", "forms/main.dfm:2: unterminated string"},
    {"", "forms/main.dfm:1: expected 'object', 'inherited' or 'inline', found the end of the text"},
    // A property that a nested object's registered class does not publish.
    {"object Main: TMainForm\n  object Panel1: TPanel\n    object Button1: TButton\n"
     "      Caption = 'OK'\n      Captoin = 'OK'\n    end\n  end\nend\n",
     "forms/main.dfm:5: unknown property 'Captoin' of TButton"},
    // What only the instances can tell passes: the top object's class may derive from the
    // one named, an inherited component's too, a class may be registered only in the
    // program, and a list may be one that the class keeps itself.
    {"object Main: TForm\n  NoSuchProperty = 1\nend\n", ""},
    {"object Main: TMainForm\n  inherited Button1: TButton\n    NoSuchProperty = 1\n  end\nend\n",
     ""},
    {"object Main: TMainForm\n  object Grid1: TStringGrid\n    NoSuchWidths = (64 80)\n  end\n"
     "end\n",
     ""},
    // The check constructs nothing: names of the program's own classes, methods and
    // identifiers are not looked up.
    {"object Main: TNoSuchForm\n  NoSuchProperty = 1\n  OnClick = NoSuchMethod\nend\n", ""},
    {"inherited Main: TMainForm\n  object Gauge1: TNoSuchGauge\n    Value = clNoSuchColor\n  end\n"
     "end\n",
     ""},
};

void PrintTo(const CheckedText& checked, std::ostream* out) {
    *out << checked.text;
}

class CheckFormTextTest : public ::testing::TestWithParam<CheckedText> {};

TEST_P(CheckFormTextTest, RaisesWhatTheParserRefusesWithTheFileAndLine) {
    const CheckedText& checked = GetParam();
    if (*checked.message == '\0') {
        EXPECT_NO_THROW(CheckFormText(checked.text, "forms/main.dfm"));
        return;
    }
    try {
        CheckFormText(checked.text, "forms/main.dfm");
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message, checked.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, CheckFormTextTest, ::testing::ValuesIn(kCheckedTexts),
                         [](const auto& info) {
                             const CheckedText& checked = info.param;
                             return testing::NameFromText(
                                 info.index, *checked.message ? checked.message : checked.text);
                         });

TEST(CheckFormTextWithoutFile, NamesTheLineAlone) {
    try {
        CheckFormText("object Main: TMainForm\n  Caption = = 1\nend\n");
        FAIL() << "no EReadError";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message, "Line 2: expected a value, found '='");
    }
}

}  // namespace
}  // namespace vcl::streaming_test
