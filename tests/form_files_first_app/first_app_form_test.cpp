// The first application's form file, read into its own main form: with nothing changed
// there is nothing to save, and the save leaves the file byte for byte as it is.
#include "form_files/form_files_fixture.h"
#include "main_form.h"
#include "vcl/stored_values.h"

namespace vcl::testing {
namespace {

TEST_F(FormFilesTest, SavingTheFirstApplicationWithoutDriftLeavesItsFileAsItIs) {
    const String text = SourceText("docs/first-application/main_form.dfm");
    EXPECT_EQ(*FindFormResource("TMainForm"), text);
    {
        std::unique_ptr<TMainForm> form = ReadRoot<TMainForm>(text);
        TFormSaveOptions listed;
        listed.IncludeComponents = true;
        for (const String& name : FindStoredValues(form.get())->ComponentNames())
            for (const TStoredValue& value : FindStoredValues(form.get())->Find(name)->Values())
                listed.Properties.push_back({name, value.Path});
        const TFormSave saved = SaveFormText(text, form.get(), listed);
        EXPECT_TRUE(saved.Edits.empty())
            << saved.Edits.front().Component << "." << saved.Edits.front().Path;
        EXPECT_TRUE(saved.Reports.empty()) << saved.Reports.front().Text();
        EXPECT_EQ(saved.Text, text);
    }
    FreeDebuggerWindow();
}

}  // namespace
}  // namespace vcl::testing
