// What a read records of the values its form texts stored: per root, per component, per
// path, in the form text's own spelling of the value as assigned.
#include "vcl/stored_values.h"
#include "streaming_fixture.h"

namespace vcl::streaming_test {
namespace {

const char* const kStoredForm =
    "object Form: TStreamForm\n"
    "  Title = 'Main' + ' form'\n"
    "  object Probe1: TStreamProbe\n"
    "    Count = $10\n"
    "    Color = 255\n"
    "    Font.Height = -11\n"
    "    Items.Strings = (\n"
    "      'one'\n"
    "      'it''s')\n"
    "    Modes = [pmStopped, pmIdle]\n"
    "    Buddy = Probe2\n"
    "    OnChange = probechange\n"
    "  end\n"
    "  object Probe2: TStreamProbe\n"
    "  end\n"
    "end\n";

struct StoredCase {
    const char* Name;
    const char* Component;
    const char* Path;
    const char* Text;
};

class StoredValuesTest : public StreamingTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValuesTest, KeepsTheValueAsTheFormTextWritesItOnceAssigned) {
    TStreamForm* form = ReadForm(kStoredForm);
    const TStoredValues* stored = FindStoredValues(form);
    ASSERT_NE(stored, nullptr);
    const TStoredComponent* component = stored->Find(GetParam().Component);
    ASSERT_NE(component, nullptr);
    const TStoredValue* value = component->Find(GetParam().Path);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Text, GetParam().Text);
}

const StoredCase kStoredCases[] = {
    {"JoinedStringOfTheRoot", "", "Title", "'Main form'"},
    {"HexadecimalInteger", "Probe1", "Count", "16"},
    {"ColourByNumberKeepsItsName", "Probe1", "Color", "clRed"},
    {"SubObjectPath", "Probe1", "Font.Height", "-11"},
    {"StringList", "Probe1", "Items.Strings", "('one' 'it''s')"},
    {"SetInOrdinalOrder", "Probe1", "Modes", "[pmIdle, pmStopped]"},
    {"ComponentReference", "Probe1", "Buddy", "Probe2"},
    {"HandlerInTheSpellingOfTheRoot", "Probe1", "OnChange", "ProbeChange"},
    {"PathIgnoresLetterCase", "probe1", "font.height", "-11"},
};

INSTANTIATE_TEST_SUITE_P(Values, StoredValuesTest, ::testing::ValuesIn(kStoredCases),
                         [](const auto& info) { return String(info.param.Name); });

TEST_F(StreamingTest, StoresNothingForAPropertyTheTextLeftOut) {
    TStreamForm* form = ReadForm(kStoredForm);
    const TStoredValues* stored = FindStoredValues(form);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Find("Probe1")->Find("Caption"), nullptr);
    ASSERT_NE(stored->Find("Probe2"), nullptr) << "a component read without values is known";
    EXPECT_TRUE(stored->Find("Probe2")->Values().empty());
    EXPECT_EQ(stored->Find("Probe3"), nullptr);
    const std::vector<String> names = {"", "Probe1", "Probe2"};
    EXPECT_EQ(stored->ComponentNames(), names);
}

TEST_F(StreamingTest, ARootReadAgainKeepsTheLaterValueOfAPath) {
    TStreamForm* form = ReadForm(kStoredForm);
    ReadComponentFromText("object Form: TStreamForm\n  Title = 'Again'\nend\n", nullptr, form);
    const TStoredValues* stored = FindStoredValues(form);
    EXPECT_EQ(stored->Find("")->Find("Title")->Text, "'Again'");
    EXPECT_EQ(stored->Find("Probe1")->Find("Count")->Text, "16");
}

TEST_F(StreamingTest, AFailedReadRecordsNothing) {
    EXPECT_THROW(ReadForm(ProbeFormText("Count = 1\nFixed = -1")), EReadError);
    TStreamForm* form = ReadForm(ProbeFormText("Fixed = 1"));
    EXPECT_EQ(FindStoredValues(form)->Find("Probe1")->Find("Count"), nullptr);
}

TEST_F(StreamingTest, AFreedRootTakesItsRecordAlong) {
    TStreamForm* form = ReadForm(ProbeFormText("Count = 1"));
    delete form;
    TStreamForm fresh(nullptr);
    EXPECT_EQ(FindStoredValues(&fresh), nullptr);
    EXPECT_EQ(FindStoredValues(nullptr), nullptr);
}

}  // namespace
}  // namespace vcl::streaming_test
