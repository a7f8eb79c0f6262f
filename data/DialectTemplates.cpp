#include "data/DialectTemplates.h"

#include "common/Dates.h"

#include <QDate>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace data {

namespace {

QString padded(int number, int width) {
    return QStringLiteral("%1").arg(number, width, 10, QChar(u'0'));
}

// Applies the date codes of the installation's format patterns (case-insensitive, as the
// patterns were written for a platform that reads them so); every other character is literal.
QString formatWithPattern(const QDate& date, const QString& pattern) {
    struct Code {
        QStringView text;
        QString (*render)(const QDate&);
    };
    static const std::array<Code, 6> codes{{
        {u"yyyy", [](const QDate& d) { return padded(d.year(), 4); }},
        {u"yy", [](const QDate& d) { return padded(d.year() % 100, 2); }},
        {u"dd", [](const QDate& d) { return padded(d.day(), 2); }},
        {u"d", [](const QDate& d) { return QString::number(d.day()); }},
        {u"mm", [](const QDate& d) { return padded(d.month(), 2); }},
        {u"m", [](const QDate& d) { return QString::number(d.month()); }},
    }};
    QString out;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QStringView rest = QStringView(pattern).mid(i);
        const auto code = std::find_if(codes.begin(), codes.end(), [&](const Code& c) {
            return rest.startsWith(c.text, Qt::CaseInsensitive);
        });
        if (code != codes.end()) {
            out += code->render(date);
            i += code->text.size();
        } else {
            out += pattern.at(i);
            ++i;
        }
    }
    return out;
}

} // namespace

DialectTemplates::DialectTemplates(IniFile file, QString driverName)
    : file_(std::move(file)),
      section_(driverName.left(maxDriverNameLength) + QStringLiteral(" Conversao")) {}

QString DialectTemplates::LeConversao(const QString& templateName, const QStringList& args) const {
    const QString pattern = file_.value(section_, templateName, QStringLiteral("ERRO"));
    QString out;
    out.reserve(pattern.size());
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        if (c == u'#' && i + 1 < pattern.size()) {
            const int index = pattern.at(i + 1).unicode() - u'1';
            if (index >= 0 && index < 9 && index < args.size()) {
                out += args.at(index);
                i += 2;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString DialectTemplates::DataSQL(const QString& ddmmyyyy) const {
    const QDate date = common::parseDate(ddmmyyyy);
    if (!date.isValid()) {
        throw std::invalid_argument("not a dd/mm/yyyy date: " + ddmmyyyy.toStdString());
    }
    const QString formatted = formatWithPattern(date, LeConversao(QStringLiteral("fmt_Date"), {}));
    return LeConversao(QStringLiteral("To_DateTime"), {formatted});
}

} // namespace data
