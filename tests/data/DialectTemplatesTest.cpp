#include "data/DialectTemplates.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using data::DialectTemplates;
using data::IniFile;

DialectTemplates templatesWith(const QByteArray& section, const QString& driver = "POSTGRESQL") {
    return DialectTemplates(IniFile::parse("[POSTGRESQL Conversao]\n" + section), driver);
}

// The documented way of filling a template: replace the first '#' and its digit, then search
// again from the start. Only meaningful for templates whose every '#' is followed by a valid
// digit and whose arguments hold no '#'.
QString fillRestartingFromTheStart(QString text, const QStringList& args) {
    for (qsizetype at = text.indexOf(u'#'); at >= 0; at = text.indexOf(u'#')) {
        const int d = text.at(at + 1).digitValue();
        text.replace(at, 2, args.at(d - 1));
    }
    return text;
}

TEST(DialectTemplates, FillsPlaceholders) {
    const struct {
        const char* pattern;
        QStringList args;
        const char* expected;
    } cases[] = {
        {"select 1", {"x"}, "select 1"},
        {"to_date('#1','DD/MM/YYYY')", {"05/03/2009"}, "to_date('05/03/2009','DD/MM/YYYY')"},
        {"#1 and #1", {"a"}, "a and a"},
        {"#2-#1", {"a", "b"}, "b-a"},
        {"#1#2#3#4#5#6#7#8#9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "123456789"},
        {"#10", {"a"}, "a0"},
        {"[#1]", {""}, "[]"},
    };
    for (const auto& c : cases) {
        const DialectTemplates t = templatesWith(QByteArray("T=") + c.pattern + "\n");
        EXPECT_EQ(t.LeConversao("T", c.args), c.expected) << c.pattern;
    }
}

TEST(DialectTemplates, BrokenPlaceholdersAreLeftInPlace) {
    const struct {
        const char* pattern;
        QStringList args;
        const char* expected;
    } cases[] = {
        {"end#", {"a"}, "end#"},       {"#0", {"a"}, "#0"}, {"#x#1", {"a"}, "#xa"},
        {"#3 #1", {"a", "b"}, "#3 a"}, {"#1", {}, "#1"},    {"##1", {"a"}, "#a"},
        {"# 1", {"a"}, "# 1"},
    };
    for (const auto& c : cases) {
        const DialectTemplates t = templatesWith(QByteArray("T=") + c.pattern + "\n");
        EXPECT_EQ(t.LeConversao("T", c.args), c.expected) << c.pattern;
    }
}

TEST(DialectTemplates, ArgumentTextIsNeverScannedForPlaceholders) {
    const DialectTemplates t = templatesWith("T=<#1|#2>\n");
    EXPECT_EQ(t.LeConversao("T", {"#2", "#1"}), "<#2|#1>");
    EXPECT_EQ(t.LeConversao("T", {"#", "##"}), "<#|##>");
}

TEST(DialectTemplates, AgreesWithRestartingSubstitutionOnWellFormedTemplates) {
    const QStringList args{"alpha", "b", "", "d'4", "e,5", "f=6", "g", "h", "i9"};
    QRandomGenerator random(20090305);
    for (int round = 0; round < 500; ++round) {
        QString pattern;
        const int pieces = random.bounded(1, 12);
        for (int i = 0; i < pieces; ++i) {
            if (random.bounded(2) == 0) {
                pattern += u'#';
                pattern += QChar(u'1' + random.bounded(9));
            } else {
                pattern += QStringLiteral("x1(',=");
                pattern.truncate(pattern.size() - random.bounded(6));
            }
        }
        const DialectTemplates t = templatesWith(("T=" + pattern + "\n").toUtf8());
        EXPECT_EQ(t.LeConversao("T", args), fillRestartingFromTheStart(pattern, args))
            << pattern.toStdString();
    }
}

TEST(DialectTemplates, MissingTemplateReadsErro) {
    const DialectTemplates t = templatesWith("fmt_Date=dd/mm/yyyy\n");
    EXPECT_EQ(t.LeConversao("To_DateTime", {"x"}), "ERRO");
    EXPECT_EQ(DialectTemplates(IniFile(), "POSTGRESQL").LeConversao("fmt_Date", {}), "ERRO");
}

TEST(DialectTemplates, SectionIsNamedAfterTheDriver) {
    EXPECT_EQ(templatesWith("T=yes\n", "postgresql").LeConversao("t", {}), "yes");
    EXPECT_EQ(templatesWith("T=yes\n", "ORACLE").LeConversao("T", {}), "ERRO");

    const QString longName(150, u'D');
    const QByteArray file = "[" + longName.left(100).toLatin1() + " Conversao]\nT=cut\n";
    EXPECT_EQ(DialectTemplates(IniFile::parse(file), longName).LeConversao("T", {}), "cut");
}

TEST(DialectTemplates, DataSqlFormatsTheDateIntoTheDateLiteral) {
    const struct {
        const char* fmtDate;
        const char* input;
        const char* expected;
    } cases[] = {
        {"dd/mm/yyyy", "05/03/2009", "to_date('05/03/2009','DD/MM/YYYY')"},
        {"yyyy-mm-dd", "05/03/2009", "to_date('2009-03-05','DD/MM/YYYY')"},
        {"d/m/yy", "05/03/2009", "to_date('5/3/09','DD/MM/YYYY')"},
        {"DD-MM-YYYY", "31/12/1999", "to_date('31-12-1999','DD/MM/YYYY')"},
        {"yyyymmdd", "01/10/2023", "to_date('20231001','DD/MM/YYYY')"},
        {"dd.mm.yyyy", "5/3/2009", "to_date('05.03.2009','DD/MM/YYYY')"},
    };
    for (const auto& c : cases) {
        const DialectTemplates t = templatesWith(QByteArray("fmt_Date=") + c.fmtDate +
                                                 "\nTo_DateTime=to_date('#1','DD/MM/YYYY')\n");
        EXPECT_EQ(t.DataSQL(c.input), c.expected) << c.fmtDate << " " << c.input;
    }
}

TEST(DialectTemplates, DataSqlRefusesTextThatIsNotADate) {
    const DialectTemplates t =
        templatesWith("fmt_Date=dd/mm/yyyy\nTo_DateTime=to_date('#1','DD/MM/YYYY')\n");
    for (const char* text : {"", "  /  /    ", "31/02/2009", "2009-03-05", "abc"}) {
        EXPECT_THROW(t.DataSQL(text), std::invalid_argument) << text;
    }
}

} // namespace
