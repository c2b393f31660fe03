// Buttons: push buttons with a glyph.
#include "vcl/buttons.h"

#include <algorithm>

#include "vcl/forms.h"

namespace vcl {

namespace {

// A row does not name its kind: its place in StockButtons is the kind's value, so a new kind needs
// its row at the matching place.
struct TStockButton {
    const char* Caption;
    TModalResult Result;
};

// By TBitBtnKind.
constexpr TStockButton StockButtons[] = {
    {"", mrNone},        {"OK", mrOk},          {"Cancel", mrCancel}, {"&Help", mrNone},
    {"&Yes", mrYes},     {"&No", mrNo},         {"&Close", mrNone},   {"Abort", mrAbort},
    {"&Retry", mrRetry}, {"&Ignore", mrIgnore}, {"&All", mrAll},
};

// A value past the last kind (written through type information) counts as bkCustom.
const TStockButton& Stock(TBitBtnKind kind) {
    return StockButtons[kind <= bkAll ? kind : bkCustom];
}

bool IsDefaultKind(TBitBtnKind kind) {
    return kind == bkOK || kind == bkYes;
}
bool IsCancelKind(TBitBtnKind kind) {
    return kind == bkCancel || kind == bkNo;
}

}  // namespace

String BitBtnCaption(TBitBtnKind kind) {
    return Stock(kind).Caption;
}

TModalResult BitBtnModalResult(TBitBtnKind kind) {
    return Stock(kind).Result;
}

// Works along the layout's axis, then centres each part across it. With blGlyphLeft, width 100,
// glyph 16, caption 40, margin -1 and spacing 4, the margin is (100 - 16 - 4 - 40 + 1) / 2 = 20:
// the glyph starts at 20, the caption at 40.
TButtonGlyphPlaces PlaceGlyphAndCaption(int width, int height, TPoint glyphSize, TPoint captionSize,
                                        TButtonLayout layout, int margin, int spacing) {
    const bool across = layout == blGlyphLeft || layout == blGlyphRight;
    const int extent = across ? width : height;
    const int glyph = across ? glyphSize.X : glyphSize.Y;
    const int caption = across ? captionSize.X : captionSize.Y;
    // A lone glyph or caption has nothing to be kept apart from; the zero also keeps a spacing of
    // -1 out of the branches below, so that an automatic margin centres it.
    if (glyph == 0 || caption == 0) spacing = 0;
    if (margin < 0 && spacing < 0) {
        // In the example above, 44 / 3 leaves 14 before the glyph, 14 between the two and 16 after
        // the caption.
        margin = spacing = (extent - glyph - caption) / 3;
    } else if (margin < 0) {
        margin = (extent - glyph - spacing - caption + 1) / 2;
    } else if (spacing < 0) {
        spacing = (extent - margin - glyph - caption) / 2;
    }
    // Along the layout: from the glyph's edge, the glyph and then the caption.
    int glyphStart = margin;
    int captionStart = margin + glyph + spacing;
    // The margin now counts from the far edge: with margin 20 and spacing 4, blGlyphRight puts the
    // glyph at 100 - 20 - 16 = 64 and the caption at 64 - 4 - 40 = 20.
    if (layout == blGlyphRight || layout == blGlyphBottom) {
        glyphStart = extent - margin - glyph;
        captionStart = glyphStart - spacing - caption;
    }
    const auto place = [&](int start, TPoint size) {
        if (across) return Bounds(start, (height - size.Y + 1) / 2, size.X, size.Y);
        return Bounds((width - size.X + 1) / 2, start, size.X, size.Y);
    };
    return {place(glyphStart, glyphSize), place(captionStart, captionSize)};
}

TBitBtn::TBitBtn(TComponent* owner) : TButton(owner) {}

// The stored kind holds only while the properties it set still agree with it: a bkOK button whose
// ModalResult is changed reads as bkCustom, and as bkOK again once the value is restored. The
// caption is not compared.
TBitBtnKind TBitBtn::Kind() const {
    if (kind_ != bkCustom &&
        (Default() != IsDefaultKind(kind_) || Cancel() != IsCancelKind(kind_) ||
         ModalResult() != BitBtnModalResult(kind_)))
        return bkCustom;
    return kind_;
}

void TBitBtn::SetKind(TBitBtnKind kind) {
    if (kind > bkAll) kind = bkCustom;  // a value written through type information
    // Compared with Kind(), not kind_, so that setting bkOK again on a button whose properties
    // have drifted applies them anew.
    if (kind == Kind()) return;
    if (kind != bkCustom) {
        SetDefault(IsDefaultKind(kind));
        SetCancel(IsCancelKind(kind));
        // A caption read from the form before the kind is the designer's own.
        if (!Loading() || Caption().empty()) SetCaption(BitBtnCaption(kind));
        SetModalResult(BitBtnModalResult(kind));
        glyphKind_ = kind;
        // Written directly, since the Changed at the end reports it along with the kind.
        numGlyphs_ = TNumGlyphs(2);
    }
    kind_ = kind;
    Changed(TChange::Style);
}

void TBitBtn::SetLayout(TButtonLayout value) {
    if (layout_ == value) return;
    layout_ = value;
    Changed(TChange::Style);
}

void TBitBtn::SetMargin(int value) {
    // Clamped before the comparison, so that -5 on a margin of -1 counts as no change.
    value = std::clamp(value, -1, MaxCoordinate);
    if (margin_ == value) return;
    margin_ = value;
    Changed(TChange::Style);
}

void TBitBtn::SetSpacing(int value) {
    value = std::clamp(value, -1, MaxCoordinate);
    if (spacing_ == value) return;
    spacing_ = value;
    Changed(TChange::Style);
}

void TBitBtn::SetNumGlyphs(TNumGlyphs value) {
    const TNumGlyphs clamped = TNumGlyphs(std::clamp<int>(value, 1, 4));
    if (numGlyphs_ == clamped) return;
    numGlyphs_ = clamped;
    Changed(TChange::Style);
}

void TBitBtn::Click() {
    // A close button inside a form skips the inherited click; without a form it clicks as any
    // other button does.
    if (Kind() == bkClose) {
        if (TCustomForm* form = GetParentForm(this)) {
            form->Close();
            return;
        }
    }
    TButton::Click();
}

VCL_PUBLISHED(TBitBtn, "Buttons") {
    property("Kind", &TBitBtn::Kind, &TBitBtn::SetKind).Default(bkCustom);
    property("Layout", &TBitBtn::Layout, &TBitBtn::SetLayout).Default(blGlyphLeft);
    property("Margin", &TBitBtn::Margin, &TBitBtn::SetMargin).Default(-1).Range(-1, MaxCoordinate);
    property("NumGlyphs", &TBitBtn::NumGlyphs, &TBitBtn::SetNumGlyphs).Default(1);
    property("Spacing", &TBitBtn::Spacing, &TBitBtn::SetSpacing)
        .Default(4)
        .Range(-1, MaxCoordinate);
}

}  // namespace vcl
