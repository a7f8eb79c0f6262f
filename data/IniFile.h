#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace data {

// A plain INI file: "[section]" header lines and "key=value" lines. Section and key names match
// without regard to case; a value is the text after the first '=', without surrounding blanks,
// and keeps any further '=', commas and quotes as they stand. Lines that are neither are skipped,
// as are ';' comment lines and keys before the first section. When a key appears twice in a
// section, the first one counts.
class IniFile {
public:
    // A missing, unreadable or binary file gives an empty file. The text is read as UTF-8, or as
    // Latin-1 when the bytes are not valid UTF-8.
    static IniFile load(const QString& path);
    static IniFile parse(const QByteArray& bytes);

    QString value(const QString& section, const QString& key, const QString& fallback) const;
    bool contains(const QString& section, const QString& key) const;

private:
    QHash<QString, QHash<QString, QString>> sections_;
};

} // namespace data
