// The edit distance behind "did you mean".
#include "name_suggestion.h"

#include <algorithm>
#include <cctype>

namespace vcl::detail {

namespace {

char Folded(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The optimal string alignment distance of `a` and `b`, letter case aside, or more than
// `limit` when their lengths alone tell that it is.
size_t Distance(std::string_view a, std::string_view b, size_t limit) {
    const size_t longer = std::max(a.size(), b.size());
    if (longer - std::min(a.size(), b.size()) > limit) return limit + 1;
    // Three rows of the table: the one before the previous, the previous, the current.
    std::vector<size_t> before(b.size() + 1), previous(b.size() + 1), current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = Folded(a[i - 1]) == Folded(b[j - 1]);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + !same});
            if (i > 1 && j > 1 && Folded(a[i - 1]) == Folded(b[j - 2]) &&
                Folded(a[i - 2]) == Folded(b[j - 1]))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace

String ClosestName(std::string_view name, const std::vector<String>& candidates) {
    const size_t limit = name.size() <= 4 ? 1 : 2;
    const String* best = nullptr;
    size_t bestDistance = limit + 1;
    for (const String& candidate : candidates) {
        const size_t distance = Distance(name, candidate, limit);
        if (distance == 0 || distance >= bestDistance) continue;
        best = &candidate;
        bestDistance = distance;
    }
    return best ? *best : String();
}

String DidYouMean(std::string_view name, const std::vector<String>& candidates) {
    const String closest = ClosestName(name, candidates);
    return closest.empty() ? String() : " (did you mean '" + closest + "'?)";
}

}  // namespace vcl::detail
