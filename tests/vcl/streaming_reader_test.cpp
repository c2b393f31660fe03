// The form reader's protocol: construction before assignment, owners, parents, names,
// fields, event bindings, references and Loaded.
#include "streaming_fixture.h"

namespace vcl::streaming_test {
namespace {

// `Probe1` names `Probe2` before that object appears, so its reference can be set only after the
// second object exists. `probequery` is in lower case to show that method names match regardless
// of case.
const char* const kTwoProbes =
    "object Form: TStreamForm\n"
    "  Title = 'Main'\n"
    "  OnCreate = ProbeChange\n"
    "  object Probe1: TStreamProbe\n"
    "    Count = 1\n"
    "    Buddy = Probe2\n"
    "    OnChange = ProbeChange\n"
    "    OnQuery = probequery\n"
    "  end\n"
    "  object Probe2: TStreamProbe\n"
    "    Count = 2\n"
    "  end\n"
    "end\n";

// The root is loaded last, once its components are where their own Loaded put them.
TEST_F(StreamingTest, ConstructsNamesAndParentsBeforeAssigningAndLoadsAfterTheWholeTree) {
    TStreamForm* form = ReadForm(kTwoProbes);
    // For each component the order is create, name, parent, then properties, so a setter can
    // already rely on its name and parent. "create" carries no name because none is assigned yet.
    // The "loaded" entries come after both probes are complete, not after each one.
    const std::vector<String> expected = {
        "create",        "name Probe1",   "parent Probe1 Form", "set Probe1.Count",
        "create",        "name Probe2",   "parent Probe2 Form", "set Probe2.Count",
        "loaded Probe1", "loaded Probe2", "loaded Form"};
    EXPECT_EQ(Log(), expected);
    // The probe noted its state when `Count` was set and again in Loaded. It was being read in the
    // first case; in the second its own loading flag was gone while the owner's was still set,
    // because the form's turn comes last.
    EXPECT_TRUE(form->Probe1->ReadingWhenCounted);
    EXPECT_FALSE(form->Probe1->LoadingInLoaded);
    EXPECT_TRUE(form->Probe1->OwnerLoadingInLoaded);
    // `Probe2` gets its count of 2 after `Probe1` has been read, so seeing 2 here needs both the
    // resolved reference and the finished tree.
    EXPECT_EQ(form->Probe1->BuddyCountInLoaded, 2) << "Loaded ran before the tree was read";
    // No state flag may remain on the form or its components once reading is over.
    EXPECT_TRUE(form->ComponentState().Empty());
    for (int i = 0; i < form->ComponentCount(); ++i)
        EXPECT_TRUE(form->Components(i)->ComponentState().Empty());
}

TEST_F(StreamingTest, RootOwnsEveryComponentAndItsFieldsPointAtThem) {
    TStreamForm* form = ReadForm(kTwoProbes);
    EXPECT_EQ(form->Owner(), &Owner);
    EXPECT_EQ(form->Name(), "Form");
    EXPECT_EQ(form->Title, "Main");
    // The count is asserted because the next checks index the components; going on with fewer
    // would read past the list.
    ASSERT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->Probe1, form->Components(0));
    EXPECT_EQ(form->Probe2, form->Components(1));
    EXPECT_EQ(form->Probe1->Name(), "Probe1");
    EXPECT_EQ(form->Probe1->Buddy, form->Probe2);
}

TEST_F(StreamingTest, EventsBindToPublishedMethodsOfTheRoot) {
    TStreamForm* form = ReadForm(kTwoProbes);
    TStreamProbe* probe = form->Probe1;
    // A bound event is a pair of instance and code. The form is converted to TObject* first so
    // that the same base address is compared as the one stored in `Data`.
    EXPECT_EQ(probe->OnChange.Method().Data, static_cast<TObject*>(form));
    // The code address is turned back into a name through the form's published methods, which
    // checks the binding without comparing function pointers.
    EXPECT_EQ(form->MethodName(probe->OnChange.Method().Code), "ProbeChange");
    probe->OnChange(probe);
    EXPECT_EQ(form->LastSender, probe);
    // The handler takes the number by reference: 4 goes in and 5 must come back, along with a true
    // result. This shows that arguments and the return value pass through the bound event.
    int count = 4;
    EXPECT_TRUE(probe->OnQuery(form->Probe2, count));
    EXPECT_EQ(count, 5);
    EXPECT_EQ(form->LastSender, form->Probe2);
    form->OnCreate(form);
    EXPECT_EQ(form->LastSender, form);
}

TEST_F(StreamingTest, NestedObjectsAreOwnedByTheRootAndParentedByTheirEnclosingObject) {
    TStreamForm* form = ReadForm(
        "object Form: TStreamForm\n"
        "  object Outer: TStreamProbe\n"
        "    object Inner: TStreamProbe\n"
        "      object TStreamProbe\n"
        "      end\n"
        "    end\n"
        "  end\n"
        "end\n");
    ASSERT_EQ(form->ComponentCount(), 3);
    auto* outer = As<TStreamProbe>(form->FindComponent("Outer"));
    auto* inner = As<TStreamProbe>(form->FindComponent("Inner"));
    // The innermost object has only a class in the text, so FindComponent cannot find it by name.
    // It is the third object created, hence index 2.
    auto* unnamed = As<TStreamProbe>(form->Components(2));
    // Ownership is flat while parenting follows the nesting: `Inner` belongs to the form although
    // its parent is `Outer`.
    EXPECT_EQ(inner->Owner(), form);
    EXPECT_EQ(outer->GetParentComponent(), form);
    EXPECT_EQ(inner->GetParentComponent(), outer);
    EXPECT_EQ(unnamed->GetParentComponent(), inner);
    EXPECT_EQ(unnamed->Name(), "");
}

TEST_F(StreamingTest, ReadingIntoARootNamesItUniquelyAmongItsOwnersComponents) {
    auto* first = new TStreamForm(&Owner);
    auto* second = new TStreamForm(&Owner);
    // Both roots share one owner, where names must be unique. The second read asks for `Main`
    // again and gets `Main_1`, and its properties are still assigned.
    ReadRootFromText(first, "object Main: TStreamForm\nend");
    ReadRootFromText(second, "object Main: TStreamForm\n  Title = 'two'\nend");
    EXPECT_EQ(first->Name(), "Main");
    EXPECT_EQ(second->Name(), "Main_1");
    EXPECT_EQ(second->Title, "two");
}

TEST_F(StreamingTest, ReadingIntoARootNeedsTheTextsClassOrAnAncestor) {
    TStreamForm form(&Owner);
    // The text may name a class that the instance descends from, since such a text can use only
    // what the instance also has. TStreamProbe is no ancestor of TStreamForm, so the second text
    // is refused at its first line.
    ReadRootFromText(&form, "object Form: TComponent\n  Tag = 3\nend");
    EXPECT_EQ(form.Tag(), 3);
    try {
        ReadRootFromText(&form, "object Form: TStreamProbe\nend");
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message, "Line 1: cannot read a TStreamProbe into a TStreamForm");
    }
}

