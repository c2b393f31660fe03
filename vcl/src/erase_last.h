// Taking one entry out of a list where the entries that go first are near its end.
#pragma once

#include <algorithm>
#include <vector>

namespace vcl::detail {

// Erases the last entry equal to `value`, if any; searched from the back, since
// components and controls go the last first.
template <class T, class U>
void EraseLast(std::vector<T>& list, const U& value) {
    auto it = std::find(list.rbegin(), list.rend(), value);
    if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace vcl::detail
