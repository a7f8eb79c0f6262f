#include "common/Soundex.h"

#include "QtPrinters.h"
#include "common/PhoneticKey.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundexTest, CodesNamesToFifteenCharacters) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        // M, then A(0) R(6) I(0) A(0) blank(0) D(3) A(0) blank S(2) I L(4) V(1) A.
        {"MARIA DA SILVA", "M63241000000000"},
        {"ROBERT", "R16300000000000"},
        {"RUPERT", "R16300000000000"},
        // A letter coded like the first one adds nothing.
        {"PFISTER", "P23600000000000"},
        // H and W do not separate equal digits; vowels do.
        {"ASHCRAFT", "A26130000000000"},
        {"TYMCZAK", "T52200000000000"},
        {"BOBBY", "B10000000000000"},
        {"BOB", "B10000000000000"},
        {"BOBOB", "B11000000000000"},
        // Lower case letters are coded too; only a to z is upper-cased as first character.
        {"maria", "M60000000000000"},
        // Accented letters, digits and blanks count as vowels.
        {"ÑANDU", "Ñ53000000000000"},
        {"JOÃO SS", "J20000000000000"},
        {"SÇS", "S20000000000000"},
        {"B1B", "B10000000000000"},
        {"A", "A00000000000000"},
        {"", ""},
        // Appending stops at fifteen characters.
        {"BCDLMRBCDLMRBCDLMRBCDLMR", "B23456123456123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::Soundex(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    }
}

TEST(SoundexTest, TakesAChosenLength) {
    EXPECT_EQ(common::Soundex(QStringLiteral("ROBERT"), 4), "R163");
    EXPECT_EQ(common::Soundex(QStringLiteral("LEE"), 4), "L000");
    EXPECT_EQ(common::Soundex(QStringLiteral("BCDLMR"), 4), "B234");
}

TEST(PhoneticKeyTest, JoinsTheFirstAndTheLastWord) {
    const struct {
        const char* name;
        const char* expected;
    } cases[] = {
        {"MARIA DA SILVA", "MARIASILVA"},
        {"JOAO SOUZA", "JOAOSOUZA"},
        {"PEDRO", "PEDRO"},
        {"ÑUÑO DE ÁVILA", "ÑUÑOÁVILA"},
        {"ANA ", "ANA"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(common::ChaveFonetica(QString::fromUtf8(c.name)), QString::fromUtf8(c.expected));
    }
}

} // namespace
