// The keys that scripts name (`key NAME`): both the runner and the recorder use them.
#pragma once

#include <optional>

#include "vcl/controls.h"

namespace vcl::script {

struct TKeyName {
    const char* Name;
    Word Key;
    Char Typed;  // the character the key types, #0 for none
};

// A named key, or a letter or digit by itself (its virtual key is the upper-case
// character; it types the lower-case one). Raises EScriptError for another name.
TKeyName KeyNamed(const String& name);

// The name of a virtual key, as KeyNamed takes it (letters and digits in lower case);
// nothing for a key that scripts cannot name.
std::optional<String> NameOfKey(Word key);

}  // namespace vcl::script
