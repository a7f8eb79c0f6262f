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
    const KeyInput input = gui::translateKey(c.key, c.modifiers, c.text);
    EXPECT_EQ(static_cast<int>(input.kind), static_cast<int>(c.expected.kind)) << c.what;
    EXPECT_EQ(input.characters, c.expected.characters) << c.what;
}

const Qt::KeyboardModifiers None = Qt::NoModifier;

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
        KeyCase{"Ctrl+V never pastes", Qt::Key_V, Qt::ControlModifier, "\x16", {}},
        KeyCase{"Alt+letter is a shortcut", Qt::Key_S, Qt::AltModifier, "s", {}},
        KeyCase{"Delete", Qt::Key_Delete, None, "\x7f", {}},
        KeyCase{"F5", Qt::Key_F5, None, {}, {}}, KeyCase{"Left", Qt::Key_Left, None, {}, {}},
        KeyCase{"Up", Qt::Key_Up, None, {}, {Kind::RowUp, {}}},
        KeyCase{"Down", Qt::Key_Down, None, {}, {Kind::RowDown, {}}},
        KeyCase{"PageUp", Qt::Key_PageUp, None, {}, {Kind::PageUp, {}}},
        KeyCase{"PageDown", Qt::Key_PageDown, None, {}, {Kind::PageDown, {}}},
        KeyCase{"Home", Qt::Key_Home, None, {}, {Kind::FirstRow, {}}},
        KeyCase{"End", Qt::Key_End, None, {}, {Kind::LastRow, {}}}),
    testnames::ByWhat{});

} // namespace
