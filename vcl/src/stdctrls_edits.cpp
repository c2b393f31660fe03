// StdCtrls: edit boxes.
#include "vcl/stdctrls.h"

#include "publish_controls.h"
#include "scoped_flag.h"
#include "stdctrls_typing.h"
#include "text_metrics.h"

namespace vcl {

using detail::ClampSelection;
using detail::TextLength;

namespace {

// The frame and the margins of an edit box around its line of text.
constexpr int EditFrameHeight = 8;

}  // namespace

// The last call replaces the height of 25 with one taken from the font while autoSize_ is on, so
// it has to follow SetBounds.
TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
    SetControlStyle({csClickEvents, csSetCaption, csDoubleClicks, csFixedHeight});
    SetBounds(0, 0, 121, 25);
    SetTabStop(true);
    AdjustHeight();
}

// Zero means no limit: the typing and pasting helpers test the limit only when it is above 0, so a
// negative value is stored as 0. This setter does not cut a text that is already longer.
void TCustomEdit::SetMaxLength(int value) {
    if (value < 0) value = 0;
    if (maxLength_ == value) return;
    maxLength_ = value;
    Changed(TChange::Style);
}

void TCustomEdit::SetReadOnly(bool value) {
    if (readOnly_ == value) return;
    readOnly_ = value;
    Changed(TChange::Style);
}

void TCustomEdit::SetPasswordChar(Char value) {
    if (passwordChar_ == value) return;
    passwordChar_ = value;
    Changed(TChange::Style);
}

void TCustomEdit::SetCharCase(TEditCharCase value) {
    if (charCase_ == value) return;
    // Stored before SetText, because TextChanged converts again with charCase_ and would undo the
    // new case if it still held the old one.
    charCase_ = value;
    Changed(TChange::Style);
    SetText(detail::ApplyCharCase(Text(), value));
}

void TCustomEdit::SetAutoSize(bool value) {
    if (autoSize_ == value) return;
    autoSize_ = value;
    AdjustHeight();
}

void TCustomEdit::SetHideSelection(bool value) {
    if (hideSelection_ == value) return;
    hideSelection_ = value;
    Changed(TChange::Selection);
}

void TCustomEdit::SetBorderStyle(TBorderStyle value) {
    if (borderStyle_ == value) return;
    borderStyle_ = value;
    Changed(TChange::Style);
}

// Collapses the selection to a caret, so code that selects a range sets the start first and the
// length after. In a text of 5 characters a start of 9 becomes 5.
void TCustomEdit::SetSelStart(int value) {
    selection_ = ClampSelection({value, 0}, TextLength(Text()));
    Changed(TChange::Selection);
}

void TCustomEdit::SetSelLength(int value) {
    selection_ = ClampSelection({selection_.Start, value}, TextLength(Text()));
    Changed(TChange::Selection);
}

String TCustomEdit::SelText() const {
    return detail::SelectedText(Text(), selection_);
}

// Neither the read-only state nor the length limit is checked, and modified_ keeps its value,
// since this is an edit by code. The caret ends behind the inserted text.
void TCustomEdit::SetSelText(const String& text) {
    const detail::TFieldText result = detail::ReplaceSelection(Text(), selection_, text);
    ReplaceText(result.Text, result.Selection, false);
}

void TCustomEdit::SelectAll() {
    selection_ = {0, TextLength(Text())};
    Changed(TChange::Selection);
}

void TCustomEdit::Change() {
    OnChange(this);
}

void TCustomEdit::TextChanged() {
    // Text in the wrong case is set once more and the nested call does the rest, so Change runs
    // once for both passes. In the nested call the text equals its converted form, which ends the
    // recursion.
    const String cased = detail::ApplyCharCase(Text(), charCase_);
    if (cased != Text()) {
        SetText(cased);  // which comes back here with the converted text
        return;
    }
    if (replacing_) {
        // ReplaceText stored the wanted caret before it set the text; it is kept here and only
        // held within the new length.
        selection_ = ClampSelection(selection_, TextLength(Text()));
    } else {
        // Text set from code puts the caret at the start and counts as unmodified.
        selection_ = {};
        modified_ = false;
    }
    // The peer, told of the text, reads the caret with it.
    if (!Loading()) Change();
}

void TCustomEdit::FontChanged() {
    TWinControl::FontChanged();
    AdjustHeight();
}

