// Saving live values into a form text: only the lines of what differs change, each as the
// writer would write it, and the new text reads back to the live values.
#include <functional>
#include <memory>

#include "streaming_fixture.h"
#include "vcl/form_files.h"

namespace vcl::streaming_test {
namespace {

// The probes' font names are stored: a string that the file leaves out has drifted when
// it is not empty.
const char* const kForm =
    "object Form: TStreamForm\n"
    "  Title = 'Form'\n"
    "  object Probe1: TStreamProbe\n"
    "    Count = 3\n"
    "    Font.Height = -11\n"
    "    Font.Name = 'MS Sans Serif'\n"
    "    Items.Strings = (\n"
    "      'one'\n"
    "      'two')\n"
    "    Modes = [pmIdle]\n"
    "    Color = clRed\n"
    "    OnChange = ProbeChange\n"
    "  end\n"
    "  object Probe2: TStreamProbe\n"
    "    Font.Name = 'MS Sans Serif'\n"
    "    Buddy = Probe1\n"
    "  end\n"
    "end\n";

// A root read from `text` on its own, beside the one a test edits.
std::unique_ptr<TComponent> ReadFresh(const String& text) {
    return std::unique_ptr<TComponent>(ReadComponentFromText(text, nullptr));
}

struct EditCase {
    const char* Name;
    const char* Component;  // what the edit changes
    // Dotted inside a sub-object, as in Font.Height. Together with Component it is also what the
    // one edit of the save must name.
    const char* Path;
    // Runs on a form just read from kForm and must leave one stored value different, since the
    // tests expect one edit.
    std::function<void(TStreamForm&)> Edit;
    std::function<String(const String&)> Expected;  // of kForm
};

void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.Name;
}

// Makes an Expected function. The lambda keeps bare pointers, which is enough for string literals,
// as they last as long as the program.
auto ReplacedBy(const char* from, const char* to) {
    return [from, to](const String& text) { return Replaced(text, from, to); };
}

// Sets the event by the method's name, looked up in the form, so that it ends up bound to the
// form's own method, as a line OnChange = ProbeChange would bind it.
void SetHandler(TComponent* component, const char* path, TStreamForm& form) {
    AssignPropertyText(component, path, "ProbeChange", &form);
}

// Several cases show how a value is spelled: the added list line it's becomes 'it''s' and the
// closing bracket moves to it; the colour 0x123456 has no name and becomes $00123456; a set is
// written in the order of its elements, not in the order given. An added line goes where the
// writer would put it, so Caption follows Modes, and Font.Style stands beside Font.Name.
const EditCase kEditCases[] = {
    {"ChangedValue", "Probe1", "Count", [](TStreamForm& f) { f.Probe1->SetCount(42); },
     ReplacedBy("    Count = 3\n", "    Count = 42\n")},
    {"StoredValueAddedInTheWritersOrder", "Probe1", "Caption",
     [](TStreamForm& f) { f.Probe1->Caption = "Hi"; },
     ReplacedBy("    Modes = [pmIdle]\n", "    Modes = [pmIdle]\n    Caption = 'Hi'\n")},
    {"ValueBackAtItsDefaultLosesItsLine", "Probe1", "Count",
     [](TStreamForm& f) { f.Probe1->SetCount(0); }, ReplacedBy("    Count = 3\n", "")},
    {"SubObjectPath", "Probe1", "Font.Height",
     [](TStreamForm& f) { f.Probe1->GetFont()->SetHeight(-20); },
     ReplacedBy("Font.Height = -11", "Font.Height = -20")},
    {"SubObjectPathAddedBesideItsSibling", "Probe1", "Font.Style",
     [](TStreamForm& f) { f.Probe1->GetFont()->SetStyle({fsBold}); },
     ReplacedBy("    Font.Name = 'MS Sans Serif'\n    Items",
                "    Font.Name = 'MS Sans Serif'\n    Font.Style = [fsBold]\n    Items")},
    {"StringListOneLineAString", "Probe1", "Items.Strings",
     [](TStreamForm& f) { f.Probe1->GetItems()->Add("it's"); },
     ReplacedBy("      'two')\n", "      'two'\n      'it''s')\n")},
    {"StringListEmptiedLosesItsLines", "Probe1", "Items.Strings",
     [](TStreamForm& f) { f.Probe1->GetItems()->Clear(); },
     ReplacedBy("    Items.Strings = (\n      'one'\n      'two')\n", "")},
    {"Set", "Probe1", "Modes",
     [](TStreamForm& f) {
         f.Probe1->Modes = {pmStopped, pmIdle};
     },
     ReplacedBy("[pmIdle]", "[pmIdle, pmStopped]")},
    {"ColourByName", "Probe1", "Color", [](TStreamForm& f) { f.Probe1->Color = clBlue; },
     ReplacedBy("Color = clRed", "Color = clBlue")},
    {"ColourWithoutAName", "Probe1", "Color",
     [](TStreamForm& f) { f.Probe1->Color = TColor(0x123456); },
     ReplacedBy("Color = clRed", "Color = $00123456")},
    {"Reference", "Probe2", "Buddy", [](TStreamForm& f) { f.Probe2->Buddy = f.Probe2; },
     ReplacedBy("Buddy = Probe1", "Buddy = Probe2")},
    {"ReferenceClearedLosesItsLine", "Probe2", "Buddy",
     [](TStreamForm& f) { f.Probe2->Buddy = nullptr; }, ReplacedBy("    Buddy = Probe1\n", "")},
    {"Handler", "Probe2", "OnChange", [](TStreamForm& f) { SetHandler(f.Probe2, "OnChange", f); },
     ReplacedBy("    Buddy = Probe1\n", "    Buddy = Probe1\n    OnChange = ProbeChange\n")},
    {"HandlerClearedLosesItsLine", "Probe1", "OnChange",
     [](TStreamForm& f) { f.Probe1->OnChange = nullptr; },
     ReplacedBy("    OnChange = ProbeChange\n", "")},
    {"FirstLineOfItsBlock", "Probe2", "Count", [](TStreamForm& f) { f.Probe2->SetCount(5); },
     ReplacedBy("  object Probe2: TStreamProbe\n",
                "  object Probe2: TStreamProbe\n    Count = 5\n")},
    {"RootValueBeforeTheBlocks", "", "OnCreate",
     [](TStreamForm& f) { AssignPropertyText(&f, "OnCreate", "ProbeChange", &f); },
     ReplacedBy("  Title = 'Form'\n", "  Title = 'Form'\n  OnCreate = ProbeChange\n")},
};

// A case saves the listed property, or every drift of the root: the result is the same,
// since the edit is the only drift.
class SaveEditTest : public StreamingTest,
                     public ::testing::WithParamInterface<std::tuple<EditCase, bool>> {
protected:
    const EditCase& Case() const { return std::get<0>(GetParam()); }
    TFormSaveOptions Options() const {
        TFormSaveOptions options;
        // The second parameter chooses the way: false lists the one property, true lets the save
        // look for drift itself.
        options.AllDrift = std::get<1>(GetParam());
        if (!options.AllDrift) options.Properties = {{Case().Component, Case().Path}};
        return options;
    }
};

TEST_P(SaveEditTest, ChangesTheLinesOfTheEditAlone) {
    TStreamForm* form = ReadForm(kForm);
    Case().Edit(*form);
    const TFormSave saved = SaveFormText(kForm, form, Options());
    EXPECT_EQ(saved.Text, Case().Expected(kForm));
    // Reports.front() is evaluated only when the expectation fails, so it is not called on an
    // empty list.
    EXPECT_TRUE(saved.Reports.empty()) << saved.Reports.front().Text();
    ASSERT_EQ(saved.Edits.size(), 1u);
    EXPECT_EQ(saved.Edits[0].Component, Case().Component);
    EXPECT_EQ(saved.Edits[0].Path, Case().Path);
}

TEST_P(SaveEditTest, TheNewTextReadsBackToTheLiveValues) {
    TStreamForm* form = ReadForm(kForm);
    Case().Edit(*form);
    const TFormSave saved = SaveFormText(kForm, form, Options());
    // A line can look right and still read back as another value; writing both roots as text
    // compares their stored values at once.
    EXPECT_EQ(WriteComponentToText(ReadFresh(saved.Text).get()), WriteComponentToText(form));
}

// Combine runs each case twice, once per Boolean. The suffix keeps the two names apart, as
// GoogleTest needs unique names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Edits, SaveEditTest,
                         ::testing::Combine(::testing::ValuesIn(kEditCases), ::testing::Bool()),
                         [](const auto& info) {
                             return String(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "_AllDrift" : "_Listed");
                         });

