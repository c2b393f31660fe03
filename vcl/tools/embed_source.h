// The C++ source that embeds form files in a program: each file's text registered as
// the form resource of the class its top object names, under the file's path as given
// (what the reader's messages name) and the folder that path is relative to (where a
// program built from the sources finds the file to save into, vcl/form_files.h), for as
// long as the program or library is loaded.
#pragma once

#include <string>
#include <vector>

struct TEmbeddedForm {
    std::string Path;       // as the messages name the file
    std::string ClassName;  // of its top object
    std::string Text;
};

std::string EmbedSource(const std::vector<TEmbeddedForm>& forms, const std::string& sourceFolder);
