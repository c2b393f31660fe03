// The widget set's side of pop-up menus and of the clipboard.
#include <QClipboard>
#include <QGuiApplication>

#include "qt_convert.h"
#include "qt_menu.h"
#include "qt_widgetset.h"

namespace vcl {

void TQtWidgetSet::PopupMenuOpened(TPopupMenu& menu, TPoint at) {
    if (released_) return;
    // The popup is made at the first opening and kept for later ones.
    if (!popup_) popup_ = std::make_unique<TQtPopup>();
    popup_->Open(menu, QPoint(at.X, at.Y));
}

void TQtWidgetSet::PopupMenuClosed(TPopupMenu& menu) {
    // Closing before any menu was opened does nothing.
    if (popup_) popup_->Close(menu);
}

QMenu* TQtWidgetSet::PopupWidget() const {
    return popup_ ? popup_->Menu() : nullptr;
}

String TQtWidgetSet::ClipboardText() {
    // Once released_ is set, Qt's clipboard is left alone and the base class answers;
    // SetClipboardText does the same.
    if (released_) return TWidgetSet::ClipboardText();
    return FromQString(QGuiApplication::clipboard()->text());
}

void TQtWidgetSet::SetClipboardText(const String& text) {
    if (released_) return TWidgetSet::SetClipboardText(text);
    QGuiApplication::clipboard()->setText(ToQString(text));
}

}  // namespace vcl
