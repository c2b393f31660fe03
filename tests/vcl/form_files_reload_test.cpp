// Reloading a form file edited on disk: what its text changed of the program's, and the
// writes that take only that into the live components.
#include "streaming_fixture.h"
#include "support/scratch_folder.h"
#include "vcl/form_files.h"
#include "vcl/stored_values.h"

namespace vcl::streaming_test {
namespace {

using vcl::testing::TScopedVariable;
using vcl::testing::TScratchFolder;

const char* const kText =
    "object Form: TStreamForm\n"
    "  Title = 'Form'\n"
    "  object Probe1: TStreamProbe\n"
    "    Count = 3\n"
    "    Items.Strings = (\n"
    "      'one'\n"
    "      'two')\n"
    "    Modes = [pmIdle, pmStopped]\n"
    "  end\n"
    "  object Probe2: TStreamProbe\n"
    "    Buddy = Probe1\n"
    "  end\n"
    "end\n";

// Gives an edit as one line: kind, component, path, parent and text, so that a failed test shows
// readable strings. The root has an empty component name, as in "Changed .Title 'Main'"; a block
// added directly under the root has an empty parent, which leaves two blanks, as in
// "ComponentAdded Probe2 in  TStreamOther".
String EditText(const TFormEdit& edit) {
    // Indexed by the enum's value, so the names must stand in the order of TFormEditKind, and a
    // new kind needs its name here.
    static const char* const kinds[] = {"Changed", "Added", "Removed", "ComponentAdded",
                                        "ComponentRemoved"};
    String text = String(kinds[static_cast<int>(edit.Kind)]) + " " + edit.Component;
    if (!edit.Path.empty()) text += "." + edit.Path;
    if (edit.Kind == TFormEditKind::ComponentAdded) text += " in " + edit.Parent;
    if (!edit.Text.empty()) text += " " + edit.Text;
    return text;
}

std::vector<String> EditTexts(const std::vector<TFormEdit>& edits) {
    std::vector<String> texts;
    for (const TFormEdit& edit : edits) texts.push_back(EditText(edit));
    return texts;
}

std::vector<String> ReportTexts(const std::vector<TFormReport>& reports) {
    std::vector<String> texts;
    for (const TFormReport& report : reports) texts.push_back(report.Text());
    return texts;
}

struct DiffCase {
    const char* Name;
    const char* From;  // a piece of kText
    const char* To;
    std::vector<String> Edits;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of its bytes.
void PrintTo(const DiffCase& diff, std::ostream* out) {
    *out << diff.Name;
}

// Values are compared by what they mean. In RespelledButEqual $3 is 3, 'o' + 'ne' is 'one', #116
// is the letter t so #116'wo' is 'two', and neither the case of names nor the order within a set
// counts. An added block is one edit: Count = 7 of the new Probe3 gets none of its own. Another
// class under the same name is an addition and a removal.
const DiffCase kDiffCases[] = {
    {"ChangedValue", "Count = 3", "Count = 42", {"Changed Probe1.Count 42"}},
    {"ValueOfTheRoot", "Title = 'Form'", "Title = 'Main'", {"Changed .Title 'Main'"}},
    {"StringList", "'two')", "'three')", {"Changed Probe1.Items.Strings ('one' 'three')"}},
    {"AddedValue",
     "Count = 3\n",
     "Count = 3\n    Caption = 'it''s'#9\n",
     {"Added Probe1.Caption 'it''s'#9"}},
    {"RemovedValue", "    Count = 3\n", "", {"Removed Probe1.Count"}},
    {"RespelledButEqual",
     "Count = 3\n    Items.Strings = (\n      'one'\n      'two')\n"
     "    Modes = [pmIdle, pmStopped]",
     "count = $3\n    Items.Strings = ('o' + 'ne' #116'wo')\n    Modes = [PMSTOPPED, pmIdle]",
     {}},
    {"NegativeHexadecimal", "Count = 3", "Count = -$FF", {"Changed Probe1.Count -$FF"}},
    {"AddedBlock",
     "  end\n  object Probe2",
     "    object Probe3: TStreamProbe\n      Count = 7\n    end\n  end\n  object Probe2",
     {"ComponentAdded Probe3 in Probe1 TStreamProbe"}},
    {"RemovedBlock",
     "  object Probe2: TStreamProbe\n    Buddy = Probe1\n  end\n",
     "",
     {"ComponentRemoved Probe2 TStreamProbe"}},
    {"BlockOfAnotherClass",
     "Probe2: TStreamProbe\n    Buddy = Probe1\n",
     "Probe2: TStreamOther\n",
     {"ComponentAdded Probe2 in  TStreamOther", "ComponentRemoved Probe2 TStreamProbe"}},
};

// No StreamingTest here: DiffFormTexts works on two texts alone, with no live form and no
// registration.
class ReloadDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(ReloadDiffTest, ListsWhatTheNewTextChanged) {
    const TFormReload reload =
        DiffFormTexts(kText, Replaced(kText, GetParam().From, GetParam().To), "stream.form");
    EXPECT_EQ(reload.Error, "");
    EXPECT_EQ(EditTexts(reload.Edits), GetParam().Edits);
}

INSTANTIATE_TEST_SUITE_P(Texts, ReloadDiffTest, ::testing::ValuesIn(kDiffCases),
                         [](const auto& info) { return String(info.param.Name); });

TEST(ReloadDiff, ANewTextThatDoesNotReadGivesItsLineAndNoEdits) {
    const TFormReload reload =
        DiffFormTexts(kText, Replaced(kText, "Count = 3", "Count = = 3"), "forms/stream.form");
    // Count is on the fourth line of kText, and the third argument of DiffFormTexts supplies the
    // name before it.
    EXPECT_EQ(reload.Error, "forms/stream.form:4: expected a value, found '='");
    EXPECT_TRUE(reload.Edits.empty());
}

// A root read from kText, whose class's form resource is kText, from a file of a scratch
// source folder.
class ReloadTest : public StreamingTest {
protected:
    // Everything starts in step: file, registered text and live root hold the same values, so what
    // a test writes through Edited is the only difference on disk.
    void SetUp() override {
        StreamingTest::SetUp();
        Sources.Write("stream.form", kText);
        RegisterFormResource("TStreamForm", kText, "stream.form", Sources.Path().string());
        Form = ReadForm(kText);
    }
    void TearDown() override {
        UnregisterFormResource("TStreamForm");
        StreamingTest::TearDown();
    }