// Values spelled otherwise than the writer would, but equal to the live ones, and the
// layout around them, stay as they are.
TEST_F(StreamingTest, SavingWithoutDriftChangesNoByte) {
    // The text differs from the writer's in line ends, tabs, blanks, letter case and order, and
    // nothing follows its last end. 255 is the value of clRed, $3 is 3, and #116'wo' is 'two'.
    // Caption is an empty string, for which the writer needs no line, and keeps its line too.
    const String text =
        "object Form: TStreamForm\r\n"
        "\tTitle = 'Fo' +\r\n"
        "\t  'rm'\r\n"
        "\tobject Probe1: TStreamProbe\r\n"
        "\t\tColor = 255  \r\n"
        "\t\tCount = $3\r\n"
        "\t\tfont.name = 'MS ' + 'Sans Serif'\r\n"
        "\t\tModes = [ pmStopped,pmIdle ]\r\n"
        "\t\tItems.Strings = ('one' #116'wo')\r\n"
        "\t\tCaption = ''\r\n"
        "\t\tonchange = probechange\r\n"
        "\tend\r\n"
        "end";
    TStreamForm* form = ReadForm(text);
    TFormSaveOptions all;
    all.AllDrift = true;
    EXPECT_EQ(SaveFormText(text, form, all).Text, text);
    TFormSaveOptions listed;
    // Listed in the usual spelling: Font.Name and OnChange must also find the lines font.name and
    // onchange.
    listed.Properties = {{"", "Title"},         {"Probe1", "Color"},
                         {"Probe1", "Count"},   {"Probe1", "Font.Name"},
                         {"Probe1", "Modes"},   {"Probe1", "Items.Strings"},
                         {"Probe1", "Caption"}, {"Probe1", "OnChange"}};
    const TFormSave saved = SaveFormText(text, form, listed);
    EXPECT_EQ(saved.Text, text);
    EXPECT_TRUE(saved.Edits.empty());
}

