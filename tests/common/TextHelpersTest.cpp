#include "common/TextHelpers.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace {

TEST(TextHelpersTest, RemoveAcentosFoldsTheTable) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"AÇÃO!", "ACAO "},
        {"àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ!?", "aaeouaoaeioucuAAEOUAOAEIOUCU  "},
        {"Olá? Sim!", "Ola  Sim "},
        {"èñïÑ", "èñïÑ"},
        {"JOAO da Silva 12", "JOAO da Silva 12"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(common::RemoveAcentos(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
}

TEST(TextHelpersTest, CompletaZerosPadsUpToTheWidth) {
    const struct {
        const char* text;
        int width;
        const char* expected;
    } cases[] = {
        {"123", 7, "0000123"},
        {"12345678", 7, "12345678"},
        {"1234567", 7, "1234567"},
        {"", 3, "000"},
        {"5", 0, "5"},
        {"5", -1, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " width " + std::to_string(c.width));
        EXPECT_EQ(common::CompletaZeros(QString::fromUtf8(c.text), c.width),
                  QString::fromUtf8(c.expected));
    }
}

} // namespace
