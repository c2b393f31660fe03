// Form files of the programs of this tree, saved and reloaded with their own classes: a
// test works on copies of the files in a scratch source folder (ORVEX_SOURCE_DIR), and
// the form resources it changes are put back afterwards.
#pragma once

#include <map>
#include <memory>

#include "support/headless_fixture.h"
#include "support/replaced.h"
#include "support/scratch_folder.h"
#include "vcl/form_files.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace vcl::testing {

// The text of a file of the tree, by its path relative to the tree.
String SourceText(const String& fileName);

// A root of class T read from `text` alone: made without its form resource and without
// its OnCreate, then read as the form reader reads a form file.
template <class T>
std::unique_ptr<T> ReadRoot(const String& text) {
    auto root = std::make_unique<T>(nullptr, typename T::CreateNewTag{});
    ReadRootFromText(root.get(), text);
    return root;
}

class FormFilesTest : public HeadlessTest {
protected:
    FormFilesTest();
    ~FormFilesTest() override;

    // The copy of the form file of `className` in the scratch source folder, made on
    // first use from the file of the tree; the class's form resource is put back at the
    // end of the test.
    String CopyOf(const String& className);
    String CopyText(const String& className) {
        return Sources.Read(FindFormFile(className).FileName);
    }
    // Frees the debugger window that a debugger component of a form made; it stays
    // after its component, owned by the application.
    static void FreeDebuggerWindow();

    TScratchFolder Sources;

private:
    TScopedVariable sourceDir_;
    std::map<String, String> resources_;  // the texts the classes had, by class name
};

}  // namespace vcl::testing
