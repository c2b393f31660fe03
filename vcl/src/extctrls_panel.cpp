// ExtCtrls: panels and bevels.
#include "vcl/extctrls.h"

#include <algorithm>

#include "publish_controls.h"

namespace vcl {

namespace {

// The sunken frame that a single border style draws, per side.
constexpr int PanelFrameWidth = 2;

TRect Inset(TRect r, int by) {
    return Rect(r.Left + by, r.Top + by, r.Right - by, r.Bottom - by);
}

}  // namespace

TCustomPanel::TCustomPanel(TComponent* owner) : TCustomControl(owner) {
    // Replaces the whole style set, whatever the base constructor put in it; TBevel below adds to
    // the inherited set instead.
    SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque,
                     csDoubleClicks, csReplicatable});
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

// Alignment enters neither ClientRect nor AlignRect, so no Realign is needed here.
void TCustomPanel::SetAlignment(TAlignment value) {
    if (alignment_ == value) return;
    alignment_ = value;
    Changed(TChange::Style);
}

void TCustomPanel::SetBevelInner(TPanelBevel value) {
    if (bevelInner_ == value) return;
    bevelInner_ = value;
    FrameChanged();
}

void TCustomPanel::SetBevelOuter(TPanelBevel value) {
    if (bevelOuter_ == value) return;
    bevelOuter_ = value;
    FrameChanged();
}

// Clamped before the comparison, so setting 0 on a panel of bevel width 1 ends as no change. A
// bevel gives up its room in AlignRect through bvNone, not through a zero width.
void TCustomPanel::SetBevelWidth(int value) {
    value = std::clamp(value, 1, MaxCoordinate);
    if (bevelWidth_ == value) return;
    bevelWidth_ = value;
    FrameChanged();
}

void TCustomPanel::SetBorderWidth(int value) {
    value = std::clamp(value, 0, MaxCoordinate);
    if (borderWidth_ == value) return;
    borderWidth_ = value;
    FrameChanged();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
    if (borderStyle_ == value) return;
    borderStyle_ = value;
    FrameChanged();
}

// The room inside the border, with its origin at 0, 0: a 185 by 41 panel with bsSingle gives 181
// by 37. A panel narrower than its two borders gives 0, not a negative width.
TRect TCustomPanel::ClientRect() const {
    const int frame = FrameWidth();
    return Rect(0, 0, std::max(Width() - 2 * frame, 0), std::max(Height() - 2 * frame, 0));
}

TPoint TCustomPanel::ClientOffset() const {
    return {FrameWidth(), FrameWidth()};
}

int TCustomPanel::FrameWidth() const {
    return borderStyle_ == TBorderStyle(bsSingle) ? PanelFrameWidth : 0;
}

// Each bevel that is not bvNone takes bevelWidth_ of its own: with a border width of 3, a bevel
// width of 2 and both bevels on, the inset is 3 + 2 + 2 = 7, and a 185 by 41 panel without a frame
// yields 7, 7, 178, 34.
TRect TCustomPanel::AlignRect() const {
    int inset = borderWidth_;
    if (bevelOuter_ != bvNone) inset += bevelWidth_;
    if (bevelInner_ != bvNone) inset += bevelWidth_;
    return Inset(ClientRect(), inset);
}

// For the setters whose values can move ClientRect or AlignRect. They store the new value before
// calling this, so that the realignment works from the new inset.
void TCustomPanel::FrameChanged() {
    Changed(TChange::Style);
    Realign();
}

VCL_PUBLISHED(TCustomPanel, "ExtCtrls") {}

VCL_PUBLISHED(TPanel, "ExtCtrls") {
    detail::PublishAppearance(*this, clBtnFace, false);
    detail::PublishMouseEvents(*this);
    detail::PublishFocus(*this, false);
    property("OnResize", &TPanel::OnResize);
    // Form saving drops the line of a value at its declared default, so each Default here has to
    // equal what a new panel starts with.
    property("Alignment", &TPanel::Alignment, &TPanel::SetAlignment).Default(taCenter);
    property("BevelInner", &TPanel::BevelInner, &TPanel::SetBevelInner).Default(bvNone);
    property("BevelOuter", &TPanel::BevelOuter, &TPanel::SetBevelOuter).Default(bvRaised);
    // The same bounds as the clamp in SetBevelWidth; the two have to change together.
    property("BevelWidth", &TPanel::BevelWidth, &TPanel::SetBevelWidth)
        .Default(1)
        .Range(1, MaxCoordinate);
    property("BorderStyle", &TPanel::BorderStyle, &TPanel::SetBorderStyle).Default(bsNone);
    property("BorderWidth", &TPanel::BorderWidth, &TPanel::SetBorderWidth)
        .Default(0)
        .Range(0, MaxCoordinate);
    property("Caption", &TPanel::Caption, &TPanel::SetCaption);
}

// --- TBevel ------------------------------------------------------------------------

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner) {
    SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
    SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape value) {
    if (shape_ == value) return;
    shape_ = value;
    Changed(TChange::Style);
}

void TBevel::SetStyle(TBevelStyle value) {
    if (style_ == value) return;
    style_ = value;
    Changed(TChange::Style);
}

VCL_PUBLISHED(TBevel, "ExtCtrls") {
    property("Align", &TBevel::Align, &TBevel::SetAlign).Default(alNone);
    property("Constraints", &TBevel::Constraints, &TBevel::SetConstraints);
    property("ParentShowHint", &TBevel::ParentShowHint, &TBevel::SetParentShowHint).Default(true);
    property("ShowHint", &TBevel::ShowHint, &TBevel::SetShowHint)
        .Default(false)
        .Stored(&TBevel::IsShowHintStored);
    property("Visible", &TBevel::Visible, &TBevel::SetVisible).Default(true);
    property("Shape", &TBevel::Shape, &TBevel::SetShape).Default(bsBox);
    property("Style", &TBevel::Style, &TBevel::SetStyle).Default(bsLowered);
}

}  // namespace vcl
