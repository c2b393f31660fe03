// Form resources: texts that classes carry, read into an instance ancestors first.
#include "streaming_fixture.h"
#include "vcl/form_files.h"

namespace vcl::streaming_test {
namespace {

// A dialog whose form text the test registers; its descendant carries the embedded
// streaming_derived_dialog.form.
class TStreamBaseDialog : public TComponent {
    VCL_CLASS(TStreamBaseDialog, TComponent)
public:
    using TComponent::TComponent;
    // Created by the base text and later changed by a descendant's `inherited OkButton` block,
    // which can work only once this component exists.
    TStreamProbe* OkButton = nullptr;
    String Title;
};

// Inherits `OkButton` and `Title` and adds one field, so reading it completely takes two texts:
// the base one for `OkButton` and its own for `HelpButton`.
class TStreamDerivedDialog : public TStreamBaseDialog {
    VCL_CLASS(TStreamDerivedDialog, TStreamBaseDialog)
public:
    using TStreamBaseDialog::TStreamBaseDialog;
    TStreamProbe* HelpButton = nullptr;
};

// A descendant whose own form text is broken on its third line.
class TStreamBrokenDialog : public TStreamBaseDialog {
    VCL_CLASS(TStreamBrokenDialog, TStreamBaseDialog)
public:
    using TStreamBaseDialog::TStreamBaseDialog;
};

// `Title` is a property the texts assign, while `OkButton` is a field the reader fills when it
// creates a component of that name.
VCL_PUBLISHED(TStreamBaseDialog, "StreamingTest") {
    property("Title", &TStreamBaseDialog::Title);
    field("OkButton", &TStreamBaseDialog::OkButton);
}
VCL_PUBLISHED(TStreamDerivedDialog, "StreamingTest") {
    field("HelpButton", &TStreamDerivedDialog::HelpButton);
}
// Nothing is published here beyond what the base dialog publishes; its text changes only the
// inherited `OkButton`.
VCL_PUBLISHED(TStreamBrokenDialog, "StreamingTest") {}

// A constant at namespace scope, so the registration happens during static initialization, before
// any test runs. No file name is given, so errors in this text are located by line and class.
const TFormResourceRegistration kBaseText("TStreamBaseDialog",
                                          "object BaseDialog: TStreamBaseDialog\n"
                                          "  Title = 'Base'\n"
                                          "  object OkButton: TStreamProbe\n"
                                          "    Caption = 'OK'\n"
                                          "    Count = 1\n"
                                          "  end\n"
                                          "end\n");
// The block for `OkButton` is `inherited`, so the text depends on the base one having been read
// first. Its third line gives a string to an integer property and fails only after the base text
// has already built a probe.
const TFormResourceRegistration kBrokenText("TStreamBrokenDialog",
                                            "inherited BrokenDialog: TStreamBrokenDialog\n"
                                            "  inherited OkButton: TStreamProbe\n"
                                            "    Count = 'one'\n"
                                            "  end\n"
                                            "end\n");

TEST(FormResourceTest, EmbeddedFormFileIsRegisteredUnderTheClassItsTopObjectNames) {
    const String* text = FindFormResource("tstreamderiveddialog");
    ASSERT_NE(text, nullptr);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text->rfind("inherited DerivedDialog: TStreamDerivedDialog\n", 0), 0u);
    EXPECT_NE(text->find("Buddy = OkButton\n  end\nend\n"), String::npos);
}

TEST(FormResourceTest, RegisteringAgainReplacesAndUnregisteringRemoves) {
    RegisterFormResource("TStreamScratchDialog", "first");
    // The name differs only in case and so hits the same entry: the text becomes "second" and no
    // second entry is left for the unregistering below to miss.
    RegisterFormResource("TSTREAMSCRATCHDIALOG", "second");
    // Asserted because the next line dereferences the result, which is null for a class without a
    // text.
    ASSERT_NE(FindFormResource("TStreamScratchDialog"), nullptr);
    EXPECT_EQ(*FindFormResource("TStreamScratchDialog"), "second");
    UnregisterFormResource("tstreamscratchdialog");
    EXPECT_EQ(FindFormResource("TStreamScratchDialog"), nullptr);
}

TEST_F(StreamingTest, InheritedComponentReadsTheAncestorsTextFirstAndLoadsOnce) {
    auto* dialog = new TStreamDerivedDialog(&Owner);
    // TComponent marks where the walk up the class chain stops, so the texts of both the base and
    // the derived dialog are read.
    ASSERT_TRUE(InitInheritedComponent(dialog, TComponent::StaticClass()));
    // Both texts set the name and the title, and the descendant's values win because its text is
    // read last.
    EXPECT_EQ(dialog->Name(), "DerivedDialog");
    EXPECT_EQ(dialog->Title, "Derived");
    ASSERT_EQ(dialog->ComponentCount(), 2);
    ASSERT_NE(dialog->OkButton, nullptr);
    ASSERT_NE(dialog->HelpButton, nullptr);
    EXPECT_EQ(dialog->OkButton->Caption, "Derived OK");
    // The derived text changes only the caption of `OkButton`; the count of 1 from the base text
    // must remain.
    EXPECT_EQ(dialog->OkButton->GetCount(), 1);
    EXPECT_EQ(dialog->HelpButton->Buddy, dialog->OkButton);
    // The parent is logged as `BaseDialog` and later as `DerivedDialog` because each text renames
    // the root before its own components are read. `OkButton` is touched by both texts but is
    // created once and loaded once, after the second text.
    const std::vector<String> expected = {"create",
                                          "name OkButton",
                                          "parent OkButton BaseDialog",
                                          "set OkButton.Count",
                                          "create",
                                          "name HelpButton",
                                          "parent HelpButton DerivedDialog",
                                          "loaded OkButton",
                                          "loaded HelpButton"};
    EXPECT_EQ(Log(), expected);
}

TEST_F(StreamingTest, InheritedComponentWithoutResourcesReadsNothing) {
    TStreamForm form(&Owner);
    // No text is registered for TStreamForm, so the result is false and no error is raised.
    EXPECT_FALSE(InitInheritedComponent(&form, TComponent::StaticClass()));
    TStreamDerivedDialog dialog(&Owner);
    // The dialog has a text, but its own class is the stopping point, so no class remains to be
    // read.
    EXPECT_FALSE(InitInheritedComponent(&dialog, TStreamDerivedDialog::StaticClass()));
    EXPECT_EQ(dialog.ComponentCount(), 0);
    EXPECT_EQ(dialog.Name(), "");
}

TEST_F(StreamingTest, InheritedComponentStopsBelowTheRootAncestor) {
    TStreamDerivedDialog dialog(&Owner);
    try {
        InitInheritedComponent(&dialog, TStreamBaseDialog::StaticClass());
        ADD_FAILURE() << "read without the ancestor's components";
    } catch (const EReadError& error) {
        EXPECT_EQ(error.Message,
                  "tests/vcl/streaming_derived_dialog.form:3: no inherited component "
                  "'OkButton' in TStreamDerivedDialog")
            << "the form file's path as the build embedded it";
    }
    EXPECT_EQ(dialog.ComponentCount(), 0);
}

TEST_F(StreamingTest, BrokenDescendantTextFreesWhatTheAncestorsTextBuilt) {
    TStreamBrokenDialog dialog(&Owner);
    try {
        InitInheritedComponent(&dialog, TComponent::StaticClass());
        ADD_FAILURE() << "read without an error";
    } catch (const EReadError& error) {
        // Only the start of the message is fixed here; the whole message is printed if the
        // comparison fails.
        EXPECT_EQ(error.Message.rfind("Line 3: type mismatch", 0), 0u) << error.Message;
        EXPECT_NE(error.Message.find("(form resource of TStreamBrokenDialog)"), String::npos);
    }
    // The base text had been read without error, yet its probe is undone too. The field must be
    // null again, as the dialog lives on and would otherwise point to a freed component.
    EXPECT_EQ(dialog.ComponentCount(), 0);
    EXPECT_EQ(dialog.OkButton, nullptr);
    EXPECT_EQ(LiveProbes(), 0);
}

// Saving an inherited form writes into its own text: nothing without drift, and a value
// that only the ancestor's text stored gets a line in the inherited block.
TEST_F(StreamingTest, SavingAnInheritedFormWritesItsOwnText) {
    // A copy is needed, not the pointer: the registration is replaced further down, and the
    // original text is then registered again.
    const String text = *FindFormResource("TStreamDerivedDialog");
    auto* dialog = new TStreamDerivedDialog(&Owner);
    ASSERT_TRUE(InitInheritedComponent(dialog, TComponent::StaticClass()));
    EXPECT_EQ(FormResourceClassOf(dialog), "TStreamDerivedDialog");
    TFormSaveOptions listed;
    // Each pair names a component and a property, with an empty component name for the form
    // itself. Only these properties are considered for saving.
    listed.Properties = {{"", "Title"}, {"OkButton", "Caption"}, {"OkButton", "Count"}};
    // All three values equal what the two texts produce together, including the count of 1 that
    // only the base text holds, so there is nothing to edit.
    EXPECT_TRUE(SaveFormText(text, dialog, listed).Edits.empty());
    dialog->OkButton->SetCount(5);
    const String saved = SaveFormText(text, dialog, listed).Text;
    // The count has drifted from 1 to 5 and has no line in the derived text, so one is inserted in
    // the `OkButton` block before the caption. Everything else must stay character for character.
    EXPECT_EQ(saved, Replaced(text, "    Caption = 'Derived OK'\n",
                              "    Count = 5\n    Caption = 'Derived OK'\n"));
    // Registering the saved text lets a fresh dialog show that it can be read back on top of the
    // base text.
    RegisterFormResource("TStreamDerivedDialog", saved);
    TStreamDerivedDialog fresh(&Owner);
    InitInheritedComponent(&fresh, TComponent::StaticClass());
    // The original text is put back before the last check, so that tests run later get it even if
    // that check fails.
    RegisterFormResource("TStreamDerivedDialog", text, FormResourceFileName("TStreamDerivedDialog"),
                         FormResourceSourceFolder("TStreamDerivedDialog"));
    EXPECT_EQ(fresh.OkButton->GetCount(), 5);
}

}  // namespace
}  // namespace vcl::streaming_test
