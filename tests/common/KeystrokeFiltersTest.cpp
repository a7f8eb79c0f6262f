#include "common/KeystrokeFilters.h"

#include "QtPrinters.h"
#include "common/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using Filter = QChar (*)(QChar, common::MessageBoxes&);

// What each filter keeps of a key; 0 refuses it with the filter's warning.
struct FilterCase {
    char16_t key;
    char16_t numeros;
    char16_t letras;
    char16_t letrasEspaco;
};

const FilterCase kCases[] = {
    {u'0', u'0', 0, 0},
    {u'9', u'9', 0, 0},
    {u'A', 0, u'A', u'A'},
    {u'Z', 0, u'Z', u'Z'},
    {u'a', 0, u'a', u'a'},
    {u'z', 0, u'z', u'z'},
    {u'Ç', 0, u'Ç', u'Ç'},
    {u'ç', 0, u'ç', u'ç'},
    {u' ', 0, 0, u' '},
    // An accented letter is its plain letter, as the name rules store it.
    {u'ã', 0, u'a', u'a'},
    {u'é', 0, u'e', u'e'},
    {u'É', 0, u'E', u'E'},
    {u'Ñ', 0, u'N', u'N'},
    {u'ü', 0, u'u', u'u'},
    {u'ǻ', 0, u'a', u'a'},
    // Letters that are no plain letter with accents, and signs, stay refused.
    {u'ß', 0, 0, 0},
    {u'Æ', 0, 0, 0},
    {u'ª', 0, 0, 0},
    {u'²', 0, 0, 0},
    {u'-', 0, 0, 0},
    {u'\'', 0, 0, 0},
    {u'/', 0, 0, 0},
    {u'@', 0, 0, 0},
    {u'[', 0, 0, 0},
    {u'`', 0, 0, 0},
    {u'{', 0, 0, 0},
    {u'\u00b4', 0, 0, 0},
    {9, 0, 0, 0},
    {0, 0, 0, 0},
    {8, 8, 8, 8},
    {13, 13, 13, 13},
    {27, 27, 27, 27},
};

void checkFilter(Filter filter, char16_t FilterCase::*kept, const QString& warning) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        common::RecordingMessageBoxes boxes;
        const QChar key(c.key);
        EXPECT_EQ(filter(key, boxes), QChar(c.*kept));
        if (c.*kept != 0 || c.key == 0) {
            EXPECT_TRUE(boxes.shown().isEmpty());
        } else {
            ASSERT_EQ(boxes.shown().size(), 1);
            EXPECT_EQ(boxes.shown()[0].kind, common::MessageBoxes::Kind::Atencao);
            EXPECT_EQ(boxes.shown()[0].text, warning);
        }
    }
}

TEST(KeystrokeFiltersTest, SoNumeros) {
    checkFilter(common::SoNumeros, &FilterCase::numeros,
                QStringLiteral("O campo só recebe valores numéricos!"));
}

TEST(KeystrokeFiltersTest, SoLetras) {
    checkFilter(common::SoLetras, &FilterCase::letras, QStringLiteral("O campo só recebe letras!"));
}

TEST(KeystrokeFiltersTest, SoLetrasEspaco) {
    checkFilter(common::SoLetrasEspaco, &FilterCase::letrasEspaco,
                QStringLiteral("O campo só recebe letras!"));
}

} // namespace
