// What a read records of the values its form texts stored: per root, per component, per
// path, in the form text's own spelling of the value as assigned.
#include "vcl/stored_values.h"
#include "streaming_fixture.h"

#include <malloc.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

namespace vcl::streaming_test {
namespace {

// Reads form texts and asks FindStoredValues what was recorded for the root. A lookup goes from
// the root to a component by name, where the empty name is the root itself, and from there to a
// value by its property path. The first tests read kStoredForm and check single values. The later
// ones follow a record through a second read, a failed read and the freeing of its root. The last
// ones fill records by hand with Entry, Store and Merge, with no form involved.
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

// One lookup in the record of kStoredForm. An empty Component means the root, Path has a dot for a
// sub-object's property, and Text must match to the letter.
struct StoredCase {
    const char* Name;
    const char* Component;
    const char* Path;
    const char* Text;
};

class StoredValuesTest : public StreamingTest, public ::testing::WithParamInterface<StoredCase> {};

// The form is read anew for each row. Each step is asserted before the next one dereferences it,
// so a missing component or path fails the row instead of crashing the run.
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

// Most rows differ from the spelling in the text on purpose: $10 comes back as 16, 255 as clRed,
// and [pmStopped, pmIdle] in the order in which the enumeration declares its values. The handler
// probechange takes the spelling under which TStreamForm publishes it.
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
    // The root comes first under its empty name, then the components in the order of the text.
    const std::vector<String> names = {"", "Probe1", "Probe2"};
    EXPECT_EQ(stored->ComponentNames(), names);
}

// The record is made once the read is done: a form applies the client size it read in
// its Loaded, a label sizes itself to its caption, and a check box's Checked sets its
// State, so each keeps what it starts with rather than what it held half way through
// the read, or its default.
TEST_F(StreamingTest, KeepsTheValuesAsTheyAreOnceTheReadIsDone) {
    // Width = 60 is a value that the label gives up again when it sizes itself to its caption.
    const char* const text =
        "object Shown: TForm\n"
        "  ClientWidth = 300\n"
        "  ClientHeight = 200\n"
        "  object Label1: TLabel\n"
        "    Width = 60\n"
        "    Caption = 'Hi'\n"
        "  end\n"
        "  object Check1: TCheckBox\n"
        "    Checked = True\n"
        "  end\n"
        "end\n";
    // No owner is passed, so the pointer here has to free the root, and the label and check box go
    // with it.
    std::unique_ptr<TComponent> form(ReadComponentFromText(text, nullptr));
    auto* label = static_cast<TControl*>(form->FindComponent("Label1"));
    // If the label had kept 60, the check of its Width below could not tell the value in the text
    // from the value after the read.
    ASSERT_NE(label->Width(), 60) << "the label did not size itself";
    const TStoredValues* stored = FindStoredValues(form.get());
    EXPECT_EQ(stored->Find("")->Find("ClientWidth")->Text, "300");
    EXPECT_EQ(stored->Find("")->Find("ClientHeight")->Text, "200");
    EXPECT_EQ(stored->Find("Label1")->Find("Width")->Text, IntToStr(label->Width()));
    // Checked is no stored value but a view of State, which the text set through it.
    ASSERT_NE(stored->Find("Check1")->Find("State"), nullptr);
    EXPECT_EQ(stored->Find("Check1")->Find("State")->Text, "cbChecked");
}

TEST_F(StreamingTest, ARootReadAgainKeepsTheLaterValueOfAPath) {
    TStreamForm* form = ReadForm(kStoredForm);
    // The third argument is the existing root to read into. This text names only Title, so the
    // Count of Probe1 must survive from the first read.
    ReadComponentFromText("object Form: TStreamForm\n  Title = 'Again'\nend\n", nullptr, form);
    const TStoredValues* stored = FindStoredValues(form);
    EXPECT_EQ(stored->Find("")->Find("Title")->Text, "'Again'");
    EXPECT_EQ(stored->Find("Probe1")->Find("Count")->Text, "16");
}

TEST_F(StreamingTest, AFailedReadRecordsNothing) {
    // Count is assigned before SetFixed refuses -1, so a value was already set when the read
    // failed. The second text sets only Fixed, and a Count found there could only come from the
    // failed read.
    EXPECT_THROW(ReadForm(ProbeFormText("Count = 1\nFixed = -1")), EReadError);
    TStreamForm* form = ReadForm(ProbeFormText("Fixed = 1"));
    EXPECT_EQ(FindStoredValues(form)->Find("Probe1")->Find("Count"), nullptr);
}

TEST_F(StreamingTest, AFreedRootTakesItsRecordAlong) {
    TStreamForm* form = ReadForm(ProbeFormText("Count = 1"));
    // Owner would free the form in TearDown. Deleting it here takes it out of Owner's list first.
    delete form;
    TStreamForm fresh(nullptr);
    EXPECT_EQ(FindStoredValues(&fresh), nullptr);
    EXPECT_EQ(FindStoredValues(nullptr), nullptr);
}

// The record keeps each value as the form text writes it: freeing the root gives that
// memory back at once, not at some later read.
TEST_F(StreamingTest, FreeingARootFreesItsRecord) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps heap figures of its own";
#else
    // glibc counts blocks from its heap in uordblks and large blocks that it maps singly in
    // hblkhd. A string of several megabytes may lie in either, so the sum is needed.
    const auto inUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    const String caption(size_t{4} << 20, 'x');
    // Taken after caption is built, so that its own 4 MiB count on both sides of the comparison.
    const size_t before = inUse();
    // The form text and the other temporaries end with this statement, before the second
    // measurement. A record left behind would hold some 4 MiB, well over the 1 MiB allowed for
    // small change.
    delete ReadForm(ProbeFormText("Caption = '" + caption + "'"));
    EXPECT_LT(inUse(), before + (size_t{1} << 20));
#endif
}

