#pragma once

#include "data/IniFile.h"

#include <QString>
#include <QStringList>

namespace data {

// The SQL dialect templates of the profile file: section "<driver> Conversao", one key per
// template name, a value in which #1 ... #9 stand for the arguments.
class DialectTemplates {
public:
    static constexpr qsizetype maxDriverNameLength = 100;

    DialectTemplates(IniFile file, QString driverName);

    // The named template with its placeholders filled; "ERRO" when the key is missing. Only the
    // template's own text is scanned, left to right, so a '#' inside an argument stays as it is.
    // A '#' not followed by a digit from 1 to the number of arguments is kept unchanged.
    QString LeConversao(const QString& templateName, const QStringList& args) const;

    // The date literal of a "dd/mm/yyyy" text: the date formatted with the pattern of fmt_Date,
    // as argument 1 of To_DateTime. Throws std::invalid_argument when the text is not a date, so
    // that no statement runs with a made-up date.
    QString DataSQL(const QString& ddmmyyyy) const;

private:
    IniFile file_;
    QString section_;
};

} // namespace data
