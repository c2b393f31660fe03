// Graphics: fonts, brushes and size constraints. Colours and cursors live in
// graphics_colors.cpp and graphics_cursors.cpp.
#include "vcl/graphics.h"

#include <algorithm>
#include <cstdint>

namespace vcl {

// Charset, Color, Height, Name and Style have no default: a control's font may start as
// a copy of its parent's, so a font that is stored at all is stored whole.
VCL_PUBLISHED(TFont, "Graphics") {
    property("Charset", &TFont::Charset, &TFont::SetCharset);
    property("Color", &TFont::Color, &TFont::SetColor);
    property("Height", &TFont::Height, &TFont::SetHeight).Range(-MaxFontHeight, MaxFontHeight);
    property("Name", &TFont::Name, &TFont::SetName);
    property("Pitch", &TFont::Pitch, &TFont::SetPitch).Default(fpDefault);
    // Size is worked out from Height, so storing Height alone keeps the exact value without
    // rounding it to points and back.
    property("Size", &TFont::Size, &TFont::SetSize).Stored(false).Range(-MaxFontSize, MaxFontSize);
    property("Style", &TFont::Style, &TFont::SetStyle);
}

VCL_PUBLISHED(TBrush, "Graphics") {
    property("Color", &TBrush::Color, &TBrush::SetColor).Default(clWhite);
    property("Style", &TBrush::Style, &TBrush::SetStyle).Default(bsSolid);
}

VCL_PUBLISHED(TSizeConstraints, "Graphics") {
    // A limit of 0 means no limit: Apply skips it, and a maximum of 0 does not hold back a
    // minimum.
    property("MaxHeight", &TSizeConstraints::MaxHeight, &TSizeConstraints::SetMaxHeight)
        .Default(0)
        .Range(0, MaxCoordinate);
    property("MaxWidth", &TSizeConstraints::MaxWidth, &TSizeConstraints::SetMaxWidth)
        .Default(0)
        .Range(0, MaxCoordinate);
    property("MinHeight", &TSizeConstraints::MinHeight, &TSizeConstraints::SetMinHeight)
        .Default(0)
        .Range(0, MaxCoordinate);
    property("MinWidth", &TSizeConstraints::MinWidth, &TSizeConstraints::SetMinWidth)
        .Default(0)
        .Range(0, MaxCoordinate);
}

namespace {

constexpr int kPointsPerInch = 72;

// number * numerator / denominator, rounded half away from zero.
int MulDiv(int number, int numerator, int denominator) {
    // The product is taken in 64 bits, since it can exceed an int before the division brings it
    // down again.
    const int64_t product = int64_t{number} * numerator;
    const int64_t half = denominator / 2;
    // Integer division drops the fraction towards zero, so the half is added to a positive product
    // and subtracted from a negative one. 10 * 96 / 72 gives (960 + 36) / 72 = 13, and -10 gives
    // -13.
    const int64_t quotient =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(quotient);
}

// Stores `value` in `field`; true when that changed it.
template <class T>
bool Update(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

// --- TFont -------------------------------------------------------------------------

void TFont::SetName(const String& name) {
    // An empty name is ignored and the font keeps the one it has.
    if (!name.empty() && Update(name_, name)) Changed();
}

int TFont::Size() const {
    // Size and Height have opposite signs. At 96 pixels per inch a height of -13 gives (-936 - 48)
    // / 96 = -10, which is a size of 10.
    return -MulDiv(height_, kPointsPerInch, ScreenPixelsPerInch);
}

void TFont::SetSize(int size) {
    // Limited before the conversion; SetHeight then limits the resulting height by its own range
    // and reports a change only if the height differs.
    size = std::clamp(size, -MaxFontSize, MaxFontSize);
    SetHeight(-MulDiv(size, ScreenPixelsPerInch, kPointsPerInch));
}

void TFont::SetHeight(int height) {
    if (Update(height_, std::clamp(height, -MaxFontHeight, MaxFontHeight))) Changed();
}

void TFont::SetStyle(TFontStyles style) {
    if (Update(style_, style)) Changed();
}

void TFont::SetColor(TColor color) {
    if (Update(color_, color)) Changed();
}

void TFont::SetCharset(TFontCharset charset) {
    if (Update(charset_, charset)) Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
    if (Update(pitch_, pitch)) Changed();
}

bool TFont::Equals(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
           color_ == other.color_ && charset_ == other.charset_ && pitch_ == other.pitch_;
}

void TFont::Assign(TPersistent* source) {
    auto* font = dynamic_cast<TFont*>(source);
    if (font == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Assigning an equal font, or the font itself, raises no OnChange. Otherwise the fields are
    // copied directly rather than through the setters, so that OnChange runs once, when the font
    // is complete.
    if (Equals(*font)) return;
    name_ = font->name_;
    height_ = font->height_;
    style_ = font->style_;
    color_ = font->color_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    Changed();
}

void TFont::Changed() {
    OnChange(this);
}

// --- TBrush ------------------------------------------------------------------------

void TBrush::SetColor(TColor color) {
    if (Update(color_, color)) Changed();
}

void TBrush::SetStyle(TBrushStyle style) {
    if (Update(style_, style)) Changed();
}

void TBrush::Assign(TPersistent* source) {
    auto* brush = dynamic_cast<TBrush*>(source);
    if (brush == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    const bool colorChanged = Update(color_, brush->color_);
    // Update stands on the left of the || so that the style is copied even when the colour has
    // already changed.
    if (Update(style_, brush->style_) || colorChanged) Changed();
}

void TBrush::Changed() {
    OnChange(this);
}

// --- TSizeConstraints --------------------------------------------------------------

void TSizeConstraints::SetMaxHeight(int value) {
    SetMaximum(maxHeight_, minHeight_, value);
}

void TSizeConstraints::SetMaxWidth(int value) {
    SetMaximum(maxWidth_, minWidth_, value);
}

void TSizeConstraints::SetMinHeight(int value) {
    SetMinimum(minHeight_, maxHeight_, value);
}

void TSizeConstraints::SetMinWidth(int value) {
    SetMinimum(minWidth_, maxWidth_, value);
}

// The limit set last wins: lowering a maximum to 150 under a minimum of 200 brings the minimum
// down to 150 as well. Both are in place before the single Changed, so OnChange sees a matching
// pair.
void TSizeConstraints::SetMaximum(int& maximum, int& minimum, int value) {
    value = std::clamp(value, 0, MaxCoordinate);
    if (!Update(maximum, value)) return;
    if (value > 0 && value < minimum) minimum = value;
    Changed();
}

// The mirror of SetMaximum: raising a minimum to 400 over a maximum of 300 lifts the maximum to
// 400. A maximum of 0 stays 0, as it sets no limit.
void TSizeConstraints::SetMinimum(int& minimum, int& maximum, int value) {
    value = std::clamp(value, 0, MaxCoordinate);
    if (!Update(minimum, value)) return;
    if (maximum > 0 && value > maximum) maximum = value;
    Changed();
}

void TSizeConstraints::Assign(TPersistent* source) {
    auto* constraints = dynamic_cast<TSizeConstraints*>(source);
    if (constraints == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    bool changed = Update(maxHeight_, constraints->maxHeight_);
    // As in TBrush::Assign, each Update comes before the ||, or a first change would keep the
    // later fields from being copied.
    changed = Update(maxWidth_, constraints->maxWidth_) || changed;
    changed = Update(minHeight_, constraints->minHeight_) || changed;
    changed = Update(minWidth_, constraints->minWidth_) || changed;
    if (changed) Changed();
}

// Works on the caller's width and height in place. With a minimum of 100 and a maximum of 300, a
// width of 50 becomes 100 and one of 500 becomes 300. The order of the two steps does not matter
// as long as a minimum is not above a maximum that is set, which the setters see to.
void TSizeConstraints::Apply(int& width, int& height) const {
    if (minWidth_ > 0) width = std::max(width, minWidth_);
    if (maxWidth_ > 0) width = std::min(width, maxWidth_);
    if (minHeight_ > 0) height = std::max(height, minHeight_);
    if (maxHeight_ > 0) height = std::min(height, maxHeight_);
}

void TSizeConstraints::Changed() {
    OnChange(this);
}

}  // namespace vcl
