// Buttons: push buttons with a glyph.
#pragma once

#include "vcl/stdctrls.h"

namespace vcl {

VCL_ENUM(TBitBtnKind, bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
         bkIgnore, bkAll)
VCL_ENUM(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom)

// How many images a glyph holds side by side (up, disabled, down, held down).
enum TNumGlyphs : int8_t {};
VCL_ORDINAL_TYPE(TNumGlyphs, tkInteger, otSByte, 1, 4)

// A push button with a glyph. Kind makes it one of the platform's stock buttons: its
// caption, its glyph (two images), its modal result, Default for OK and Yes, Cancel for
// Cancel and No. While Default, Cancel or ModalResult differ from the kind's, Kind reads
// bkCustom; the glyph stays. While the button is being read from a form, Kind sets the
// caption only when there is none yet. A Close button closes its form when clicked.
class TBitBtn : public TButton {
    VCL_CLASS(TBitBtn, TButton)
public:
    explicit TBitBtn(TComponent* owner);

    TBitBtnKind Kind() const;
    void SetKind(TBitBtnKind kind);
    // The stock glyph the back end draws: the kind set last, bkCustom for none.
    TBitBtnKind GlyphKind() const { return glyphKind_; }
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout value);
    // Pixels from the edge to the glyph; -1 centres glyph and caption together. Held to
    // -1..MaxCoordinate, as Spacing is.
    int Margin() const { return margin_; }
    void SetMargin(int value);
    // Pixels between the glyph and the caption; -1 spaces them evenly.
    int Spacing() const { return spacing_; }
    void SetSpacing(int value);
    TNumGlyphs NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(TNumGlyphs value);

    void Click() override;

private:
    TBitBtnKind kind_ = bkCustom;
    TBitBtnKind glyphKind_ = bkCustom;
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
    TNumGlyphs numGlyphs_ = TNumGlyphs(1);
};

// Where a glyph button draws its glyph and its caption, in a client area of `width` by
// `height` pixels, for a glyph and a caption of the given sizes (0 by 0 for none).
// Layout says which side the glyph takes; the pair sits Margin pixels off that edge,
// Spacing apart. Margin -1 centres the pair, Spacing -1 spaces it evenly (with Margin
// -1 too, margin and spacing are equal). Across the layout, each part is centred.
struct TButtonGlyphPlaces {
    TRect Glyph;
    TRect Caption;
};
TButtonGlyphPlaces PlaceGlyphAndCaption(int width, int height, TPoint glyphSize, TPoint captionSize,
                                        TButtonLayout layout, int margin, int spacing);

// The caption of a stock button kind: "OK", "Cancel", "&Help", "&Yes", "&No", "&Close",
// "Abort", "&Retry", "&Ignore", "&All"; empty for bkCustom.
String BitBtnCaption(TBitBtnKind kind);
// The modal result of a stock button kind; mrNone for bkCustom, bkHelp and bkClose.
TModalResult BitBtnModalResult(TBitBtnKind kind);

}  // namespace vcl
