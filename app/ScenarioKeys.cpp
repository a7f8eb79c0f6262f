#include "app/ScenarioKeys.h"

#include "ui/Edit.h"
#include "ui/Form.h"

#include <QHash>

namespace app {

std::optional<ScenarioKey> parseScenarioKey(const QString& name) {
    using Kind = ScenarioKey::Kind;
    using ui::EditKey;
    static const QHash<QString, QChar> characters{
        {QStringLiteral("Enter"), ui::keys::Enter},
        {QStringLiteral("Tab"), ui::keys::Tab},
        {QStringLiteral("Esc"), ui::keys::Esc},
        {QStringLiteral("Backspace"), ui::keys::Backspace}};
    static const QHash<QString, EditKey> edits{{QStringLiteral("Left"), EditKey::Left},
                                               {QStringLiteral("Right"), EditKey::Right},
                                               {QStringLiteral("Ctrl+Left"), EditKey::WordLeft},
                                               {QStringLiteral("Ctrl+Right"), EditKey::WordRight},
                                               {QStringLiteral("Home"), EditKey::Home},
                                               {QStringLiteral("End"), EditKey::End},
                                               {QStringLiteral("Up"), EditKey::Up},
                                               {QStringLiteral("Down"), EditKey::Down},
                                               {QStringLiteral("Ctrl+Home"), EditKey::TextStart},
                                               {QStringLiteral("Ctrl+End"), EditKey::TextEnd},
                                               {QStringLiteral("Delete"), EditKey::Delete},
                                               {QStringLiteral("Ctrl+A"), EditKey::SelectAll},
                                               {QStringLiteral("Ctrl+Z"), EditKey::Undo}};
    static const QHash<QString, Kind> clipboard{{QStringLiteral("Ctrl+C"), Kind::Copy},
                                                {QStringLiteral("Ctrl+X"), Kind::Cut},
                                                {QStringLiteral("Ctrl+V"), Kind::Paste}};
    const QString key = name.trimmed();
    if (const auto found = characters.constFind(key); found != characters.constEnd()) {
        return ScenarioKey{Kind::Character, *found};
    }
    if (const auto found = clipboard.constFind(key); found != clipboard.constEnd()) {
        return ScenarioKey{*found, QChar()};
    }
    const bool extend = key.startsWith(QLatin1String("Shift+"));
    const QString unshifted = extend ? key.mid(6) : key;
    if (const auto found = edits.constFind(unshifted); found != edits.constEnd()) {
        return ScenarioKey{Kind::Edit, {}, *found, extend};
    }
    if (key.size() == 5 && key.startsWith(QLatin1String("Alt+")) && key.back().isLetterOrNumber()) {
        return ScenarioKey{Kind::Accelerator, key.back().toUpper()};
    }
    return std::nullopt;
}

void pressScenarioKey(ui::Form& form, const ScenarioKey& key, QString& clipboard) {
    switch (key.kind) {
    case ScenarioKey::Kind::Character:
        form.pressKey(key.character);
        break;
    case ScenarioKey::Kind::Edit:
        form.pressEditKey(key.edit, key.extend);
        break;
    case ScenarioKey::Kind::Accelerator:
        form.pressAccelerator(key.character);
        break;
    case ScenarioKey::Kind::Copy:
        if (auto* edit = dynamic_cast<ui::Edit*>(form.focused()); edit && edit->hasSelection()) {
            clipboard = edit->selectedText();
        }
        break;
    case ScenarioKey::Kind::Cut:
        if (const QString taken = form.cut(); !taken.isEmpty()) {
            clipboard = taken;
        }
        break;
    case ScenarioKey::Kind::Paste:
        form.paste(clipboard);
        break;
    }
}

} // namespace app
