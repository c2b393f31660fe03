// Text measures for laying out captions. A line is the font's character height plus its
// leading. A line's width is the widget set's measure; where none measures text, each
// character is the font's average width. The default font (8 points at 96 pixels per
// inch) gives 13-pixel lines of 5-pixel characters, the classic desktop's.
#pragma once

#include <string_view>

#include "vcl/controls.h"

namespace vcl::detail {

int TextLineHeight(const TFont& font);
int TextWidth(const TFont& font, std::string_view text);
int EstimatedTextWidth(const TFont& font, std::string_view text);
// The position in `text` (lines broken at CR LF, CR or LF) of the character boundary
// nearest to `point`, the text laid out from (0, 0).
int TextPosAt(const TFont& font, std::string_view text, TPoint point);

}  // namespace vcl::detail
