#include "gui/KeyTranslation.h"

#include "CaseNames.h"
#include "GuiTestSupport.h"

#include <gtest/gtest.h>

namespace {

using gui::KeyInput;
using Kind = KeyInput::Kind;

struct KeyCase {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    KeyInput expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class KeyTranslationTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTranslationTest, TranslatesTheKey) {
    const KeyCase& c = GetParam();
    guitest::application(); // the platform's key bindings
    const KeyInput input = gui::translateKey(c.key, c.modifiers, c.text);
    EXPECT_EQ(static_cast<int>(input.kind), static_cast<int>(c.expected.kind)) << c.what;
    EXPECT_EQ(input.characters, c.expected.characters) << c.what;
    EXPECT_EQ(input.editKey, c.expected.editKey) << c.what;
    EXPECT_EQ(input.extend, c.expected.extend) << c.what;
}

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;

KeyInput edit(Kind kind, ui::EditKey key, bool extend = false) {
    return {kind, {}, key, extend};
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTranslationTest,
    ::testing::Values(
        KeyCase{"Tab", Qt::Key_Tab, None, "\t", {Kind::FocusNext, {}}},
        KeyCase{"Shift+Tab as Backtab",
                Qt::Key_Backtab,
                Qt::ShiftModifier,
                {},
                {Kind::FocusPrevious, {}}},
        KeyCase{"Shift+Tab as Tab", Qt::Key_Tab, Qt::ShiftModifier, {}, {Kind::FocusPrevious, {}}},
        KeyCase{"Return", Qt::Key_Return, None, "\r", {Kind::Characters, QString(QChar(13))}},
        KeyCase{"keypad Enter",
                Qt::Key_Enter,
                Qt::KeypadModifier,
                "\r",
                {Kind::Characters, QString(QChar(13))}},
        KeyCase{"Esc", Qt::Key_Escape, None, "\x1b", {Kind::Characters, QString(QChar(27))}},
        KeyCase{"Backspace", Qt::Key_Backspace, None, "\b", {Kind::Characters, QString(QChar(8))}},
        KeyCase{"letter", Qt::Key_A, None, "a", {Kind::Characters, "a"}},
        KeyCase{"shifted letter", Qt::Key_A, Qt::ShiftModifier, "A", {Kind::Characters, "A"}},
        KeyCase{"accented letter",
                Qt::Key_Atilde,
                None,
                QStringLiteral("ã"),
                {Kind::Characters, QStringLiteral("ã")}},
        KeyCase{"blank", Qt::Key_Space, None, " ", {Kind::Characters, " "}},
        KeyCase{"keypad digit", Qt::Key_7, Qt::KeypadModifier, "7", {Kind::Characters, "7"}},
        KeyCase{"Ctrl+V pastes", Qt::Key_V, Ctrl, "\x16", {Kind::Paste, {}}},
        KeyCase{"Shift+Insert pastes", Qt::Key_Insert, Shift, {}, {Kind::Paste, {}}},
        KeyCase{"Ctrl+C copies", Qt::Key_C, Ctrl, "\x03", {Kind::Copy, {}}},
        KeyCase{"Ctrl+X cuts", Qt::Key_X, Ctrl, "\x18", {Kind::Cut, {}}},
        KeyCase{"Ctrl+A selects all", Qt::Key_A, Ctrl, "\x01",
                edit(Kind::Edit, ui::EditKey::SelectAll)},
        KeyCase{"Ctrl+Z undoes", Qt::Key_Z, Ctrl, "\x1a", edit(Kind::Edit, ui::EditKey::Undo)},
        KeyCase{"Alt+letter is an accelerator",
                Qt::Key_S,
                Qt::AltModifier,
                "s",
                {Kind::Accelerator, "S"}},
        KeyCase{"Alt+Shift+letter too",
                Qt::Key_R,
                Qt::AltModifier | Shift,
                "R",
                {Kind::Accelerator, "R"}},
        KeyCase{"Ctrl+Alt+letter is no accelerator", Qt::Key_S, Qt::AltModifier | Ctrl, "s", {}},
        KeyCase{"Ctrl+letter types nothing", Qt::Key_B, Ctrl, "\x02", {}},
        KeyCase{"Delete", Qt::Key_Delete, None, "\x7f", edit(Kind::Edit, ui::EditKey::Delete)},
        KeyCase{"Shift+Delete cuts", Qt::Key_Delete, Shift, {}, {Kind::Cut, {}}},
        KeyCase{"F5", Qt::Key_F5, None, {}, {}},
        KeyCase{"Left", Qt::Key_Left, None, {}, edit(Kind::Edit, ui::EditKey::Left)},
        KeyCase{
            "Shift+Right", Qt::Key_Right, Shift, {}, edit(Kind::Edit, ui::EditKey::Right, true)},
        KeyCase{"Ctrl+Left", Qt::Key_Left, Ctrl, {}, edit(Kind::Edit, ui::EditKey::WordLeft)},
        KeyCase{"Ctrl+Shift+Right",
                Qt::Key_Right,
                Ctrl | Shift,
                {},
                edit(Kind::Edit, ui::EditKey::WordRight, true)},
        KeyCase{"Up", Qt::Key_Up, None, {}, edit(Kind::RowUp, ui::EditKey::Up)},
        KeyCase{"Down", Qt::Key_Down, None, {}, edit(Kind::RowDown, ui::EditKey::Down)},
        KeyCase{"PageUp", Qt::Key_PageUp, None, {}, {Kind::PageUp, {}}},
        KeyCase{"PageDown", Qt::Key_PageDown, None, {}, {Kind::PageDown, {}}},
        KeyCase{"Home", Qt::Key_Home, None, {}, edit(Kind::FirstRow, ui::EditKey::Home)},
        KeyCase{"Shift+End", Qt::Key_End, Shift, {}, edit(Kind::LastRow, ui::EditKey::End, true)},
        KeyCase{"Ctrl+Home", Qt::Key_Home, Ctrl, {}, edit(Kind::FirstRow, ui::EditKey::TextStart)}),
    testnames::ByWhat{});

} // namespace