// The file's own layout: its line ends and its indentation, for new lines too.
struct LayoutCase {
    const char* Name;
    const char* Newline;
    const char* Unit;
};

class SaveLayoutTest : public StreamingTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // kForm-shaped text in this layout.
    String InLayout(const String& text) const {
        String out;
        size_t lineStart = 0;
        // Copies a line when its line feed is reached, so text after the last line feed would be
        // dropped; kForm ends with one.
        for (size_t at = 0; at < text.size(); ++at) {
            if (text[at] != '\n') continue;
            const String line = text.substr(lineStart, at - lineStart);
            // Each line needs a character that is not a blank: on an empty line this would be
            // npos, which neither the loop nor the substr below can take.
            const size_t blanks = line.find_first_not_of(' ');
            String indent;
            // The source has two blanks a level. The line of Count = 3 has 4 blanks, so 2 levels:
            // with a tab as Unit it gets two tabs, with four blanks it gets eight.
            for (size_t level = 0; level < blanks / 2; ++level) indent += GetParam().Unit;
            out += indent + line.substr(blanks) + GetParam().Newline;
            lineStart = at + 1;
        }
        return out;
    }
};

TEST_P(SaveLayoutTest, NewAndChangedLinesFollowTheFile) {
    const String text = InLayout(kForm);
    TStreamForm* form = ReadForm(text);
    // The four edits take out a line, add one in the middle of a block, extend a list, and add the
    // first line of a block, where no value line stands above it.
    form->Probe1->SetCount(0);
    form->Probe1->Caption = "Hi";
    form->Probe1->GetItems()->Add("three");
    form->Probe2->SetCount(7);
    TFormSaveOptions all;
    all.AllDrift = true;
    // The expected text is built in kForm's layout and converted at the end, so the same
    // replacements serve each layout.
    String expected = Replaced(kForm, "    Count = 3\n", "");
    expected =
        Replaced(expected, "    Modes = [pmIdle]\n", "    Modes = [pmIdle]\n    Caption = 'Hi'\n");
    expected = Replaced(expected, "      'two')\n", "      'two'\n      'three')\n");
    expected =
        Replaced(expected, "Probe2: TStreamProbe\n", "Probe2: TStreamProbe\n    Count = 7\n");
    EXPECT_EQ(SaveFormText(text, form, all).Text, InLayout(expected));
}

const LayoutCase kLayoutCases[] = {
    {"LineFeedsAndTwoSpaces", "\n", "  "},
    {"CarriageReturnsAndLineFeeds", "\r\n", "  "},
    {"Tabs", "\n", "\t"},
    {"FourSpaces", "\r\n", "    "},
};