void TCustomEdit::KeyDown(Word& key, TShiftState shift) {
    TWinControl::KeyDown(key, shift);
    if (const auto command = detail::FieldCommandOf(key, shift)) {
        key = 0;
        RunCommand(*command);
        return;
    }
    // Of the keys PressKey knows, Delete alone changes text; the caret keys go on working in a
    // read-only field.
    if (key == VK_DELETE && readOnly_) return;
    if (const auto result = detail::PressKey({Text(), selection_}, key))
        UserEdited(result->Text, result->Selection);
}

void TCustomEdit::CopyToClipboard() {
    RunCommand(detail::TFieldCommand::Copy);
}

void TCustomEdit::CutToClipboard() {
    RunCommand(detail::TFieldCommand::Cut);
}

void TCustomEdit::PasteFromClipboard() {
    RunCommand(detail::TFieldCommand::Paste);
}

void TCustomEdit::RunCommand(detail::TFieldCommand command) {
    const detail::TFieldRules rules{maxLength_, readOnly_, passwordChar_ != '\0', MultiLine()};
    if (const auto result = detail::RunFieldCommand(command, {Text(), selection_}, rules))
        UserEdited(result->Text, result->Selection);
}

// A result with the same text, as from an arrow key or Select All, only moves the selection:
// modified_ stays as it is and Change is not run.
void TCustomEdit::UserEdited(const String& text, TTextSelection selection) {
    if (text == Text()) {
        selection_ = selection;
        Changed(TChange::Selection);
    } else {
        ReplaceText(text, selection, true);
    }
}

void TCustomEdit::KeyPress(Char& key) {
    TWinControl::KeyPress(key);
    if (readOnly_ || key == '\0') return;
    const Char cased = detail::ApplyCharCase(String(1, key), charCase_)[0];
    if (const auto result = detail::TypeChar({Text(), selection_}, cased, maxLength_))
        ReplaceText(result->Text, result->Selection, true);
}

void TCustomEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == mbLeft && !shift.Contains(ssDouble)) {
        selection_ = {detail::TextPosAt(*Font(), Text(), Point(x, y)), 0};
        Changed(TChange::Selection);
    }
    TWinControl::MouseDown(button, shift, x, y);
}

// TCustomMemo sends line breaks and tabs this way, because TypeChar refuses control characters.
// Text that does not fit the limit is refused whole.
void TCustomEdit::TypeText(const String& text) {
    if (readOnly_) return;
    if (const auto result = detail::TypeText({Text(), selection_}, text, maxLength_))
        ReplaceText(result->Text, result->Selection, true);
}

void TCustomEdit::DoEnter() {
    // Selected before the inherited call, so an OnEnter handler can still choose another
    // selection.
    if (autoSelect_) SelectAll();
    TWinControl::DoEnter();
}

void TCustomEdit::ReplaceText(const String& text, TTextSelection selection, bool byUser) {
    if (byUser) modified_ = true;
    // Must come before SetText: TextChanged, called from there while replacing_ is set, keeps this
    // selection instead of resetting the caret to 0.
    selection_ = selection;
    if (text == Text()) {
        Changed(TChange::Selection);
        return;
    }
    detail::TScopedFlag replacing(replacing_);
    SetText(text);
}

void TCustomEdit::AdjustHeight() {
    if (autoSize_) SetHeight(detail::TextLineHeight(*Font()) + EditFrameHeight);
}

VCL_PUBLISHED(TCustomEdit, "StdCtrls") {}

VCL_PUBLISHED(TEdit, "StdCtrls") {
    detail::PublishAppearance(*this, clWindow, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("AutoSelect", &TEdit::AutoSelect, &TEdit::SetAutoSelect).Default(true);
    property("AutoSize", &TEdit::AutoSize, &TEdit::SetAutoSize).Default(true);
    property("BorderStyle", &TEdit::BorderStyle, &TEdit::SetBorderStyle).Default(bsSingle);
    property("CharCase", &TEdit::CharCase, &TEdit::SetCharCase).Default(ecNormal);
    property("HideSelection", &TEdit::HideSelection, &TEdit::SetHideSelection).Default(true);
    property("MaxLength", &TEdit::MaxLength, &TEdit::SetMaxLength).Default(0).Range(0, INT32_MAX);
    property("PasswordChar", &TEdit::PasswordChar, &TEdit::SetPasswordChar).Default(0);
    property("ReadOnly", &TEdit::ReadOnly, &TEdit::SetReadOnly).Default(false);
    property("Text", &TEdit::Text, &TEdit::SetText);
    property("OnChange", &TEdit::OnChange);
}

}  // namespace vcl