TEST_F(StreamingTest, InheritedBlocksReadIntoComponentsTheRootAlreadyHas) {
    TStreamForm* form = ReadForm(kTwoProbes);
    // The entries of the first read are dropped so that the comparison below sees only the second
    // one.
    Log().clear();
    ReadRootFromText(form,
                     "inherited Form: TStreamForm\n"
                     "  inherited Probe2: TStreamProbe\n"
                     "    Count = 9\n"
                     "  end\n"
                     "end\n");
    EXPECT_EQ(form->ComponentCount(), 2);
    EXPECT_EQ(form->Probe2->GetCount(), 9);
    // An `inherited` block finds the existing component, so there is no create, name or parent
    // entry. `Probe1` is absent from the text and is not loaded again.
    const std::vector<String> expected = {"set Probe2.Count", "loaded Probe2", "loaded Form"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(StreamingTest, KeywordsCanNamePropertiesAndLetterCaseDoesNotMatter) {
    // Keywords, object names, class names and both parts of the path `font.HEIGHT` differ in case
    // from their declarations. The text also ends without a line break after the last `End`.
    TStreamForm* form = ReadForm(
        "OBJECT Form: tstreamform\n"
        "  OBJECT probe1: TSTREAMPROBE\n"
        "    COUNT = 3\n"
        "    font.HEIGHT = -20\n"
        "  END\n"
        "End");
    ASSERT_NE(form->Probe1, nullptr);
    EXPECT_EQ(form->Probe1->GetCount(), 3);
    EXPECT_EQ(form->Probe1->GetFont()->Height(), -20);
}

TEST_F(StreamingTest, AssignPropertyTextTakesOneValueAsAFormTextWritesIt) {
    TStreamForm* form = ReadForm(kTwoProbes);
    TStreamProbe* probe = form->Probe2;
    // The last argument is the root in which names are looked up: `Probe1` and `ProbeChange` below
    // are found through the form, not through the probe.
    AssignPropertyText(probe, "Font.Height", "-20", form);
    // Quoted pieces and character codes are joined into one string: 'a', then #9 for a tab, then
    // 'b' gives three characters.
    AssignPropertyText(probe, "Caption", "'a'#9'b'", form);
    AssignPropertyText(probe, "Buddy", "Probe1", form);
    AssignPropertyText(probe, "OnChange", "ProbeChange", form);
    AssignPropertyText(probe, "Items.Strings", "('x' 'y')", form);
    EXPECT_EQ(probe->GetFont()->Height(), -20);
    EXPECT_EQ(probe->Caption, "a\tb");
    EXPECT_EQ(probe->Buddy, form->Probe1);
    EXPECT_EQ(form->MethodName(probe->OnChange.Method().Code), "ProbeChange");
    EXPECT_EQ(probe->GetItems()->Count(), 2);

    struct Bad {
        const char* path;
        const char* value;
        const char* message;
    };
    // These messages carry no line prefix, as there is no form text to count lines in. "1 2" fails
    // because exactly one value is taken, and "Font." fails on the path, whatever its value is.
    const Bad bad[] = {
        {"Count", "'x'",
         "type mismatch: property 'Count' of TStreamProbe takes an integer, not a string"},
        {"Count", "1 2", "text after the value, found an integer"},
        {"Nope", "1", "unknown property 'Nope' of TStreamProbe"},
        {"Font.", "1", "expected a property name after '.', found the end of the text"},
        {"Buddy", "Nobody", "unknown component 'Nobody' for property 'Buddy' of TStreamProbe"},
    };
    for (const Bad& b : bad) {
        try {
            AssignPropertyText(probe, b.path, b.value, form);
            // Recorded without ending the test, so the remaining rows still run; the path and
            // value tell which row was accepted.
            ADD_FAILURE() << b.path << " = " << b.value << " was assigned";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message, b.message);
        }
    }
}

}  // namespace
}  // namespace vcl::streaming_test
