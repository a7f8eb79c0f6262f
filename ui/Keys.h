#pragma once

#include <QChar>

namespace ui::keys {

// The control characters that keys deliver to the handlers.
inline constexpr QChar Backspace{8};
inline constexpr QChar Tab{9};
inline constexpr QChar Enter{13};
inline constexpr QChar Esc{27};

} // namespace ui::keys