INSTANTIATE_TEST_SUITE_P(Layouts, SaveLayoutTest, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return String(info.param.Name); });

TEST_F(StreamingTest, AValueOverSeveralLinesIsReplacedWhole) {
    // Title spans three lines, and #13#10 puts a line break inside the value itself. Replacing
    // just the first line would leave 'two' and 'three' behind as text that does not parse.
    const String text =
        "object Form: TStreamForm\n"
        "  Title = 'one' +\n"
        "    'two' + #13#10 +\n"
        "    'three'\n"
        "  object Probe1: TStreamProbe\n"
        "  end\n"
        "end\n";
    TStreamForm* form = ReadForm(text);
    form->Title = "four";
    TFormSaveOptions options;
    options.Properties = {{"", "Title"}};
    EXPECT_EQ(SaveFormText(text, form, options).Text,
              "object Form: TStreamForm\n"
              "  Title = 'four'\n"
              "  object Probe1: TStreamProbe\n"
              "  end\n"
              "end\n");
}

// What a form text cannot hold is reported, and the rest is still written.
TEST_F(StreamingTest, WhatTheTextCannotHoldIsReportedNotWritten) {
    TStreamForm* form = ReadForm(kForm);
    // Of the same class as the form, so ProbeChange exists there too; what makes the handler
    // unwritable is that it belongs to another object. A form text holds just a method name, which
    // would be read back as the form's own method.
    TStreamForm other(nullptr);
    other.SetName("Other");
    form->Probe1->OnChange = TNotifyEvent(&other, &TStreamForm::ProbeChange);
    // Has a name, but is not among the form's components, so a name written in the text would find
    // nothing on reading.
    TStreamProbe stranger(nullptr);
    stranger.SetName("Stranger");
    form->Probe2->Buddy = &stranger;
    form->Probe1->SetCount(9);
    TFormSaveOptions all;
    all.AllDrift = true;
    const TFormSave saved = SaveFormText(kForm, form, all);
    // The refused properties keep their old lines, OnChange = ProbeChange and Buddy = Probe1,
    // though the live values are different now.
    EXPECT_EQ(saved.Text, Replaced(kForm, "Count = 3", "Count = 9"));
    ASSERT_EQ(saved.Reports.size(), 2u);
    EXPECT_EQ(saved.Reports[0].Text(),
              "Probe1.OnChange: the handler is not a published method of TStreamForm: not "
              "written");
    EXPECT_EQ(saved.Reports[1].Text(),
              "Probe2.Buddy: the component it refers to is not a named component of Form: not "
              "written");
}

TEST_F(StreamingTest, AListedPathThatNamesNoPropertyIsReported) {
    TStreamForm* form = ReadForm(kForm);
    TFormSaveOptions options;
    // Three ways to miss: a wrong property name, a component that is not there, and a wrong name
    // inside a sub-object, where the report gives the sub-object's class, TFont, and suggests one
    // of its properties.
    options.Properties = {{"Probe1", "Colour"}, {"Probe9", "Count"}, {"Probe1", "Font.Colour"}};
    const TFormSave saved = SaveFormText(kForm, form, options);
    EXPECT_EQ(saved.Text, kForm);
    std::vector<String> reports;
    for (const TFormReport& report : saved.Reports) reports.push_back(report.Text());
    const std::vector<String> expected = {
        "Probe1.Colour: unknown property 'Colour' of TStreamProbe (did you mean 'Color'?)",
        "Probe9.Count: no such component",
        "Probe1.Font.Colour: unknown property 'Colour' of TFont (did you mean 'Color'?)"};
    EXPECT_EQ(reports, expected);
}

