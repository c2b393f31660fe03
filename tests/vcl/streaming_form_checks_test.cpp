// Form resources from form files: failures that name the file and the line, and the
// check of the components read against the published fields.
#include "streaming_fixture.h"

namespace vcl::streaming_test {
namespace {

// The published fields of this class are one side of the field check and the objects in the form
// text are the other. Both pointers start null, so a field that no component fills can be told
// from one the reader has set.
class TCheckedDialog : public TComponent {
    VCL_CLASS(TCheckedDialog, TComponent)
public:
    using TComponent::TComponent;
    TStreamProbe* OkButton = nullptr;
    TStreamProbe* CancelButton = nullptr;
};

// The strings are the names that object names in a form text are matched with. The match ignores
// letter case: `okbutton` in a text still fills `OkButton`.
VCL_PUBLISHED(TCheckedDialog, "StreamingTest") {
    field("OkButton", &TCheckedDialog::OkButton);
    field("CancelButton", &TCheckedDialog::CancelButton);
}

constexpr std::string_view kFile = "dialogs/checked.dfm";

// The dialog's own text, registered for one test; the field check as the test sets it.
class FormFileTest : public StreamingTest {
protected:
    // The registered text and the check mode outlive a single test, so both are put back here,
    // which GoogleTest does even after a failed assertion. Without it a test that sets Warn would
    // change what AMismatchIsRefusedByDefault sees.
    void TearDown() override {
        UnregisterFormResource("TCheckedDialog");
        SetFormFieldCheck(previousCheck_);
        StreamingTest::TearDown();
    }

    // Reads `text`, registered as the dialog's form file, into a new dialog.
    TCheckedDialog* Read(const String& text) {
        // The text must be registered before InitInheritedComponent, which looks it up by the
        // dialog's class.
        RegisterFormResource("TCheckedDialog", text, kFile);
        // The dialog belongs to `Owner`, so no test deletes it. When the read throws, the dialog
        // itself stays there and only what was read into it is removed.
        auto* dialog = new TCheckedDialog(&Owner);
        InitInheritedComponent(dialog, TComponent::StaticClass());
        return dialog;
    }

