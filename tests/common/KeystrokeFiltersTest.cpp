#include "common/KeystrokeFilters.h"

#include "QtPrinters.h"
#include "common/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using Filter = QChar (*)(QChar, common::MessageBoxes&);

struct FilterCase {
    char16_t key;
    bool numeros;
    bool letras;
    bool letrasEspaco;
};

const FilterCase kCases[] = {
    {u'0', true, false, false},  {u'9', true, false, false},   {u'A', false, true, true},
    {u'Z', false, true, true},   {u'a', false, true, true},    {u'z', false, true, true},
    {u'Ç', false, true, true},   {u'ç', false, true, true},    {u' ', false, false, true},
    {u'ã', false, false, false}, {u'é', false, false, false},  {u'Ñ', false, false, false},
    {u'-', false, false, false}, {u'\'', false, false, false}, {u'/', false, false, false},
    {u'@', false, false, false}, {u'[', false, false, false},  {u'`', false, false, false},
    {u'{', false, false, false}, {9, false, false, false},     {0, true, true, true},
    {8, true, true, true},       {13, true, true, true},       {27, true, true, true},
};

void checkFilter(Filter filter, bool FilterCase::*passes, const QString& warning) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        common::RecordingMessageBoxes boxes;
        const QChar key(c.key);
        if (c.*passes) {
            EXPECT_EQ(filter(key, boxes), key);
            EXPECT_TRUE(boxes.shown().isEmpty());
        } else {
            EXPECT_EQ(filter(key, boxes), QChar(0));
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
