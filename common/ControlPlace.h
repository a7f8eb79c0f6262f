#pragma once

#include <cstddef>

namespace common {

// Where a control of a page sits, in pixels: the fields sit on the boxes of the page's background
// picture, which the picture tool draws from the same tables. Plain data without Qt, so that the
// tool can share it.
struct ControlPlace {
    const char* name;
    int left;
    int top;
    int width;
    int height = 0; // 0: the control keeps the height it was made with
};

// A page's lookup over its place tables.
using PlaceOf = const ControlPlace* (*)(const char* name);

// Whether every row of a control table has a place, so that a page can check its tables when the
// program is built.
template <typename Row, std::size_t N>
constexpr bool everyRowPlaced(const Row (&rows)[N], PlaceOf placeOf) {
    for (const Row& row : rows) {
        if (placeOf(row.name) == nullptr) {
            return false;
        }
    }
    return true;
}

} // namespace common
