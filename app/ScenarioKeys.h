#pragma once

#include "ui/Keys.h"

#include <QChar>
#include <QString>
#include <optional>

namespace ui {
class Form;
}

namespace app {

// A key of a scenario's `key` line, named as the keyboard names it: "Enter", "Left",
// "Shift+Home", "Ctrl+V", "Alt+S".
struct ScenarioKey {
    enum class Kind { Character, Edit, Accelerator, Copy, Cut, Paste };
    Kind kind = Kind::Character;
    QChar character{};   // Character: the control character; Accelerator: the letter
    ui::EditKey edit{};  // Edit
    bool extend = false; // Edit with Shift
};

// Nothing for a name no key has.
std::optional<ScenarioKey> parseScenarioKey(const QString& name);

// Presses the key on the form; the clipboard is the scenario's own, which Ctrl+C and Ctrl+X fill
// and Ctrl+V pastes.
void pressScenarioKey(ui::Form& form, const ScenarioKey& key, QString& clipboard);

} // namespace app
