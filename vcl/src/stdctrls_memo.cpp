// StdCtrls: memos.
#include "vcl/stdctrls.h"

#include "publish_controls.h"
#include "scoped_flag.h"

namespace vcl {

namespace {

// The break stands between lines and not after the last, so the lines "a" and "b" give "a\r\nb"; a
// list without lines gives an empty text.
String JoinLines(const TStrings& lines) {
    String text;
    for (int i = 0; i < lines.Count(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines.Get(i);
    }
    return text;
}

}  // namespace

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner),
      lines_(std::make_unique<TControlStrings>(static_cast<TStringsObserver&>(*this))) {
    // With autosizing left on, TCustomEdit::AdjustHeight would hold the memo to the height of one
    // line.
    SetAutoSize(false);
    SetAutoSelect(false);
    SetBounds(0, 0, 185, 89);
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::SetAlignment(TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed(TChange::Style);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    if (scrollBars_ == value) return;
    scrollBars_ = value;
    Changed(TChange::Style);
}

void TCustomMemo::SetWordWrap(bool value) {
    if (wordWrap_ == value) return;
    wordWrap_ = value;
    Changed(TChange::Style);
}

// Text and lines mirror each other, and two flags stop the echo: textFromLines_ for a text made
// from the lines, splitting_ for lines made from the text.
void TCustomMemo::TextChanged() {
    if (textFromLines_) {
        // Cleared before the inherited call: if that converts the case, SetText comes back here
        // and the lines must then be split again from the converted text.
        textFromLines_ = false;  // the lines hold this text already
    } else {
        detail::TScopedFlag splitting(splitting_);
        lines_->SetText(Text());
    }
    TCustomEdit::TextChanged();
}

void TCustomMemo::KeyDown(Word& key, TShiftState shift) {
    // Ctrl+Tab goes on to the inherited handling even when tabs are wanted.
    if ((key == VK_TAB && wantTabs_ && !shift.Contains(ssCtrl)) ||
        (key == VK_RETURN && wantReturns_)) {
        key = 0;  // the character follows as a typed key; the form does not see the key
        return;
    }
    TCustomEdit::KeyDown(key, shift);
}

void TCustomMemo::KeyPress(Char& key) {
    if (key == '\r' && wantReturns_) {
        // A typed CR goes in as CR LF and so needs two characters of room under MaxLength; with
        // one left, nothing is inserted.
        TypeText("\r\n");
    } else if (key == '\t' && wantTabs_) {
        TypeText("\t");
    } else {
        TCustomEdit::KeyPress(key);
    }
}

void TCustomMemo::StringsChanged(TStringsChange change, int, int) {
    // The text follows the lines at once, or at the end of an update of the lines.
    if (splitting_) return;
    // During an update the single changes wait, and UpdateEnded joins the lines once.
    if (change == TStringsChange::UpdateEnded || lines_->UpdateCount() == 0) LinesToText();
}

void TCustomMemo::LinesToText() {
    // Covers the SetText call, so that TextChanged does not split the joined text back into the
    // lines it came from.
    detail::TScopedFlag fromLines(textFromLines_);
    SetText(JoinLines(*lines_));
}

VCL_PUBLISHED(TCustomMemo, "StdCtrls") {}

VCL_PUBLISHED(TMemo, "StdCtrls") {
    detail::PublishAppearance(*this, clWindow, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, true);
    property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify);
    property("BorderStyle", &TMemo::BorderStyle, &TMemo::SetBorderStyle).Default(bsSingle);
    property("HideSelection", &TMemo::HideSelection, &TMemo::SetHideSelection).Default(true);
    property("Lines", &TMemo::Lines, &TMemo::SetLines);
    property("MaxLength", &TMemo::MaxLength, &TMemo::SetMaxLength).Default(0).Range(0, INT32_MAX);
    property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly).Default(false);
    property("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone);
    property("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).Default(true);
    property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs).Default(false);
    property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap).Default(true);
    property("OnChange", &TMemo::OnChange);
}

}  // namespace vcl
