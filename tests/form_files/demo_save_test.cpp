// The demo's form files, saved from the running program and reloaded into it.
#include "VesOrvex.h"
#include "demo_data.h"
#include "form_files/form_files_fixture.h"
#include "main_form.h"

namespace vcl::testing {
namespace {

TFormSaveOptions Listed(std::vector<TPropertyRef> properties) {
    TFormSaveOptions options;
    options.Properties = std::move(properties);
    return options;
}

// The lines of `after` that are not the line of `before` at the same place: a change
// that adds or removes no line shows as the lines it changed.
std::vector<String> ChangedLines(const String& before, const String& after) {
    auto lines = [](const String& text) {
        std::vector<String> out;
        std::istringstream in(text);
        for (String line; std::getline(in, line);) out.push_back(line);
        return out;
    };
    const std::vector<String> old = lines(before);
    const std::vector<String> now = lines(after);
    std::vector<String> changed;
    for (size_t i = 0; i < now.size(); ++i)
        if (i >= old.size() || old[i] != now[i]) changed.push_back(now[i]);
    if (old.size() != now.size()) changed.push_back("(the number of lines changed)");
    return changed;
}

// The demo as it starts: its data module and its main form, with the debugger.
TEST_F(FormFilesTest, TwoEditsOfTheDemoSaveAsTwoLinesAndAnEditOnDiskComesBack) {
    CopyOf("TMainForm");
    CopyOf("TDemoData");
    demo::TDemoData* data = nullptr;
    demo::TMainForm* main = nullptr;
    Application->CreateForm(data);
    Application->CreateForm(main);

    AssignPropertyText(main, "Caption", "'Saved demo'", main);
    AssignPropertyText(data->Gadget1, "Font.Height", "-16", data);
    EXPECT_TRUE(SaveFormFile(main, Listed({{"", "Caption"}})).Written);
    EXPECT_TRUE(SaveFormFile(data, Listed({{"Gadget1", "Font.Height"}})).Written);
    EXPECT_EQ(ChangedLines(SourceText("examples/demo/main_form.dfm"), CopyText("TMainForm")),
              std::vector<String>{"  Caption = 'Saved demo'"});
    EXPECT_EQ(ChangedLines(SourceText("examples/demo/demo_data.dfm"), CopyText("TDemoData")),
              std::vector<String>{"    Font.Height = -16"});
    EXPECT_TRUE(SaveFormText(CopyText("TMainForm"), main, Listed({{"", "Caption"}})).Edits.empty())
        << "the saved value is the stored one";

    // A fresh run reads the saved values, and has drifted nowhere.
    demo::TDemoData* fresh = nullptr;
    Application->CreateForm(fresh);
    EXPECT_EQ(fresh->Gadget1->Font()->Height(), -16);
    TFormSaveOptions all;
    all.AllDrift = true;
    all.IncludeComponents = true;
    EXPECT_TRUE(SaveFormText(CopyText("TDemoData"), fresh, all).Edits.empty());
    delete fresh;

    // Another program edits the file while the demo runs.
    Sources.Write(FindFormFile("TMainForm").FileName,
                  Replaced(CopyText("TMainForm"), "'Saved demo'", "'Edited on disk'"));
    const TFormReload reload = ReadFormFileChanges("TMainForm");
    ASSERT_EQ(reload.Edits.size(), 1u);
    EXPECT_TRUE(ApplyFormReload(main, reload).empty());
    EXPECT_EQ(main->Caption(), "Edited on disk");

    delete main;
    delete data;
    FreeDebuggerWindow();
}

}  // namespace
}  // namespace vcl::testing
