/*
 * Passes clipboard text to and from the widget set through one shared object, created on first
 * use.
 */
#include "vcl/clipbrd.h"

#include "vcl/widgetset.h"

namespace vcl {

String TClipboard::AsText() const {
    return WidgetSet().ClipboardText();
}

void TClipboard::SetAsText(const String& text) {
    WidgetSet().SetClipboardText(text);
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace vcl
