// Every form file of the demo, the plain example and the inspector's windows, read into
// a root of its own class: with nothing changed there is nothing to save, and the save
// leaves the file byte for byte as it is.
#include <functional>

#include "changes/changes_form.h"
#include "demo_data.h"
#include "form_files/form_files_fixture.h"
#include "greeting_form.h"
#include "second_form.h"
#include "session/inspector_session.h"
#include "vcl/stored_values.h"

namespace vcl::testing {
namespace {

struct RepoForm {
    const char* Name;
    const char* FileName;
    std::function<std::unique_ptr<TComponent>(const String& text)> Read;
};

void PrintTo(const RepoForm& form, std::ostream* out) {
    *out << form.Name;
}

// A class of the inspector's, whose header is its own: made as the program makes it.
std::unique_ptr<TComponent> Created(const char* className) {
    return std::unique_ptr<TComponent>(GetClass(className)->Create(nullptr));
}

const RepoForm kRepoForms[] = {
    {"DemoData", "examples/demo/demo_data.dfm", ReadRoot<demo::TDemoData>},
    {"SecondForm", "examples/demo/second_form.dfm", ReadRoot<demo::TSecondForm>},
    {"GreetingForm", "examples/plain/greeting_form.dfm", ReadRoot<plain::TGreetingForm>},
    {"DebuggerWindow", "orvex/window/veskorvex_form.dfm",
     [](const String&) { return Created("TVeskOrvexForm"); }},
    {"ChangesWindow", "orvex/changes/changes_form.dfm",
     [](const String&) -> std::unique_ptr<TComponent> {
         static orvex::TInspectorSession session;  // the window is a view of one
         return std::make_unique<orvex::TChangesForm>(nullptr, session);
     }},
};

std::vector<String> EditTexts(const TFormSave& saved) {
    std::vector<String> texts;
    for (const TFormEdit& edit : saved.Edits) texts.push_back(edit.Component + "." + edit.Path);
    for (const TFormReport& report : saved.Reports) texts.push_back(report.Text());
    return texts;
}

class RepoFormsTest : public FormFilesTest, public ::testing::WithParamInterface<RepoForm> {};

TEST_P(RepoFormsTest, SavingWithoutDriftLeavesTheFileAsItIs) {
    const String text = SourceText(GetParam().FileName);
    std::unique_ptr<TComponent> root = GetParam().Read(text);
    ASSERT_NE(FindFormResource(root->ClassName()), nullptr);
    EXPECT_EQ(*FindFormResource(root->ClassName()), text) << "the program carries the file";
    EXPECT_EQ(FindFormFile(root->ClassName()).FileName, GetParam().FileName);
    EXPECT_TRUE(SaveFormText(text, root.get(), {}).Edits.empty());
    // Every value the file stores, listed as the inspector lists its edits.
    TFormSaveOptions listed;
    listed.IncludeComponents = true;
    const TStoredValues* stored = FindStoredValues(root.get());
    ASSERT_NE(stored, nullptr);
    for (const String& name : stored->ComponentNames())
        for (const TStoredValue& value : stored->Find(name)->Values())
            listed.Properties.push_back({name, value.Path});
    const TFormSave written = SaveFormText(text, root.get(), listed);
    EXPECT_EQ(EditTexts(written), std::vector<String>{});
    EXPECT_EQ(written.Text, text);
}

// Values that the file leaves out but that the program sets (a font's name, the tab
// order of controls) count as drift; every value that the file stores stays as it is.
TEST_P(RepoFormsTest, AllDriftChangesNoValueTheFileStores) {
    const String text = SourceText(GetParam().FileName);
    std::unique_ptr<TComponent> root = GetParam().Read(text);
    TFormSaveOptions all;
    all.AllDrift = true;
    all.IncludeComponents = true;
    const TFormSave saved = SaveFormText(text, root.get(), all);
    for (const TFormEdit& edit : saved.Edits)
        EXPECT_EQ(edit.Kind, TFormEditKind::Added) << edit.Component << "." << edit.Path;
    EXPECT_TRUE(saved.Reports.empty()) << saved.Reports.front().Text();
}

INSTANTIATE_TEST_SUITE_P(Files, RepoFormsTest, ::testing::ValuesIn(kRepoForms),
                         [](const auto& info) { return String(info.param.Name); });

TEST_F(FormFilesTest, TheBuildRecordsTheSourceFolderOfTheForms) {
    TScopedVariable noOverride("ORVEX_SOURCE_DIR", nullptr);
    const TFormFileLocation file = FindFormFile("TDemoData");
    EXPECT_EQ(FormResourceSourceFolder("TDemoData"), ORVEX_TEST_SOURCE_DIR);
    EXPECT_EQ(file.Path, String(ORVEX_TEST_SOURCE_DIR) + "/examples/demo/demo_data.dfm");
    EXPECT_TRUE(file.Exists);
}

}  // namespace
}  // namespace vcl::testing
