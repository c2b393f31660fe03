// Bad form texts: each raises EReadError naming its line and leaves nothing behind.
#include "streaming_fixture.h"
#include "support/param_names.h"

namespace vcl::streaming_test {
namespace {

// Feeds broken form texts to the reader and checks both the error it raises and the state it
// leaves behind. The table rows run through BadTextTest, which reads each text as a new form,
// compares the line and a piece of the message, and then expects an empty owner and no live probe.
// The tests after the table cover what a row cannot express: a root that existed before the read,
// an exception from a component's constructor, and a name already taken in the owner. They rely on
// the fixture's log and probe count, which start clean for each test.
struct BadText {
    String text;
    // Counted from 1, the first line of the text.
    int line;
    const char* piece;  // part of the message after "Line N: "
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of BadText. A
// failing case then shows its form text instead of the bytes of the struct.
void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.text;
}

String Nested(int depth) {
    String text;
    for (int i = 0; i < depth; ++i) text += "object P" + IntToStr(i) + ": TStreamProbe\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
}

const BadText kBadTexts[] = {
    // The text's own syntax.
    {"", 1, "expected 'object', 'inherited' or 'inline', found the end of the text"},
    {"object Form: TStreamForm\n  object Probe1: TStreamProbe\n  end\n", 4,
     "missing 'end' of the object opened on line 1"},
    {"object Form: TStreamForm\nend\nend\n", 3, "text after the end of the top object"},
    {"object Form: TStreamForm\n  Title 'x'\nend", 2, "expected '='"},
    {"object Form: TStreamForm\n  Title =", 2, "expected a value, found the end of the text"},
    {"object : TStreamForm\nend", 1, "found identifier 'object'"},
    {"object Form: TStreamForm\n  object : TStreamProbe\n  end\nend", 2, "expected '=', found ':'"},
    {ProbeFormText("Caption = 'abc"), 3, "unterminated string"},
    {ProbeFormText("Caption = 'a' +\n 5"), 4, "expected a string after '+'"},
    {ProbeFormText("Caption = #256"), 3, "character code out of range"},
    {ProbeFormText("Caption = #"), 3, "malformed character code"},
    {ProbeFormText("Caption = @"), 3, "unexpected character '@'"},
    {ProbeFormText("Caption = 'a'\x01"), 3, "unexpected character #1"},
    {ProbeFormText("Count = 12abc"), 3, "malformed number"},
    {ProbeFormText("Ratio = 1E"), 3, "the exponent has no digits"},
    {ProbeFormText("Count = $"), 3, "'$' without hexadecimal digits"},
    {ProbeFormText("Count = - x"), 3, "expected a number after '-'"},
    {ProbeFormText("Modes = [1]"), 3, "expected a set element"},
    {ProbeFormText("Modes = [pmIdle pmRunning]"), 3, "expected ','"},
    {ProbeFormText("Items.Strings = (('a'))"), 3, "expected a list item"},
    {ProbeFormText("Font. = 1"), 3, "expected a property name after '.'"},
    {ProbeFormText("Tag = {0A0B}"), 3, "binary data is not supported"},
    {ProbeFormText("Tag = <item end>"), 3, "collections are not supported"},
    {Nested(65), 65, "objects nested deeper than 64 levels"},
    {Nested(64) + "x", 129, "text after the end of the top object"},
    {"object Form: TStreamForm\r\n  object Probe1: TStreamProbe\r\n    Foo = 1\r\n  end\r\nend", 3,
     "unknown property 'Foo' of TStreamProbe"},
    {"object Form: TStreamForm\r\r  Foo = 1\rend", 3, "unknown property 'Foo' of TStreamForm"},
    {"object Form: TStreamForm\n" + String(1, '\0'), 2, "unexpected character #0"},
    // A malformed token anywhere in the text is reported before an earlier syntax error.
    {"object Form: TStreamForm\n  Title 'x'\n  Tag = 12abc\nend", 3, "malformed number"},
    {"object Form: TStreamForm\nend\nend\n@", 4, "unexpected character '@'"},
    {"object Form: TStreamForm\n  Title = =\nend\n'open", 4, "unterminated string"},
    {ProbeFormText("Modes = [1]\n Tag = $") + "\n#", 4, "'$' without hexadecimal digits"},
    // Numbers out of range.
    {ProbeFormText("Count = 99999999999999999999999"), 3, "integer overflow"},
    {ProbeFormText("Huge = 9223372036854775808"), 3, "integer overflow"},
    {ProbeFormText("Huge = -9223372036854775809"), 3, "integer overflow"},
    {ProbeFormText("Count = 2147483648"), 3,
     "value 2147483648 out of range for property 'Count' of TStreamProbe"},
    {ProbeFormText("Tiny = 256"), 3, "out of range"},
    {ProbeFormText("Tiny = -1"), 3, "out of range"},
    {ProbeFormText("Big = -1"), 3, "out of range"},
    {ProbeFormText("Short = $10000"), 3, "out of range"},
    {ProbeFormText("Scale = 1E39"), 3, "value out of range for property 'Scale'"},
    {ProbeFormText("Ratio = 1E5000"), 3, "number out of range"},
    // Classes and components.
    {"object Form: TNoSuchClass\nend", 1, "unknown class 'TNoSuchClass'"},
    {"object Form: TStreamForm\n  object F: TFont\n  end\nend", 2,
     "class 'TFont' is not a component"},
    {"object Form: TStreamForm\n  object A: TStreamAbstract\n  end\nend", 2,
     "class 'TStreamAbstract' cannot be created"},
    {"object Form: TStreamForm\n  object Probe1: TStreamProbe\n  end\n  object probe1: "
     "TStreamProbe\n"
     "  end\nend",
     4, "duplicate name 'probe1'"},
    {"object Form: TStreamForm\n  object Other1: TStreamProbe\n  end\nend", 2,
     "type mismatch: field 'Other1' of TStreamForm holds a TStreamOther, not a TStreamProbe"},
    {"object Form: TStreamForm\n  inherited Probe1: TStreamProbe\n  end\nend", 2,
     "no inherited component 'Probe1' in TStreamForm"},
    {"inherited Form: TStreamForm\nend", 1, "no component to read the inherited TStreamForm"},
    // Properties and their values.
    {ProbeFormText("Foo = 1"), 3, "unknown property 'Foo' of TStreamProbe"},
    {ProbeFormText("Font.Foo = 1"), 3, "unknown property 'Foo' of TFont"},
    {ProbeFormText("Count.Value = 1"), 3, "property 'Count' of TStreamProbe is not an object"},
    {ProbeFormText("Buddy.Count = 1"), 3, "property 'Buddy' of TStreamProbe is nil"},
    {ProbeFormText("Strings = ('a')"), 3, "unknown property 'Strings' of TStreamProbe"},
    {ProbeFormText("Serial = 8"), 3, "property 'Serial' of TStreamProbe is read-only"},
    {ProbeFormText("Font = 8"), 3, "property 'Font' of TStreamProbe is an object"},
    {ProbeFormText("Count = 'text'"), 3,
     "type mismatch: property 'Count' of TStreamProbe takes an integer, not a string"},
    {ProbeFormText("Count = 1.5"), 3, "takes an integer, not a float"},
    {ProbeFormText("Count = clRed"), 3, "unknown identifier 'clRed' for property 'Count'"},
    {ProbeFormText("Caption = 5"), 3, "takes a string, not an integer"},
    {ProbeFormText("Caption = Probe2"), 3, "takes a string, not an identifier"},
    {ProbeFormText("Letter = 'ab'"), 3, "takes one character, not a string"},
    {ProbeFormText("Ratio = 'x'"), 3, "takes a number"},
    {ProbeFormText("Enabled = 1"), 3, "takes an identifier, not an integer"},
    {ProbeFormText("Enabled = Yes"), 3, "unknown identifier 'Yes' for property 'Enabled'"},
    {ProbeFormText("Mode = pmFlying"), 3, "unknown identifier 'pmFlying'"},
    {ProbeFormText("Modes = [pmIdle, pmNope]"), 3, "unknown identifier 'pmNope'"},
    {ProbeFormText("Modes = pmIdle"), 3, "takes a set, not an identifier"},
    {ProbeFormText("Color = clNoSuchColour"), 3, "unknown identifier 'clNoSuchColour'"},
    {ProbeFormText("Cursor = crNoSuchCursor"), 3, "unknown identifier 'crNoSuchCursor'"},
    {ProbeFormText("Extra = [pmIdle]"), 3, "takes a number, a string or True or False"},
    {ProbeFormText("Items.Strings = ('a' 5)"), 3, "takes strings only, not an integer"},
    {ProbeFormText("Items.Strings = 'a'"), 3, "takes a list of strings"},
    {ProbeFormText("Fixed = -1"), 3,
     "cannot assign property 'Fixed' of TStreamProbe: Fixed must not be negative"},
    {ProbeFormText("Name = '1abc'"), 3, "not a valid identifier"},
    {ProbeFormText("OnChange = Missing"), 3, "unknown method 'Missing' of TStreamForm"},
    {ProbeFormText("OnChange = Unpublished"), 3, "unknown method 'Unpublished'"},
    {ProbeFormText("OnQuery = ProbeChange"), 3,
     "type mismatch: method 'ProbeChange' of TStreamForm does not fit property 'OnQuery'"},
    {ProbeFormText("OnChange = 'ProbeChange'"), 3, "takes a method name"},
    {ProbeFormText("Buddy = Nobody"), 3, "unknown component 'Nobody' for property 'Buddy'"},
    {ProbeFormText("Buddy = Other1"), 3,
     "type mismatch: property 'Buddy' of TStreamProbe takes a TStreamProbe, not the TStreamOther "
     "'Other1'"},
    {ProbeFormText("Buddy = Form"), 3, "not the TStreamForm 'Form'"},
    {ProbeFormText("Buddy = 5"), 3, "takes a component name"},
    {ProbeFormText("Count = 1\n  Count = 2\n\n  Foo = 3"), 6, "unknown property 'Foo'"},
};

class BadTextTest : public StreamingTest, public ::testing::WithParamInterface<BadText> {};

TEST_P(BadTextTest, RaisesReadErrorAndFreesWhatItBuilt) {
    const BadText& bad = GetParam();
    String expected = "Line " + IntToStr(bad.line) + ": ";
    try {
        ReadForm(bad.text);
        // This does not end the test as FAIL would, so the checks of the owner and the probes
        // below still run.
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        // With position 0, rfind can match only at the very start, so the message has to begin
        // with the line.
        EXPECT_EQ(error.Message.rfind(expected, 0), 0u) << error.Message;
        EXPECT_NE(error.Message.find(bad.piece), String::npos) << error.Message;
    }
    // Owner was empty before the read, so even the half-built root has to be gone.
    EXPECT_EQ(Owner.ComponentCount(), 0);
    EXPECT_EQ(LiveProbes(), 0);
    // Loaded must not have run on anything, even where the fault is a reference such as Buddy =
    // Nobody in a text whose objects are otherwise complete.
    for (const String& entry : Log()) EXPECT_EQ(entry.rfind("loaded", 0), String::npos) << entry;
}

INSTANTIATE_TEST_SUITE_P(Texts, BadTextTest, ::testing::ValuesIn(kBadTexts),
                         [](const ::testing::TestParamInfo<BadText>& info) {
                             // The index goes along because pieces repeat, as "out of range" does
                             // for several rows, and GoogleTest needs a different name for each
                             // case.
                             return testing::NameFromText(info.index, info.param.piece);
                         });

TEST_F(StreamingTest, FailedReadIntoAnExistingRootFreesOnlyWhatItAdded) {
    // The root lives on the stack and is there before the reads, so a failed read may not delete
    // it or the probe it already owns.
    TStreamForm form(&Owner);
    auto* kept = new TStreamProbe(&form);
    kept->SetName("Kept");
    try {
        // The form text is complete by itself; the added word after its last "end" is what makes
        // it fail.
        ReadRootFromText(&form, ProbeFormText("Count = 1") + "garbage");
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        EXPECT_NE(error.Message.find("text after the end"), String::npos) << error.Message;
    }
    try {
        // This text has no syntax error. It fails on the value given to Probe1, a component that
        // the read itself has to add to the form.
        ReadRootFromText(&form, ProbeFormText("Count = 'one'"));
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError&) {
    }
    // Kept must be the only component left, so neither failed read may leave Probe1, Probe2 or
    // Other1 in the form.
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Components(0), kept);
    EXPECT_EQ(form.Probe1, nullptr) << "the field of a freed component was left set";
    // A root or component left in the loading state would go on behaving as if a read were under
    // way, so a failed read has to clear csLoading from both.
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
    EXPECT_FALSE(kept->ComponentState().Contains(csLoading));
    // The one probe alive is kept; the probes that the failed reads created have been freed.
    EXPECT_EQ(LiveProbes(), 1);
}

TEST_F(StreamingTest, ConstructorExceptionPassesUnchangedAfterTheCleanUp) {
    // Probe1 comes before the refusing component, so a probe already exists when the constructor
    // throws and the clean-up has something to free.
    const String text =
        "object Form: TStreamForm\n"
        "  object Probe1: TStreamProbe\n"
        "  end\n"
        "  object Refuser: TStreamRefuser\n"
        "  end\n"
        "end\n";
    try {
        ReadForm(text);
        // The order of the handlers matters: EReadError is an Exception as well, so the general
        // handler placed first would take a wrapped error too.
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        ADD_FAILURE() << "wrapped: " << error.Message;
    } catch (const Exception& error) {
        // The full message is compared, so a "Line N: " put in front of it would fail the test.
        EXPECT_EQ(error.Message, "Only one, please!");
    }
    EXPECT_EQ(Owner.ComponentCount(), 0);
    EXPECT_EQ(LiveProbes(), 0);
}

TEST_F(StreamingTest, DuplicateTopNameInTheOwnerIsRefused) {
    ReadForm("object Form: TStreamForm\nend");
    try {
        // Names are compared without regard to letter case, so FORM collides with the Form that
        // the owner already has.
        ReadForm("object FORM: TStreamForm\nend");
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        // The message quotes the name as the refused text spells it, not as the existing component
        // does.
        EXPECT_EQ(error.Message, "Line 1: duplicate name 'FORM'");
    }
    // The first form stays and the refused one leaves nothing in the owner.
    EXPECT_EQ(Owner.ComponentCount(), 1);
}

}  // namespace
}  // namespace vcl::streaming_test
