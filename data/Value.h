#pragma once

#include <QString>
#include <optional>

namespace data {

// One cell: std::nullopt is SQL NULL. Dates are held as "dd/mm/yyyy" texts.
using Value = std::optional<QString>;

} // namespace data