// A property that the file does not store is saved through the stored values its setter
// changed: those of its object that differ.
TEST_F(StreamingTest, AListedPropertyThatIsNotStoredSavesWhatItChanged) {
    TStreamForm* form = ReadForm(kForm);
    form->Probe1->GetFont()->SetSize(12);  // the height follows
    form->Probe1->GetFont()->SetName("Arial");
    form->Probe1->SetCount(7);
    const String height = "Font.Height = " + IntToStr(form->Probe1->GetFont()->Height());
    // Count = 7 is unsaved drift too, but belongs to the probe and not to its font, so it stays
    // out; Arial goes in, though another call set it.
    TFormSaveOptions size;
    size.Properties = {{"Probe1", "Font.Size"}};
    // Without the values the font had when read, its charset and colour join, as the
    // writer writes them.
    String expected = Replaced(kForm, "    Font.Height = -11\n",
                               "    Font.Charset = DEFAULT_CHARSET\n"
                               "    Font.Color = clWindowText\n    " +
                                   height + "\n");
    // The Items line after it makes the match unique to Probe1: Probe2 has the same font name.
    expected = Replaced(expected, "'MS Sans Serif'\n    Items", "'Arial'\n    Items");
    EXPECT_EQ(SaveFormText(kForm, form, size).Text, expected);
    TFormSaveOptions wholeFont;
    wholeFont.Properties = {{"Probe1", "Font"}};
    EXPECT_EQ(SaveFormText(kForm, form, wholeFont).Text, SaveFormText(kForm, form, size).Text);
}

// A listed value that the file did not store is written unless it is what it was before
// the writes: at its default too, which a control may not have started with.
TEST_F(StreamingTest, AListedValueTheFileDidNotStoreIsWrittenUnlessItIsAsBefore) {
    TStreamForm* form = ReadForm(kForm);
    // Written twice to end at the default, 0: the live value is what a missing line stands for,
    // and the text has no Count line for Probe2.
    form->Probe2->SetCount(5);
    form->Probe2->SetCount(0);
    const String withCount =
        Replaced(kForm, "Probe2: TStreamProbe\n", "Probe2: TStreamProbe\n    Count = 0\n");
    // With no earlier value given, the save cannot tell that nothing changed and writes the line.
    TFormSaveOptions unknown;
    unknown.Properties = {{"Probe2", "Count"}};
    EXPECT_EQ(SaveFormText(kForm, form, unknown).Text, withCount);
    TFormSaveOptions asBefore;
    // The third field is the value before the writes, as text. "0" equals the live value, so no
    // line is added; "7" below differs, so one is.
    asBefore.Properties = {{"Probe2", "Count", "0"}};
    EXPECT_EQ(SaveFormText(kForm, form, asBefore).Text, kForm);
    TFormSaveOptions otherBefore;
    otherBefore.Properties = {{"Probe2", "Count", "7"}};
    EXPECT_EQ(SaveFormText(kForm, form, otherBefore).Text, withCount);
    TFormSaveOptions handler;
    handler.Properties = {{"Probe2", "OnChange"}};
    EXPECT_EQ(SaveFormText(kForm, form, handler).Text, kForm) << "no handler needs no line";
}

// What a write changed: its own value, and what its setter changed with it.
TEST_F(StreamingTest, ChangedValuesTellWhatAWriteChanged) {
    TStreamForm* form = ReadForm(kForm);
    const std::vector<TStoredValue> before = SnapshotValues(form->Probe1, form);
    form->Probe1->SetCount(9);
    form->Probe1->GetFont()->SetSize(14);  // the height follows
    const std::vector<TStoredValue> after = SnapshotValues(form->Probe1, form);
    std::vector<String> changed;
    for (const TPropertyRef& ref : ChangedValues("Probe1", before, after))
        changed.push_back(ref.Component + "." + ref.Path + " was " + ref.Before.value_or("?"));
    // Size is not in the list, since it is not a stored value; the write to it shows through
    // Font.Height. Values that stayed the same, such as Font.Name, are left out.
    EXPECT_EQ(changed, (std::vector<String>{"Probe1.Count was 3", "Probe1.Font.Height was -11"}));
}

// Components created at run time get a block where the writer nests them, in creation
// order; a freed one's block goes. Without IncludeComponents both are only reported.
class SaveComponentsTest : public StreamingTest {
protected:
    // There are no Font.Name lines here, so a save with AllDrift would find font names to add; the
    // tests leave it off and look at blocks alone.
    static constexpr const char* kText =
        "object Form: TStreamForm\n"
        "  object Probe1: TStreamProbe\n"
        "    Count = 1\n"
        "    object Probe2: TStreamProbe\n"
        "      Count = 2\n"
        "    end\n"
        "  end\n"
        "  object Other1: TStreamOther\n"
        "  end\n"
        "end\n";

