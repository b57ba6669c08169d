// ShortSort: a stable sort for the short lists the engine orders (a screen's few canvases, the
// hits of one cast). Insertion, a few dozen bytes of code where std::stable_sort is three
// kilobytes of the web build for every element type, and the very order std::stable_sort gives:
// an element only passes those it is strictly less than.
#pragma once

#include <utility>

namespace farm {

template <class It, class Less>
void StableSortShort(It first, It last, Less less) {
    for (It i = first; i != last; ++i) {
        auto value = std::move(*i);
        It j = i;
        for (; j != first && less(value, *(j - 1)); --j) *j = std::move(*(j - 1));
        *j = std::move(value);
    }
}

}  // namespace farm
