// A push button that draws its glyph and its caption where the platform's glyph layout
// puts them, instead of Qt's fixed icon-then-text order.
#pragma once

#include <QPushButton>

#include "vcl/buttons.h"

namespace vcl {

class TQtGlyphButton : public QPushButton {
public:
    // Where the glyph goes: the side, the pixels off that edge (-1 centres) and the
    // pixels up to the caption (-1 spaces evenly).
    void SetGlyphLayout(TButtonLayout layout, int margin, int spacing);
    // The places of the glyph and the caption in the button, as painted.
    TButtonGlyphPlaces Places() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TButtonLayout layout_ = blGlyphLeft;
    int margin_ = -1;
    int spacing_ = 4;
};

}  // namespace vcl
