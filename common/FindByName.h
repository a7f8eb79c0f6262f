#pragma once

#include <cstddef>

namespace common {

// Whether row.name is name, compared as text.
template <typename Row> constexpr bool isNamed(const Row& row, const char* name) {
    const char* a = row.name;
    const char* b = name;
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The row of a constant table whose `name` is `name`; nullptr when no row has it.
template <typename Row, std::size_t N>
constexpr const Row* findByName(const Row (&table)[N], const char* name) {
    for (const Row& row : table) {
        if (isNamed(row, name)) {
            return &row;
        }
    }
    return nullptr;
}

// Whether a row of a constant table has the name. Usable at compile time, so that a page can
// check its tables when the program is built (a sanitizer build cannot compare the address
// findByName answers with nullptr there).
template <typename Row, std::size_t N>
constexpr bool hasName(const Row (&table)[N], const char* name) {
    for (const Row& row : table) {
        if (isNamed(row, name)) {
            return true;
        }
    }
    return false;
}

} // namespace common
