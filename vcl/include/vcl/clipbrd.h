// The system clipboard, for text.
#pragma once

#include "vcl/system.h"

namespace vcl {

// Reads and writes the clipboard of the widget set in use: the desktop's on a real
// back end, one kept in memory by the headless one. Raises EInvalidOperation when the
// program has chosen no widget set.
class TClipboard {
public:
    String AsText() const;
    void SetAsText(const String& text);
    void Clear() { SetAsText(String()); }
};

// The program's one clipboard object.
TClipboard* Clipboard();

}  // namespace vcl
