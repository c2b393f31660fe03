#include "window/placement.h"

#include <algorithm>

namespace orvex {

using namespace vcl;

namespace {

bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The program's form the window is to keep clear of; nil when none is on the screen.
const TCustomForm* FormToKeepClear(const TCustomForm& window) {
    const TCustomForm* form = Screen->ActiveForm();
    if (form == nullptr || form == &window) form = Application->MainForm();
    return form != nullptr && form != &window && form->IsShowing() ? form : nullptr;
}

}  // namespace

void PlaceBesideActiveForm(TCustomForm& window) {
    const TCustomForm* form = FormToKeepClear(window);
    if (form == nullptr) return;
    const TRect own = window.BoundsRect();
    const TRect other = form->BoundsRect();
    if (!Overlap(own, other)) return;
    const TRect screen = Screen->WorkAreaRect(other);
    int left = other.Right;
    if (left + own.Width() > screen.Right) left = other.Left - own.Width();
    if (left < screen.Left) return;
    const int top = std::max(screen.Top, std::min(other.Top, screen.Bottom - own.Height()));
    window.SetBounds(left, top, own.Width(), own.Height());
}

}  // namespace orvex
