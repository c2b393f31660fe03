// Native input that the widget set routes itself: Qt's focus placed where the model
// has it, window activation, and keys to the model's focused control.
#include <QApplication>
#include <QKeyEvent>
#include <utility>

#include "qt_convert.h"
#include "qt_peer.h"
#include "qt_widgetset.h"

namespace vcl {

namespace {

// How long a window activation that the model asked for is waited for; a window
// manager may refuse it.
constexpr uint64_t ActivationWait = 1000;

// Platforms without a window system (Qt's offscreen and minimal ones) activate no
// window; the widget set does it for them.
bool WindowSystemActivates() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1StringView("offscreen") && platform != QLatin1StringView("minimal");
}

// The control that keys go to: the active form's focused control, or the form.
TWinControl* KeyTarget() {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (form == nullptr) return nullptr;
    TWinControl* focused = form->ActiveControl();
    return focused && focused->Focused() ? focused : form;
}

}  // namespace

void TQtWidgetSet::PlaceNativeFocus() {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    TQtPeer* formPeer = TQtPeer::Of(form);
    if (formPeer == nullptr || formPeer->Widget() == nullptr) return;
    TWinControl* control = form->ActiveControl();
    TQtPeer* focused = control && control->Focused() ? TQtPeer::Of(control) : nullptr;
    QWidget* target = focused ? focused->FocusWidget() : nullptr;
    if (target == nullptr || !target->isEnabled() || !target->isVisible())
        target = formPeer->FocusWidget();
    TMirrorScope mirroring(*this);
    QWidget* window = target->window();
    // Qt's styles draw the focus only in windows where it moved by the keyboard; the
    // model's focus always shows.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    if (window->isVisible() && !window->isActiveWindow()) ActivateWindow(window);
    if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

void TQtWidgetSet::PlaceNativeFocusLater() {
    if (std::exchange(focusPlacing_, true)) return;
    Post([this] {
        focusPlacing_ = false;
        PlaceNativeFocus();
    });
}

void TQtWidgetSet::ActivateWindow(QWidget* window) {
    if (WindowSystemActivates()) {
        activationRequested_ = window;
        activationRequestedAt_ = TickCount();
        window->activateWindow();
    } else {
        QApplication::setActiveWindow(window);
    }
}

bool TQtWidgetSet::TakeActivation(const QWidget* window) {
    const bool owed = activationRequested_ && activationRequested_ != window &&
                      activationRequested_->isVisible() &&
                      TickCount() - activationRequestedAt_ < ActivationWait;
    if (owed) return false;
    activationRequested_ = nullptr;
    return true;
}

namespace {

// What a pressed key types. With Alt (and without Ctrl, which with Alt may type a
// character) nothing: it is an accelerator or a shortcut. With Ctrl alone only a control
// character (Ctrl+H is a Backspace), never a letter: Ctrl+V is a command.
String TypedText(const QKeyEvent& event, TShiftState shift) {
    const bool alt = shift.Contains(ssAlt), ctrl = shift.Contains(ssCtrl);
    if (alt && !ctrl) return {};
    String text = FromQString(event.text());
    if (ctrl && !alt)
        std::erase_if(text,
                      [](Char c) { return static_cast<unsigned char>(c) >= ' ' && c != '\x7f'; });
    return text;
}

}  // namespace

void TQtWidgetSet::KeyInput(TCustomForm& form, const QKeyEvent& event) {
    const bool press = event.type() == QEvent::KeyPress;
    const TShiftState shift = ToShiftState(event.modifiers());
    Keys(form, VirtualKey(event.key()), shift, press, press ? TypedText(event, shift) : String());
}

void TQtWidgetSet::TextInput(TCustomForm& form, const QString& text) {
    if (!text.isEmpty()) Keys(form, 0, {}, true, FromQString(text));
}

// The key goes down and, for a press, its characters are typed, each to the control
// that has the focus by then; a key that moved the focus (Tab, say) types nothing.
void TQtWidgetSet::Keys(TCustomForm& form, Word key, TShiftState shift, bool press,
                        const String& text) {
    Deliver([&] {
        if (form.IsShowing() && !form.Active()) form.Activate();
        TWinControl* target = KeyTarget();
        if (target == nullptr) return;
        if (!press) {
            if (key != 0) target->InputKeyUp(key, shift);
            return;
        }
        if (key != 0) target->InputKeyDown(key, shift);
        for (Char c : text) {
            if (KeyTarget() != target) return;
            target->InputKeyPress(c);
        }
    });
}

}  // namespace vcl
