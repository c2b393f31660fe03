// StdCtrls: labels.
#include "vcl/stdctrls.h"

#include <algorithm>
#include <cstdint>

#include "publish_controls.h"
#include "text_metrics.h"
#include "vcl/menus.h"

namespace vcl {

namespace {

// CR LF, a lone CR and a lone LF each end a line. An empty text gives one empty line, and a break
// at the end gives an empty last line: "a\r\nb\n" yields "a", "b" and "".
std::vector<String> SplitLines(const String& text) {
    std::vector<String> lines;
    size_t start = 0;
    while (true) {
        const size_t end = text.find_first_of("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == String::npos) return lines;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// The lines a text of one paragraph takes when wrapped at blanks to `width` pixels; a
// word wider than that takes a line of its own.
int WrappedLineCount(const TFont& font, const String& paragraph, int width) {
    // Starts at 1, so an empty paragraph still takes a line. With three words of 20 pixels, a
    // blank of 5 and a width of 50, `used` goes 20, 45, and then 45 + 5 + 20 = 70 is too wide: a
    // second line starts at 20.
    int lines = 1;
    int used = 0;
    size_t pos = 0;
    while (pos < paragraph.size()) {
        const size_t blank = paragraph.find(' ', pos);
        const size_t end = blank == String::npos ? paragraph.size() : blank;
        const int word =
            detail::TextWidth(font, std::string_view(paragraph).substr(pos, end - pos));
        const int gap = used > 0 ? detail::TextWidth(font, " ") : 0;
        // A word moves on only when something stands before it; otherwise a first word wider than
        // `width` would leave an empty line above it.
        if (used > 0 && used + gap + word > width) {
            ++lines;
            used = word;
        } else {
            used += gap + word;
        }
        pos = end + 1;
    }
    return lines;
}

}  // namespace

TCustomLabel::TCustomLabel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{csOpaque, csReplicatable});
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
}

void TCustomLabel::SetAlignment(TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed(TChange::Style);
}

void TCustomLabel::SetAutoSize(bool value) {
    if (autoSize_ == value) return;
    autoSize_ = value;
    AdjustBounds();
}

void TCustomLabel::SetTransparent(bool value) {
    if (transparent_ == value) return;
    transparent_ = value;
    Changed(TChange::Style);
}

void TCustomLabel::SetWordWrap(bool value) {
    if (wordWrap_ == value) return;
    wordWrap_ = value;
    Changed(TChange::Style);
    AdjustBounds();
}

void TCustomLabel::SetLayout(TTextLayout value) {
    if (layout_ == value) return;
    layout_ = value;
    Changed(TChange::Style);
}

void TCustomLabel::SetShowAccelChar(bool value) {
    if (showAccelChar_ == value) return;
    showAccelChar_ = value;
    // DisplayText drops the hotkey mark or shows it, so both the shown text and its measured width
    // can change.
    Changed(TChange::Text);
    AdjustBounds();
}

void TCustomLabel::SetFocusControl(TWinControl* control) {
    if (focusControl_ == control) return;
    // The old control's registration is dropped and the new one's asked for, so that Notification
    // can clear the pointer when the control goes away.
    if (focusControl_) RemoveFreeNotification(focusControl_);
    focusControl_ = control;
    if (control) FreeNotification(control);
}

// True tells the caller that the key was taken. The label takes it only when hotkeys are on, the
// key matches the caption, and the linked control can have the focus.
bool TCustomLabel::DialogChar(Char key) {
    if (!showAccelChar_ || !focusControl_ || !IsAccel(key, Caption()) || !focusControl_->CanFocus())
        return false;
    focusControl_->SetFocus();
    return true;
}

String TCustomLabel::DisplayText() const {
    return showAccelChar_ ? StripHotkey(Caption()) : Caption();
}

void TCustomLabel::TextChanged() {
    TGraphicControl::TextChanged();
    AdjustBounds();
}

void TCustomLabel::FontChanged() {
    TGraphicControl::FontChanged();
    AdjustBounds();
}

void TCustomLabel::Notification(TComponent* component, TOperation operation) {
    TGraphicControl::Notification(component, operation);
    if (operation == opRemove && component == focusControl_) focusControl_ = nullptr;
}

void TCustomLabel::Loaded() {
    TGraphicControl::Loaded();
    // AdjustBounds does nothing while the label is loading, so the size is caught up here.
    AdjustBounds();
}

void TCustomLabel::AdjustBounds() {
    if (!autoSize_ || Loading()) return;
    const TFont& font = *Font();
    // An empty caption still takes one blank's room, so that the label can be found.
    const String text = DisplayText().empty() ? String(" ") : DisplayText();
    // When wrapping, the width is given and only the height follows; otherwise the width starts at
    // 0 and grows to the widest line.
    int width = wordWrap_ ? Width() : 0;
    int lines = 0;
    for (const String& line : SplitLines(text)) {
        if (wordWrap_) {
            lines += WrappedLineCount(font, line, width);
        } else {
            width = std::max(width, detail::TextWidth(font, line));
            ++lines;
        }
    }
    // A right-aligned label grows to the left, keeping its right edge.
    const int left = alignment_ == taRightJustify ? Left() + Width() - width : Left();
    // Multiplied in 64 bits, so that a caption of very many lines reaches the cap below instead of
    // overflowing.
    const int64_t height = int64_t{lines} * detail::TextLineHeight(font);
    // A right-aligned label at 100 with a width of 65 that shrinks to 40 moves to 125, so its
    // right edge stays at 165.
    SetBounds(left, Top(), width, static_cast<int>(std::min<int64_t>(height, MaxCoordinate)));
}

VCL_PUBLISHED(TCustomLabel, "StdCtrls") {}

VCL_PUBLISHED(TLabel, "StdCtrls") {
    detail::PublishAppearance(*this, clBtnFace, true);
    detail::PublishMouseEvents(*this);
    property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(true);
    property("Caption", &TLabel::Caption, &TLabel::SetCaption);
    property("FocusControl", &TLabel::FocusControl, &TLabel::SetFocusControl);
    property("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(true);
    property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(false);
    property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(false);
}

}  // namespace vcl
