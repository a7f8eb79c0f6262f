#include "data/IniFile.h"

#include <QFile>
#include <QStringDecoder>

namespace data {

namespace {

QString decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        return QString::fromLatin1(bytes);
    }
    return text;
}

QString folded(const QString& name) {
    return name.trimmed().toCaseFolded();
}

} // namespace

IniFile IniFile::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return parse(file.readAll());
}

IniFile IniFile::parse(const QByteArray& bytes) {
    IniFile ini;
    // A NUL byte never occurs in a text file: the file is garbled, and nothing in it is trusted.
    if (bytes.contains('\0')) {
        return ini;
    }
    const QString text = decode(bytes);
    QHash<QString, QString>* section = nullptr;
    for (const QStringView rawLine : QStringView(text).split(u'\n')) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u';')) {
            continue;
        }
        const qsizetype close = line.indexOf(u']');
        if (line.startsWith(u'[') && close > 0) {
            section = &ini.sections_[folded(line.mid(1, close - 1).toString())];
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (section == nullptr || equals < 0) {
            continue;
        }
        const QString key = folded(line.left(equals).toString());
        if (!key.isEmpty() && !section->contains(key)) {
            section->insert(key, line.mid(equals + 1).trimmed().toString());
        }
    }
    return ini;
}

QString IniFile::value(const QString& section, const QString& key, const QString& fallback) const {
    const auto s = sections_.constFind(folded(section));
    if (s == sections_.cend()) {
        return fallback;
    }
    return s->value(folded(key), fallback);
}

bool IniFile::contains(const QString& section, const QString& key) const {
    const auto s = sections_.constFind(folded(section));
    return s != sections_.cend() && s->contains(folded(key));
}

} // namespace data
