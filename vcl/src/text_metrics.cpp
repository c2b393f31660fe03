#include "text_metrics.h"

#include <algorithm>
#include <cstdint>

namespace vcl::detail {

namespace {

// A negative font height is the character height; a positive one includes the leading.
int CharacterHeight(const TFont& font) {
    const int height = font.Height();
    return height < 0 ? -height : height * 11 / 13;
}

int AverageCharWidth(const TFont& font) {
    // A character height of 11 gives (55 + 5) / 11 = 5. The floor of 1 keeps TextPosAt from
    // dividing by zero.
    return std::max((CharacterHeight(font) * 5 + 5) / 11, 1);
}

}  // namespace

int TextLineHeight(const TFont& font) {
    const int height = CharacterHeight(font);
    return std::max(height + (height + 5) / 8, 1);
}

// A text as wide as no control can be still leaves room for the sums of layout.
int TextWidth(const TFont& font, std::string_view text) {
    const int width =
        HasWidgetSet() ? WidgetSet().TextWidth(font, String(text)) : EstimatedTextWidth(font, text);
    return std::clamp(width, 0, MaxCoordinate);
}

int EstimatedTextWidth(const TFont& font, std::string_view text) {
    const auto width = static_cast<int64_t>(text.size()) * AverageCharWidth(font);
    return static_cast<int>(std::min<int64_t>(width, MaxCoordinate));
}

int TextPosAt(const TFont& font, std::string_view text, TPoint point) {
    size_t start = 0;
    for (int line = std::max(point.Y, 0) / TextLineHeight(font); line > 0; --line) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) break;
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    const int width = AverageCharWidth(font);
    // Adding half a width rounds to the nearest boundary: at width 5, X 7 gives column 1 and X 8
    // gives column 2.
    const int64_t column = (int64_t{std::max(point.X, 0)} + width / 2) / width;
    return static_cast<int>(start + std::min<size_t>(static_cast<size_t>(column), end - start));
}

}  // namespace vcl::detail