// A record of the root ("") and Timer1 .. TimerN, each storing its number as "Tag".
TStoredValues NumberedRecord(int count) {
    TStoredValues record;
    // The root is entered first, so it has index 0 in ComponentNames and TimerN has index N.
    record.Entry("").Store("Tag", "0");
    for (int n = 1; n <= count; ++n) record.Entry("Timer" + IntToStr(n)).Store("Tag", IntToStr(n));
    return record;
}

// Count is the number of timers besides the root, so even a record with Count 0 has one entry.
struct LookupCase {
    const char* Name;
    int Count;
    const char* Lookup;
    const char* Tag;  // nil when the record has no such component
};

class StoredLookupTest : public ::testing::TestWithParam<LookupCase> {};

// Each Tag holds the number of its timer, so the text proves that the right entry was found:
// tImEr2718 must give 2718, not just some component.
TEST_P(StoredLookupTest, FindsEachComponentByNameIgnoringCase) {
    const TStoredValues record = NumberedRecord(GetParam().Count);
    const TStoredComponent* found = record.Find(GetParam().Lookup);
    if (GetParam().Tag == nullptr) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Find("Tag")->Text, GetParam().Tag);
}

// The names that must be missing lie close to existing ones: one past the end, a bare prefix, and
// Timer10 with a letter added. A lookup that compared only part of the name would find something.
const LookupCase kLookupCases[] = {
    {"RootOfAnEmptyRecord", 0, "", "0"},
    {"MissingFromAnEmptyRecord", 0, "Timer1", nullptr},
    {"OnlyComponent", 1, "Timer1", "1"},
    {"OtherCase", 1, "TIMER1", "1"},
    {"RootAmongMany", 5000, "", "0"},
    {"FirstAfterManyGrowths", 5000, "timer1", "1"},
    {"MiddleInMixedCase", 5000, "tImEr2718", "2718"},
    {"Last", 5000, "Timer5000", "5000"},
    {"OnePastTheLast", 5000, "Timer5001", nullptr},
    {"PrefixOfTheNames", 5000, "Timer", nullptr},
    {"NameWithATail", 5000, "Timer10x", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Record, StoredLookupTest, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return String(info.param.Name); });

TEST(StoredValuesRecord, ANameAddedAgainInOtherCaseKeepsItsEntryAndFirstSpelling) {
    TStoredValues record = NumberedRecord(100);
    // The address is kept while 900 more entries are added. If Entry moved older entries as the
    // record grows, this pointer would dangle.
    TStoredComponent* first = &record.Entry("Timer7");
    for (int n = 101; n <= 1000; ++n) record.Entry("Timer" + IntToStr(n));
    EXPECT_EQ(&record.Entry("TIMER7"), first) << "an entry stays where it is as others are added";
    // 1000 timers and the root; asking for TIMER7 added nothing.
    ASSERT_EQ(record.ComponentNames().size(), 1001u);
    EXPECT_EQ(record.ComponentNames()[7], "Timer7");
    EXPECT_EQ(record.ComponentNames()[1000], "Timer1000");
}

TEST(StoredValuesRecord, MergeAddsNewComponentsAfterTheOldAndKeepsTheLaterValue) {
    TStoredValues record = NumberedRecord(2);
    TStoredValues later;
    // Both names differ in case from those in the record. The value must replace the old one under
    // Timer2 and Tag, which is why Values still has one entry afterwards.
    later.Entry("timer2").Store("tag", "twenty");
    later.Entry("Timer3").Store("Tag", "3");
    record.Merge(later);
    const std::vector<String> names = {"", "Timer1", "Timer2", "Timer3"};
    EXPECT_EQ(record.ComponentNames(), names);
    EXPECT_EQ(record.Find("Timer2")->Find("Tag")->Text, "twenty");
    EXPECT_EQ(record.Find("Timer2")->Values().size(), 1u);
    EXPECT_EQ(record.Find("Timer3")->Find("Tag")->Text, "3");
}

}  // namespace
}  // namespace vcl::streaming_test
