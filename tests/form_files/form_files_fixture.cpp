/*
 * Gives form-file tests scratch copies of the tree's files and registers the forms' earlier
 * resource texts again at the end.
 */
#include "form_files/form_files_fixture.h"

#include <fstream>
#include <sstream>

namespace vcl::testing {

String SourceText(const String& fileName) {
    std::ifstream file(String(ORVEX_TEST_SOURCE_DIR) + "/" + fileName, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    // Reading through rdbuf() leaves the stream's own state alone, so this fails when the open
    // failed but accepts an empty file.
    EXPECT_TRUE(file.good() || file.eof()) << "cannot read " << fileName;
    return contents.str();
}

FormFilesTest::FormFilesTest() : sourceDir_("ORVEX_SOURCE_DIR", Sources.Path().c_str()) {}

FormFilesTest::~FormFilesTest() {
    for (const auto& [className, text] : resources_)
        RegisterFormResource(className, text, FormResourceFileName(className),
                             FormResourceSourceFolder(className));
}

void FormFilesTest::FreeDebuggerWindow() {
    // Counts down so that deleting a form leaves the lower indexes valid.
    for (int i = Screen->FormCount() - 1; i >= 0; --i)
        if (Screen->Forms(i)->ClassName() == "TVeskOrvexForm") delete Screen->Forms(i);
}

String FormFilesTest::CopyOf(const String& className) {
    const String fileName = FindFormFile(className).FileName;
    // Only the first call for a class inserts, so later calls keep both the saved text and a copy
    // already edited.
    if (resources_.emplace(className, *FindFormResource(className)).second)
        Sources.Write(fileName, SourceText(fileName));
    return Sources.PathOf(fileName);
}

}  // namespace vcl::testing
