#include "data/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using data::IniFile;

TEST(IniFile, SectionAndKeyNamesMatchWithoutRegardToCase) {
    const IniFile ini = IniFile::parse("[Conexao]\nHOSTNAME=server\n[POSTGRESQL Conversao]\n"
                                       "fmt_date=yyyy-mm-dd\n");
    EXPECT_EQ(ini.value("CONEXAO", "Hostname", "ERRO"), "server");
    EXPECT_EQ(ini.value("conexao", "hostname", "ERRO"), "server");
    EXPECT_EQ(ini.value("postgresql conversao", "FMT_DATE", "ERRO"), "yyyy-mm-dd");
    EXPECT_TRUE(ini.contains("CONEXAO", "hostname"));
}

TEST(IniFile, ValueIsTheTrimmedTextAfterTheFirstEquals) {
    const IniFile ini = IniFile::parse("[S]\n"
                                       "  Padded  =   value with blanks   \n"
                                       "Template=to_date('#1','DD/MM/YYYY')\n"
                                       "Pair=a=b=c\n"
                                       "List=\"one\", 'two', three\n"
                                       "Empty=\n");
    EXPECT_EQ(ini.value("S", "Padded", "x"), "value with blanks");
    EXPECT_EQ(ini.value("S", "Template", "x"), "to_date('#1','DD/MM/YYYY')");
    EXPECT_EQ(ini.value("S", "Pair", "x"), "a=b=c");
    EXPECT_EQ(ini.value("S", "List", "x"), "\"one\", 'two', three");
    EXPECT_EQ(ini.value("S", "Empty", "x"), "");
    EXPECT_TRUE(ini.contains("S", "Empty"));
}

TEST(IniFile, MissingSectionOrKeyGivesTheFallback) {
    const IniFile ini = IniFile::parse("[S]\nKey=v\n");
    EXPECT_EQ(ini.value("Other", "Key", "ERRO"), "ERRO");
    EXPECT_EQ(ini.value("S", "Other", "ERRO"), "ERRO");
    EXPECT_FALSE(ini.contains("Other", "Key"));
    EXPECT_FALSE(ini.contains("S", "Other"));
}

TEST(IniFile, StrayLinesAreSkipped) {
    const IniFile ini = IniFile::parse("Orphan=before any section\n"
                                       "[S]\r\n"
                                       "just some words\r\n"
                                       "; Commented=yes\r\n"
                                       "=no key\r\n"
                                       "[unclosed\r\n"
                                       "Key=v\r\n"
                                       "Key=second\r\n");
    EXPECT_FALSE(ini.contains("", "Orphan"));
    EXPECT_FALSE(ini.contains("S", "; Commented"));
    EXPECT_FALSE(ini.contains("S", ""));
    EXPECT_EQ(ini.value("S", "Key", "x"), "v");
}

TEST(IniFile, SectionsSpreadOverTheFileAreMerged) {
    const IniFile ini = IniFile::parse("[A]\nOne=1\n[B]\nTwo=2\n[a]\nThree=3\n");
    EXPECT_EQ(ini.value("A", "One", "x"), "1");
    EXPECT_EQ(ini.value("A", "Three", "x"), "3");
    EXPECT_EQ(ini.value("B", "Two", "x"), "2");
    EXPECT_FALSE(ini.contains("B", "Three"));
}

TEST(IniFile, ReadsUtf8AndFallsBackToLatin1) {
    const IniFile utf8 = IniFile::parse("\xEF\xBB\xBF[S]\nNome=S\xC3\xA3o Paulo\n");
    EXPECT_EQ(utf8.value("S", "Nome", "x"), QString::fromUtf8("S\xC3\xA3o Paulo"));

    const IniFile latin1 = IniFile::parse("[S]\nNome=S\xE3o Paulo\n");
    EXPECT_EQ(latin1.value("S", "Nome", "x"), QString::fromUtf8("S\xC3\xA3o Paulo"));
}

TEST(IniFile, GarbledBytesGiveAnEmptyFile) {
    const char garbled[] = "[S]\nKey=v\n\x00\x01\xFF\xFE\x80[T]\nK=\x00";
    const IniFile ini = IniFile::parse(QByteArray(garbled, sizeof garbled - 1));
    EXPECT_FALSE(ini.contains("S", "Key"));
    EXPECT_EQ(ini.value("S", "Key", "ERRO"), "ERRO");
}

TEST(IniFile, LoadsFromDiskAndToleratesMissingOrEmptyFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    const QString good = dir.filePath("good.ini");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[CONEXAO]\r\nDatabase=korva\r\n");
    file.close();
    EXPECT_EQ(IniFile::load(good).value("CONEXAO", "Database", "ERRO"), "korva");

    const QString empty = dir.filePath("empty.ini");
    QFile emptyFile(empty);
    ASSERT_TRUE(emptyFile.open(QIODevice::WriteOnly));
    emptyFile.close();
    EXPECT_FALSE(IniFile::load(empty).contains("CONEXAO", "Database"));

    EXPECT_FALSE(IniFile::load(dir.filePath("absent.ini")).contains("CONEXAO", "Database"));
    EXPECT_FALSE(IniFile::load(dir.path()).contains("CONEXAO", "Database"));
}

} // namespace