    // The file edited on disk, read against the program's text.
    TFormReload Edited(const String& text) {
        // Only the file changes; the registered text stays as it was, and that is what
        // ReadFormFileChanges compares with.
        Sources.Write("stream.form", text);
        return ReadFormFileChanges("TStreamForm");
    }

    TScopedVariable NoOverride{"ORVEX_SOURCE_DIR", nullptr};
    TScratchFolder Sources;
    TStreamForm* Form = nullptr;
};

TEST_F(ReloadTest, WritesWhatTheFileChangedAndKeepsTheUsersOtherEdits) {
    // These two live edits are not among the file's changes, so the reload must leave them
    // standing although it writes other properties of the same component.
    Form->Probe1->Caption = "typed live";
    Form->Probe1->GetItems()->Add("live line");
    String text = Replaced(kText, "Count = 3", "Count = 42");
    text = Replaced(text, "[pmIdle, pmStopped]", "[pmRunning]");
    const TFormReload reload = Edited(text);
    EXPECT_TRUE(ApplyFormReload(Form, reload).empty());
    EXPECT_EQ(Form->Probe1->GetCount(), 42);
    EXPECT_EQ(Form->Probe1->Modes, TStreamModes{pmRunning});
    EXPECT_EQ(Form->Probe1->Caption, "typed live");
    EXPECT_EQ(Form->Probe1->GetItems()->Count(), 3) << "the file did not change the items";
    const TStoredValues* stored = FindStoredValues(Form);
    EXPECT_EQ(stored->Find("Probe1")->Find("Count")->Text, "42");
    EXPECT_EQ(stored->Find("Probe1")->Find("Modes")->Text, "[pmRunning]");
    // Applying also makes the file's text the registered one, so reading the file again right
    // after finds no edits.
    EXPECT_EQ(*FindFormResource("TStreamForm"), text);
    EXPECT_TRUE(ReadFormFileChanges("TStreamForm").Edits.empty()) << "the program has the file";
}

TEST_F(ReloadTest, EachWriteGoesThroughTheCallersStep) {
    const TFormReload reload = Edited(
        Replaced(Replaced(kText, "Count = 3", "Count = 42"), "Title = 'Form'", "Title = 'T'"));
    std::vector<String> steps;
    TFormReloadOptions options;
    // The callback gets a description of the write and a function that carries it out; leaving
    // that function uncalled skips the write.
    options.Write = [&](const TFormWrite& write, const std::function<void()>& assign) {
        steps.push_back(write.Component->Name() + "." + write.Path + " = " + write.Text);
        if (write.Path != "Title") assign();
    };
    EXPECT_TRUE(ApplyFormReload(Form, reload, options).empty());
    // The order is that of the text, root first, not that in which the replacements were made.
    EXPECT_EQ(steps, (std::vector<String>{"Form.Title = 'T'", "Probe1.Count = 42"}));
    EXPECT_EQ(Form->Probe1->GetCount(), 42);
    EXPECT_EQ(Form->Title, "Form") << "a step that does not assign writes nothing";
}

TEST_F(ReloadTest, AValueTheFileNoLongerStoresGoesBackToItsDefault) {
    // A line taken out of the file counts as a change to the default: 0 for Count, no component
    // for Buddy.
    const TFormReload reload =
        Edited(Replaced(Replaced(kText, "    Count = 3\n", ""), "    Buddy = Probe1\n", ""));
    EXPECT_TRUE(ApplyFormReload(Form, reload).empty());
    EXPECT_EQ(Form->Probe1->GetCount(), 0);
    EXPECT_EQ(Form->Probe2->Buddy, nullptr);
    EXPECT_EQ(FindStoredValues(Form)->Find("Probe1")->Find("Count"), nullptr);
}

TEST_F(ReloadTest, AFileWithASyntaxErrorChangesNothing) {
    // The valid change of Count is there to show that no part of a file that fails to parse is
    // taken over.
    const String broken = Replaced(Replaced(kText, "Count = 3", "Count = 42"), "  end\n", "");
    const TFormReload reload = Edited(broken);
    EXPECT_EQ(reload.Error.rfind("stream.form:", 0), 0u) << reload.Error;
    EXPECT_EQ(ReportTexts(ApplyFormReload(Form, reload)), std::vector<String>{reload.Error});
    EXPECT_EQ(Form->Probe1->GetCount(), 3);
    EXPECT_EQ(*FindFormResource("TStreamForm"), kText);
    EXPECT_EQ(FindStoredValues(Form)->Find("Probe1")->Find("Count")->Text, "3");
}

TEST_F(ReloadTest, AnUnknownPropertyOfTheRootChangesNothing) {
    const TFormReload reload = Edited(Replaced(Replaced(kText, "Count = 3", "Count = 42"),
                                               "  Title = 'Form'\n", "  Titel = 'Form'\n"));
    EXPECT_EQ(
        ReportTexts(ApplyFormReload(Form, reload)),
        std::vector<String>{
            "stream.form:2: unknown property 'Titel' of TStreamForm (did you mean 'Title'?)"});
    EXPECT_EQ(Form->Probe1->GetCount(), 3);
    EXPECT_EQ(*FindFormResource("TStreamForm"), kText);
}

TEST_F(ReloadTest, AWriteThatFailsIsReportedAndTheOthersAreWritten) {
    const TFormReload reload =
        Edited(Replaced(Replaced(kText, "Count = 3", "Count = 42"), "  Title = 'Form'\n",
                        "  Title = 'Form'\n  OnCreate = NoSuchMethod\n"));
    // OnCreate stands before Count in the file, so this also shows that the writes after a failed
    // one go on.
    EXPECT_EQ(ReportTexts(ApplyFormReload(Form, reload)),
              std::vector<String>{"Form.OnCreate: unknown method 'NoSuchMethod' of TStreamForm"});
    EXPECT_EQ(Form->Probe1->GetCount(), 42);
}

TEST_F(ReloadTest, BlocksAddedAndRemovedCreateAndFreeComponentsWhenAskedFor) {
    // The new block goes in before Probe1's end, which nests Probe3 in Probe1.
    String text = Replaced(kText, "  end\n  object Probe2",
                           "    object Probe3: TStreamProbe\n      Count = 7\n    end\n"
                           "  end\n  object Probe2");
    // Probe4 takes the place of Probe2 and refers to Probe3, which is new as well, so the
    // reference has to resolve between two components created by the same reload.
    text = Replaced(text, "  object Probe2: TStreamProbe\n    Buddy = Probe1\n  end\n",
                    "  object Probe4: TStreamProbe\n    Buddy = Probe3\n  end\n");
    const TFormReload reload = Edited(text);
    TFormReloadOptions options;
    options.IncludeComponents = true;
    EXPECT_TRUE(ApplyFormReload(Form, reload, options).empty());
    EXPECT_EQ(Form->Probe2, nullptr) << "freed, and the root's field cleared";
    // FindComponent on the root finds both, nested or not: the root owns them, while Probe1 is
    // merely Probe3's parent.
    auto* probe3 = As<TStreamProbe>(Form->FindComponent("Probe3"));
    auto* probe4 = As<TStreamProbe>(Form->FindComponent("Probe4"));
    ASSERT_NE(probe3, nullptr);
    ASSERT_NE(probe4, nullptr);
    EXPECT_EQ(probe3->GetCount(), 7);
    EXPECT_EQ(probe3->GetParentComponent(), Form->Probe1);
    EXPECT_EQ(probe4->Buddy, probe3);
    const TStoredValues* stored = FindStoredValues(Form);
    EXPECT_EQ(stored->Find("Probe2"), nullptr);
    EXPECT_EQ(stored->Find("Probe3")->Find("Count")->Text, "7");
    // The live form must write the same text as a root read afresh from the file. The temporary
    // unique_ptr lives to the end of this full expression and then frees that root.
    EXPECT_EQ(WriteComponentToText(Form),
              WriteComponentToText(
                  std::unique_ptr<TComponent>(ReadComponentFromText(text, nullptr)).get()));
}

TEST_F(ReloadTest, BlocksAddedAndRemovedAreReportedWithoutAsking) {
    // A new name on the object line is not taken as a renaming: it gives one block added and one
    // removed, reported in that order.
    String text = Replaced(kText, "Probe2: TStreamProbe", "Probe5: TStreamProbe");
    const TFormReload reload = Edited(text);
    EXPECT_EQ(ReportTexts(ApplyFormReload(Form, reload)),
              (std::vector<String>{"Probe5: added in the form file: not created",
                                   "Probe2: removed from the form file: not freed"}));
    EXPECT_NE(Form->Probe2, nullptr);
    EXPECT_EQ(Form->FindComponent("Probe5"), nullptr);
}

TEST_F(ReloadTest, AnAddedBlockThatDoesNotReadCreatesNothing) {
    const TFormReload reload =
        Edited(Replaced(kText, "  object Probe2",
                        "  object Probe6: TStreamProbe\n    Fixed = -1\n  end\n  object Probe2"));
    TFormReloadOptions options;
    options.IncludeComponents = true;
    const std::vector<String> reports = ReportTexts(ApplyFormReload(Form, reload, options));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("stream.form:11: ", 0), 0u) << reports[0];
    EXPECT_EQ(Form->FindComponent("Probe6"), nullptr);
}

TEST_F(ReloadTest, WithoutItsFileTheReloadNamesThePathItLookedFor) {
    std::filesystem::remove(Sources.PathOf("stream.form"));
    try {
        ReadFormFileChanges("TStreamForm");
        FAIL() << "read a file that is not there";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message, "no form file at " + Sources.PathOf("stream.form"));
    }
}

}  // namespace
}  // namespace vcl::streaming_test