    // Frees Probe2 and creates three probes after reading: Probe3 in Probe1, Probe4 in Probe3, and
    // Probe5 with no parent set, which puts it directly under the root.
    TStreamForm* EditedForm() {
        TStreamForm* form = ReadForm(kText);
        delete form->Probe2;
        // The form is the owner, which frees the component, while SetParentComponent decides the
        // block it is nested in; the two need not be the same.
        auto* nested = new TStreamProbe(form);
        nested->SetName("Probe3");
        nested->SetCount(3);
        nested->SetParentComponent(form->Probe1);
        auto* inNested = new TStreamProbe(form);
        inNested->SetName("Probe4");
        inNested->SetParentComponent(nested);
        auto* atTop = new TStreamProbe(form);
        atTop->SetName("Probe5");
        atTop->Caption = "top";
        return form;
    }
};

TEST_F(SaveComponentsTest, CreatedAndFreedComponentsAreWrittenWhenAskedFor) {
    TStreamForm* form = EditedForm();
    TFormSaveOptions options;
    options.IncludeComponents = true;
    const TFormSave saved = SaveFormText(kText, form, options);
    // A new component's block is written in full, with the font values and Small that the file's
    // own components leave out. Probe3 lands after Probe1's values, Probe4 inside Probe3, and
    // Probe5 after Other1 as the last block directly under the root.
    EXPECT_EQ(saved.Text,
              "object Form: TStreamForm\n"
              "  object Probe1: TStreamProbe\n"
              "    Count = 1\n"
              "    object Probe3: TStreamProbe\n"
              "      Count = 3\n"
              "      Font.Charset = DEFAULT_CHARSET\n"
              "      Font.Color = clWindowText\n"
              "      Font.Height = -11\n"
              "      Font.Name = 'MS Sans Serif'\n"
              "      Small = 0\n"
              "      object Probe4: TStreamProbe\n"
              "        Font.Charset = DEFAULT_CHARSET\n"
              "        Font.Color = clWindowText\n"
              "        Font.Height = -11\n"
              "        Font.Name = 'MS Sans Serif'\n"
              "        Small = 0\n"
              "      end\n"
              "    end\n"
              "  end\n"
              "  object Other1: TStreamOther\n"
              "  end\n"
              "  object Probe5: TStreamProbe\n"
              "    Font.Charset = DEFAULT_CHARSET\n"
              "    Font.Color = clWindowText\n"
              "    Font.Height = -11\n"
              "    Font.Name = 'MS Sans Serif'\n"
              "    Small = 0\n"
              "    Caption = 'top'\n"
              "  end\n"
              "end\n");
    std::vector<String> edits;
    for (const TFormEdit& edit : saved.Edits)
        edits.push_back(edit.Component + " in " + edit.Parent + ": " + edit.Text);
    // The removal comes first, then the additions in creation order, a parent before its child.
    // The parent is empty both for the removed Probe2 and for Probe5 under the root.
    const std::vector<String> expected = {
        "Probe2 in : TStreamProbe", "Probe3 in Probe1: TStreamProbe",
        "Probe4 in Probe3: TStreamProbe", "Probe5 in : TStreamProbe"};
    EXPECT_EQ(edits, expected);
    EXPECT_EQ(WriteComponentToText(ReadFresh(saved.Text).get()), WriteComponentToText(form));
}

TEST_F(SaveComponentsTest, WithoutAskingTheyAreReported) {
    TStreamForm* form = EditedForm();
    const TFormSave saved = SaveFormText(kText, form, {});
    EXPECT_EQ(saved.Text, kText);
    std::vector<String> reports;
    for (const TFormReport& report : saved.Reports) reports.push_back(report.Text());
    const std::vector<String> expected = {"Probe2: freed since loading: its block stays",
                                          "Probe3: created at run time: its block is not written",
                                          "Probe4: created at run time: its block is not written",
                                          "Probe5: created at run time: its block is not written"};
    EXPECT_EQ(reports, expected);
}

TEST_F(StreamingTest, AnUnnamedComponentCreatedAtRunTimeIsReported) {
    TStreamForm* form = ReadForm(kForm);
    // No pointer is kept because the form owns the component.
    new TStreamOther(form);
    TFormSaveOptions options;
    options.IncludeComponents = true;
    const TFormSave saved = SaveFormText(kForm, form, options);
    EXPECT_EQ(saved.Text, kForm);
    // Asking for components does not help here: the object line of a block needs a name, so the
    // component is reported and the text stays as it was.
    ASSERT_EQ(saved.Reports.size(), 1u);
    EXPECT_EQ(saved.Reports[0].Text(),
              "an unnamed TStreamOther created at run time cannot be written");
}

}  // namespace
}  // namespace vcl::streaming_test
