#include "common/Scrambler.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(ScramblerTest, KnownScrambledForms) {
    const struct {
        const char* plain;
        const char* scrambled;
    } cases[] = {
        {"", ""},
        {"abc", "egi"},
        {"9", "B"},
        {"8", "A"},
        {"Z", "b"},
        {"z", "1"},
        {"A A", "E G"},
        // The accented letter stays but counts in the length: two characters, not three bytes.
        {"Éa", "Ée"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(common::Criptografa(QString::fromUtf8(c.plain)), QString::fromUtf8(c.scrambled));
        EXPECT_EQ(common::Descriptografa(QString::fromUtf8(c.scrambled)),
                  QString::fromUtf8(c.plain));
    }
}

TEST(ScramblerTest, RoundTripKeepsLengthAndCharactersOutsideTheAlphabet) {
    const char* texts[] = {
        "JOSÉ DA SILVA",      "Ñandú 123",      "   ",       "Maria-José d'Ávila, apto. 12/B",
        "ZZZZZZzzzzzz999999", "(61) 3333-4444", "ÇÃÕÜ çãõü",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString plain = QString::fromUtf8(text);
        const QString scrambled = common::Criptografa(plain);
        ASSERT_EQ(scrambled.size(), plain.size());
        for (qsizetype i = 0; i < plain.size(); ++i) {
            const QChar c = plain[i];
            const bool inAlphabet =
                (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
            if (!inAlphabet) {
                EXPECT_EQ(scrambled[i], c) << "position " << i;
            }
        }
        EXPECT_EQ(common::Descriptografa(scrambled), plain);
    }
}

TEST(ScramblerTest, LongTextWrapsAroundTheAlphabetSeveralTimes) {
    QString plain;
    for (int i = 0; i < 200; ++i) {
        plain.append(QChar(u"Aa9 ç"[i % 5]));
    }
    const QString scrambled = common::Criptografa(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(common::Descriptografa(scrambled), plain);
}

TEST(ScramblerTest, UnscramblingAPieceDoesNotGiveThePlainText) {
    const QString scrambled = common::Criptografa(QStringLiteral("MARIA"));
    EXPECT_NE(common::Descriptografa(scrambled.left(3)), QStringLiteral("MAR"));
}

} // namespace
