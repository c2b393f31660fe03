// A name that the reader does not know, written close to one it does, gets that one
// suggested: "did you mean 'Caption'?".
#include "streaming_fixture.h"
#include "support/param_names.h"

namespace vcl::streaming_test {
namespace {

// `text` is a complete form with the misspelt line third, so each message is expected at the same
// line.
struct Misspelt {
    String text;
    const char* message;  // after "Line 3: "
};

// GoogleTest finds this function through the parameter's namespace and shows the form text when a
// case fails, instead of the bytes of the struct.
void PrintTo(const Misspelt& misspelt, std::ostream* out) {
    *out << misspelt.text;
}

// A short name tolerates one edit: `Tg` lacks one letter of `Tag` and gets the suggestion, while
// `Tgaa` needs two edits and gets none. In the `Font.Hieght` case the message names TFont, as the
// unknown part is looked up in the sub-object's class.
const Misspelt kMisspelt[] = {
    // Two letters swapped, one left out, one too many, one changed; two edits for a long
    // name, one for a short one.
    {ProbeFormText("Cuont = 1"),
     "unknown property 'Cuont' of TStreamProbe (did you mean 'Count'?)"},
    {ProbeFormText("Font.Hieght = 1"),
     "unknown property 'Hieght' of TFont (did you mean 'Height'?)"},
    {ProbeFormText("Captionn = 'a'"),
     "unknown property 'Captionn' of TStreamProbe (did you mean 'Caption'?)"},
    {ProbeFormText("Tg = 1"), "unknown property 'Tg' of TStreamProbe (did you mean 'Tag'?)"},
    {ProbeFormText("Mode = pmRuning"),
     "unknown identifier 'pmRuning' for property 'Mode' of TStreamProbe (a TStreamMode, did you "
     "mean 'pmRunning'?)"},
    {ProbeFormText("Modes = [pmIdel]"),
     "unknown identifier 'pmIdel' for property 'Modes' of TStreamProbe (a TStreamMode, did you "
     "mean 'pmIdle'?)"},
    {ProbeFormText("Enabled = Ture"),
     "unknown identifier 'Ture' for property 'Enabled' of TStreamProbe (a Boolean, did you mean "
     "'True'?)"},
    {ProbeFormText("Color = clRde"),
     "unknown identifier 'clRde' for property 'Color' of TStreamProbe (did you mean 'clRed'?)"},
    {ProbeFormText("Cursor = crArow"),
     "unknown identifier 'crArow' for property 'Cursor' of TStreamProbe (did you mean "
     "'crArrow'?)"},
    {ProbeFormText("OnChange = ProbeChagne"),
     "unknown method 'ProbeChagne' of TStreamForm (did you mean 'ProbeChange'?)"},
    {ProbeFormText("Buddy = Prboe2"),
     "unknown component 'Prboe2' for property 'Buddy' of TStreamProbe (did you mean 'Probe2'?)"},
    // Nothing close: no suggestion.
    {ProbeFormText("Foo = 1"), "unknown property 'Foo' of TStreamProbe"},
    {ProbeFormText("Mode = pmFlying"),
     "unknown identifier 'pmFlying' for property 'Mode' of TStreamProbe (a TStreamMode)"},
    {ProbeFormText("Tgaa = 1"), "unknown property 'Tgaa' of TStreamProbe"},
};

class MisspeltName : public StreamingTest, public ::testing::WithParamInterface<Misspelt> {};

TEST_P(MisspeltName, GetsTheCloseOneSuggested) {
    try {
        // The returned form is ignored because the call is expected to throw; returning at all is
        // the failure recorded next.
        ReadForm(GetParam().text);
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        // The whole message is compared, so a suggestion that appears where none is expected fails
        // as well.
        EXPECT_EQ(error.Message, "Line 3: " + String(GetParam().message));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, MisspeltName, ::testing::ValuesIn(kMisspelt),
                         [](const ::testing::TestParamInfo<Misspelt>& info) {
                             // GoogleTest wants unique names made of letters, digits and
                             // underscores, whereas the messages hold spaces and quotes. The
                             // helper is therefore given the index along with the message.
                             return testing::NameFromText(info.index, info.param.message);
                         });

TEST_F(StreamingTest, AMisspeltClassGetsTheCloseOneAndAnUnknownOneTheLinkersPart) {
    // Two outcomes exist for an unknown class: a close registered name is suggested, and otherwise
    // the message explains how a class can be absent from the program. `TMarker` is close to none
    // and gets the explanation.
    for (const auto& [className, message] : std::vector<std::pair<String, String>>{
             {"TStreamPrboe", "unknown class 'TStreamPrboe' (did you mean 'TStreamProbe'?)"},
             {"TMarker",
              "unknown class 'TMarker' (no class of that name is registered; one of a static "
              "library that only form files name is left out by the linker unless the program "
              "links it with vcl_link_classes)"}}) {
        // Adds the class name to any failure in this round, since both rounds share the same lines
        // of code.
        SCOPED_TRACE(className);
        try {
            ReadForm("object Form: TStreamForm\n  object Marker1: " + className + "\n  end\nend\n");
            ADD_FAILURE() << "read without an error";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message, "Line 2: " + message);
        }
    }
}

}  // namespace
}  // namespace vcl::streaming_test
