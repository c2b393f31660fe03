// CheckFormText: the check that the build runs on each form file.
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
    // The object left open is the one whose `end` is missing, as the indentation tells:
    // the `end` of line 5 is its owner's.
    {"object Main: TMainForm\n  object Panel1: TPanel\n    object Button1: TButton\n"
     "      Caption = 'OK'\n  end\nend\n",
     "forms/main.dfm:7: missing 'end' of the object opened on line 3, found the end of the text"},
    {"object Main: TMainForm\n  Caption = 'abc\nend\n", "forms/main.dfm:2: unterminated string"},
    {"", "forms/main.dfm:1: expected 'object', 'inherited' or 'inline', found the end of the text"},
    // A property that a nested object's registered class does not publish.
    {"object Main: TMainForm\n  object Panel1: TPanel\n    object Button1: TButton\n"
     "      Caption = 'OK'\n      Captoin = 'OK'\n    end\n  end\nend\n",
     "forms/main.dfm:5: unknown property 'Captoin' of TButton (did you mean 'Caption'?)"},
    // What the reader refuses of the values of an object of a registered class, read
    // through the class's own setters: a value of the wrong kind or out of the type's
    // range, one the setter refuses, a list the class does not keep.
    {"object Main: TMainForm\n  object Panel1: TPanel\n    Height = abc\n  end\nend\n",
     "forms/main.dfm:3: unknown identifier 'abc' for property 'Height' of TPanel"},
    {"object Main: TMainForm\n  object Probe1: TStreamProbe\n    Small = 200\n  end\nend\n",
     "forms/main.dfm:3: value 200 out of range for property 'Small' of TStreamProbe (-128..127)"},
    {"object Main: TMainForm\n  object Probe1: TStreamProbe\n    Fixed = -1\n  end\nend\n",
     "forms/main.dfm:3: cannot assign property 'Fixed' of TStreamProbe: Fixed must not be "
     "negative"},
    {"object Main: TMainForm\n  object Grid1: TStringGrid\n    NoSuchWidths = (64 80)\n  end\n"
     "end\n",
     "forms/main.dfm:3: unknown property 'NoSuchWidths' of TStringGrid"},
    {"object Main: TMainForm\n  object Button1: TButton\n    OnClick = 12\n  end\nend\n",
     "forms/main.dfm:3: type mismatch: property 'OnClick' of TButton takes a method name, not an "
     "integer"},
    // Two components of one name, at the second; the reader compares names as the
    // platform does, ignoring letter case.
    {"object Main: TMainForm\n  object Panel1: TPanel\n    object Button1: TButton\n    end\n"
     "  end\n  object button1: TCustomGadget\n  end\nend\n",
     "forms/main.dfm:6: duplicate name 'button1'"},
    // References name the root or a component of the text, of the class the property
    // takes.
    {"object Main: TMainForm\n  object Label1: TLabel\n    FocusControl = Edit2\n  end\n"
     "  object Edit1: TEdit\n  end\nend\n",
     "forms/main.dfm:3: unknown component 'Edit2' for property 'FocusControl' of TLabel (did you "
     "mean 'Edit1'?)"},
    {"object Main: TMainForm\n  object Label1: TLabel\n    FocusControl = Label2\n  end\n"
     "  object Label2: TLabel\n  end\nend\n",
     "forms/main.dfm:3: type mismatch: property 'FocusControl' of TLabel takes a TWinControl, not "
     "the TLabel 'Label2'"},
    {"object Main: TMainForm\n  object Label1: TLabel\n    FocusControl = Edit1\n  end\n"
     "  object Edit1: TEdit\n  end\nend\n",
     ""},
    // What only the instances can tell passes: the top object's class may derive from the
    // one named, an inherited component's too, a class may be registered only in the
    // program, a component of an ancestor's text may be the one a reference names, and a
    // list may be one that the class keeps itself.
    {"object Main: TForm\n  NoSuchProperty = 1\nend\n", ""},
    {"object Main: TMainForm\n  inherited Button1: TButton\n    NoSuchProperty = 1\n  end\nend\n",
     ""},
    {"object Main: TMainForm\n  object Grid1: TStringGrid\n    ColWidths = (64 80)\n  end\n"
     "end\n",
     ""},
    {"object Main: TMainForm\n  object Label1: TLabel\n    FocusControl = Gauge1\n  end\n"
     "  object Gauge1: TNoSuchGauge\n  end\nend\n",
     ""},
    {"inherited Main: TMainForm\n  object Label1: TLabel\n    FocusControl = Edit1\n  end\nend\n",
     ""},
    // Names of the program's own classes, methods and identifiers are not looked up.
    {"object Main: TNoSuchForm\n  NoSuchProperty = 1\n  OnClick = NoSuchMethod\nend\n", ""},
    {"inherited Main: TMainForm\n  object Gauge1: TNoSuchGauge\n    Value = clNoSuchColor\n  end\n"
     "end\n",
     ""},
    {"object Main: TMainForm\n  object Button1: TButton\n    OnClick = NoSuchMethod\n  end\nend\n",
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
