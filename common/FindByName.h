#pragma once

#include <cstddef>

namespace common {

// The row of a constant table whose `name` is `name`; nullptr when no row has it. Usable at
// compile time, so a layout table can be checked when the program is built.
template <typename Row, std::size_t N>
constexpr const Row* findByName(const Row (&table)[N], const char* name) {
    for (const Row& row : table) {
        const char* a = row.name;
        const char* b = name;
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        if (*a == *b) {
            return &row;
        }
    }
    return nullptr;
}

} // namespace common
