// The dialect templates: a template filled with arguments that name their own placeholders is
// unchanged, a template without '#' is never touched, and a date literal is made only from a
// date, which it then carries in the installation's pattern.
#include "FuzzSupport.h"
#include "common/Dates.h"
#include "data/DialectTemplates.h"

#include <QDate>
#include <stdexcept>

using namespace fuzzsupport;

namespace {

data::DialectTemplates templates(const QString& driver, const QString& key, const QString& value,
                                 const QString& datePattern) {
    const QString ini = u'[' + driver + QStringLiteral(" Conversao]\n") + key + u'=' + value +
                        QStringLiteral("\nfmt_Date=") + datePattern +
                        QStringLiteral("\nTo_DateTime=to_date('#1','DD/MM/YYYY')\n");
    return data::DialectTemplates(data::IniFile::parse(ini.toUtf8()), driver);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const QString driver = textOver(in, QStringLiteral("POSTGRESQLposgre"), 12);
    QString value = text(in, 200).remove(u'\n').remove(QChar(0)).trimmed();
    const QString datePattern = textOver(in, QStringLiteral("dmyDMY/-. "), 12).trimmed();
    const bool usualPattern = in.ConsumeBool();
    const data::DialectTemplates dialect =
        templates(driver, QStringLiteral("Modelo"), value,
                  usualPattern ? QStringLiteral("dd/mm/yyyy") : datePattern);

    QStringList selfNamed;
    QStringList any;
    const int count = in.ConsumeIntegralInRange(0, 9);
    for (int i = 1; i <= count; ++i) {
        selfNamed.append(u'#' + QString::number(i));
        any.append(text(in, 20));
    }
    FUZZ_CHECK_EQ(dialect.LeConversao(QStringLiteral("Modelo"), selfNamed), value);
    const QString filled = dialect.LeConversao(QStringLiteral("Modelo"), any);
    if (!value.contains(u'#') || count == 0) {
        FUZZ_CHECK_EQ(filled, value);
    }
    FUZZ_CHECK_EQ(dialect.LeConversao(QStringLiteral("Ausente"), any), QStringLiteral("ERRO"));

    const QString dateText = text(in, 16);
    const QDate date = common::parseDate(dateText);
    try {
        const QString literal = dialect.DataSQL(dateText);
        FUZZ_CHECK(date.isValid());
        FUZZ_CHECK(literal.startsWith(QStringLiteral("to_date('")));
        FUZZ_CHECK(literal.endsWith(QStringLiteral("','DD/MM/YYYY')")));
        if (usualPattern) {
            FUZZ_CHECK_EQ(literal.mid(9, literal.size() - 24), common::formatDate(date));
        }
    } catch (const std::invalid_argument&) {
        FUZZ_CHECK(!date.isValid());
    }
    return 0;
}
