#include "rows/prop_list.h"

#include <algorithm>
#include <utility>

namespace orvex {

using namespace vcl;

namespace {

// ComparePropNames where the sort can have it inline: the exported function is called
// through the library's call table.
int CompareNames(const TShortString& a, const TShortString& b) {
    const int common = std::min(a.length(), b.length());
    for (int k = 0; k < common; ++k) {
        const int foldedA = static_cast<uint8_t>(a[k]) & 0xDF;
        const int foldedB = static_cast<uint8_t>(b[k]) & 0xDF;
        if (foldedA != foldedB) return foldedA - foldedB;
    }
    return a.length() - b.length();
}

// Sorts list[first..last]: the left part of each partition by recursion, the right part
// by going round again.
void SortRange(PPropInfo* list, int first, int last) {
    while (first < last) {
        // The name belongs to the record, which stays put while the entries move.
        const TShortString& pivot = list[(first + last) / 2]->Name;
        int i = first;
        int j = last;
        do {
            while (CompareNames(list[i]->Name, pivot) < 0) ++i;
            while (CompareNames(list[j]->Name, pivot) > 0) --j;
            if (i <= j) {
                std::swap(list[i], list[j]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (first < j) SortRange(list, first, j);
        first = i;
    }
}

}  // namespace

int ComparePropNames(const TShortString& a, const TShortString& b) {
    return CompareNames(a, b);
}

void SortPropInfos(PPropInfo* list, int count) {
    if (count > 1) SortRange(list, 0, count - 1);
}

int PublishedPropCount(const TObject* object) {
    const TTypeData* data = object != nullptr ? GetTypeData(object->ClassInfo()) : nullptr;
    return data != nullptr ? data->PropCount : 0;
}

}  // namespace orvex
