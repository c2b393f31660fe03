// "Did you mean": the known name closest to one that was not found, for the messages of
// the form reader and its check.
#pragma once

#include <string_view>
#include <vector>

#include "vcl/system.h"

namespace vcl::detail {

// The candidate within a small edit distance of `name`, letter case aside: one edit
// (a character inserted, deleted or changed, or two neighbours swapped) for a name of
// up to four characters, two for a longer one. The closest wins, the first of those as
// close; empty when none is close.
String ClosestName(std::string_view name, const std::vector<String>& candidates);

// " (did you mean 'X'?)" for the closest candidate; empty when none is close.
String DidYouMean(std::string_view name, const std::vector<String>& candidates);

}  // namespace vcl::detail
