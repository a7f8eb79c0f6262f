#pragma once

#include "common/FindByName.h"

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

// Whether every row of a control table has a place in one of the page's place tables.
template <typename Row, std::size_t N, std::size_t... M>
constexpr bool everyRowPlaced(const Row (&rows)[N], const ControlPlace (&... places)[M]) {
    for (const Row& row : rows) {
        if (!(hasName(places, row.name) || ...)) {
            return false;
        }
    }
    return true;
}

} // namespace common