    // The message of the EReadError that reading `text` raises.
    String ReadError(const String& text) {
        try {
            Read(text);
        } catch (const EReadError& error) {
            return error.Message;
        }
        // Reached only when Read returns normally. The failure is recorded without leaving the
        // test, so the caller still compares the empty string returned below.
        ADD_FAILURE() << "read without an error";
        return {};
    }

private:
    // Taken while the fixture is constructed, before a test body can call SetFormFieldCheck, so it
    // holds the mode that TearDown has to restore.
    TFormFieldCheck previousCheck_ = FormFieldCheck();
};

// `Name` becomes part of the test's name and so may hold only letters, digits and underscores.
// `Message` is the whole expected text, not a fragment.
struct MistakeCase {
    const char* Name;
    const char* Text;
    const char* Message;
};

class FormFileMistake : public FormFileTest, public ::testing::WithParamInterface<MistakeCase> {};

TEST_P(FormFileMistake, NamesTheFileAndTheLine) {
    EXPECT_EQ(ReadError(GetParam().Text), GetParam().Message);
    // The failing texts have already opened `OkButton` or tried to, yet no probe may survive. The
    // one component left is the dialog that Read created before the error.
    EXPECT_EQ(Owner.ComponentCount(), 1) << "the dialog alone";
    EXPECT_EQ(LiveProbes(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Reader, FormFileMistake,
    ::testing::Values(
        MistakeCase{"UnknownProperty",
                    "object Checked: TCheckedDialog\n"
                    "  object OkButton: TStreamProbe\n"
                    "    Captoin = 'OK'\n"
                    "  end\n"
                    "end\n",
                    "dialogs/checked.dfm:3: unknown property 'Captoin' of TStreamProbe (did you "
                    "mean 'Caption'?)"},
        MistakeCase{"UnknownClass",
                    "object Checked: TCheckedDialog\n"
                    "  object OkButton: TStreamPorbe\n"
                    "  end\n"
                    "end\n",
                    "dialogs/checked.dfm:2: unknown class 'TStreamPorbe' (did you mean "
                    "'TStreamProbe'?)"},
        MistakeCase{"MissingEnd",
                    "object Checked: TCheckedDialog\n"
                    "  object OkButton: TStreamProbe\n"
                    "    Caption = 'OK'\n"
                    "end\n",
                    "dialogs/checked.dfm:5: missing 'end' of the object opened on line 2, "
                    "found the end of the text"},
        MistakeCase{"UnknownComponentReference",
                    "object Checked: TCheckedDialog\n"
                    "  object OkButton: TStreamProbe\n"
                    "  end\n"
                    "  object CancelButton: TStreamProbe\n"
                    "    Buddy = OkButon\n"
                    "  end\n"
                    "end\n",
                    "dialogs/checked.dfm:5: unknown component 'OkButon' for property 'Buddy' "
                    "of TStreamProbe (did you mean 'OkButton'?)"}),
    [](const ::testing::TestParamInfo<MistakeCase>& info) { return info.param.Name; });

// "CancelButon" for "CancelButton": neither the component nor the field has its partner.
constexpr const char* kMisnamed =
    "object Checked: TCheckedDialog\n"
    "  object OkButton: TStreamProbe\n"
    "  end\n"
    "  object CancelButon: TStreamProbe\n"
    "  end\n"
    "end\n";

TEST_F(FormFileTest, StrictCheckRefusesAComponentWithoutFieldAndAFieldWithoutComponent) {
    SetFormFieldCheck(TFormFieldCheck::Raise);
    // Both halves of the mismatch arrive in one exception, joined by a line break. The component
    // has a line to point to, 4, while the unfilled field occurs nowhere in the text and gets the
    // file name alone.
    EXPECT_EQ(ReadError(kMisnamed),
              "dialogs/checked.dfm:4: component 'CancelButon' has no published field in "
              "TCheckedDialog\n"
              "dialogs/checked.dfm: no component fills the published field 'CancelButton' of "
              "TCheckedDialog");
    EXPECT_EQ(LiveProbes(), 0) << "the read is undone";
}

TEST_F(FormFileTest, AMismatchIsRefusedByDefault) {
    // No mode is set in this test, so it relies on the other tests restoring theirs in TearDown.
    EXPECT_EQ(FormFieldCheck(), TFormFieldCheck::Raise);
    // ReadError returns an empty string only when nothing was thrown, so a non-empty one shows
    // that the read was refused.
    EXPECT_NE(ReadError(kMisnamed), "");
    EXPECT_EQ(LiveProbes(), 0) << "the read is undone";
}

TEST_F(FormFileTest, WarnCheckWarnsOnStandardErrorAndKeepsTheForm) {
    SetFormFieldCheck(TFormFieldCheck::Warn);
    ::testing::internal::CaptureStderr();
    // Capture has to start before this read and is ended by GetCapturedStderr, which also hands
    // back the text for an exact comparison.
    TCheckedDialog* dialog = Read(kMisnamed);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "warning: dialogs/checked.dfm:4: component 'CancelButon' has no published field "
              "in TCheckedDialog\n"
              "warning: dialogs/checked.dfm: no component fills the published field "
              "'CancelButton' of TCheckedDialog\n");
    // The misnamed component is kept among the dialog's components although no field points to it,
    // so the count is 2 while `CancelButton` stays null.
    EXPECT_EQ(dialog->ComponentCount(), 2);
    EXPECT_NE(dialog->OkButton, nullptr);
    EXPECT_EQ(dialog->CancelButton, nullptr);
}

TEST_F(FormFileTest, MatchingFieldsAreNoMismatch) {
    // With Raise set, any mismatch would leave Read as an exception and fail the test, so
    // returning at all shows that `okbutton` was accepted for `OkButton`.
    SetFormFieldCheck(TFormFieldCheck::Raise);
    TCheckedDialog* dialog = Read(
        "object Checked: TCheckedDialog\n"
        "  object okbutton: TStreamProbe\n"
        "  end\n"
        "  object CancelButton: TStreamProbe\n"
        "    Buddy = OkButton\n"
        "  end\n"
        "end\n");
    EXPECT_EQ(dialog->CancelButton->Buddy, dialog->OkButton);
}

}  // namespace
}  // namespace vcl::streaming_test
