// The profile reader: any bytes give some file without failing, and a profile whose ports and
// trust settings are libpq's own or else a fault naming a key; a file written from sections and
// keys gives back, for each, the first value written, whatever the case of the names.
#include "FuzzSupport.h"
#include "data/ConnectionProfile.h"
#include "data/IniFile.h"

#include <QHash>

using namespace fuzzsupport;

namespace {

const QString names = QStringLiteral("ABCabc_ 01");

QString folded(const QString& name) {
    return name.trimmed().toCaseFolded();
}

void checkAnyBytes(FuzzedDataProvider& in) {
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    const data::IniFile file = data::IniFile::parse(QByteArray::fromStdString(bytes));
    const data::ConnectionProfile profile = data::ConnectionProfile::read(file);
    const bool hasHost = file.contains(QStringLiteral("CONEXAO"), QStringLiteral("Hostname"));
    FUZZ_CHECK(hasHost || profile.hostname == QStringLiteral("ERRO"));
    FUZZ_CHECK(profile.password.has_value() ==
               file.contains(QStringLiteral("conexao"), QStringLiteral("PASSWORD")));
    if (profile.fault) {
        FUZZ_CHECK(file.contains(QStringLiteral("CONEXAO"), profile.fault->key));
        return;
    }
    const qsizetype hosts = profile.hostname.split(u',').size();
    FUZZ_CHECK(profile.ports.size() == 1 || profile.ports.size() == hosts);
    for (const int port : profile.ports) {
        FUZZ_CHECK(port >= 1 && port <= 65535);
    }
    const auto validOrEmpty = [](const QString& value, const QStringList& values) {
        return value.isEmpty() || values.contains(value);
    };
    FUZZ_CHECK(validOrEmpty(profile.trust.sslMode, data::TrustSettings::sslModes()));
    FUZZ_CHECK(validOrEmpty(profile.trust.channelBinding, data::TrustSettings::channelBindings()));
}

void checkWrittenFile(FuzzedDataProvider& in) {
    QByteArray bytes;
    QHash<QString, QHash<QString, QString>> expected;
    QString section;
    const int lines = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < lines && in.remaining_bytes() > 0; ++i) {
        const QString padding = textOver(in, QStringLiteral(" \t"), 2);
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            section = QStringLiteral("S") + textOver(in, names, 3);
            bytes += (padding + u'[' + section + u']' + textOver(in, names, 3)).toUtf8();
            break;
        case 1: {
            const QString key = QStringLiteral("k") + textOver(in, names, 4);
            QString value = text(in, 40);
            value.remove(u'\n');
            value.remove(QChar(0));
            bytes += (padding + key + u'=' + value).toUtf8();
            if (!section.isEmpty() && !expected[folded(section)].contains(folded(key))) {
                expected[folded(section)].insert(folded(key), value.trimmed());
            }
            break;
        }
        case 2:
            bytes += (padding + u';' + text(in, 20).remove(u'\n').remove(QChar(0))).toUtf8();
            break;
        default:
            bytes += padding.toUtf8();
        }
        bytes += in.ConsumeBool() ? "\r\n" : "\n";
    }
    const data::IniFile file = data::IniFile::parse(bytes);
    for (auto s = expected.cbegin(); s != expected.cend(); ++s) {
        for (auto k = s->cbegin(); k != s->cend(); ++k) {
            FUZZ_CHECK(file.contains(s.key().toUpper(), k.key().toUpper()));
            FUZZ_CHECK_EQ(file.value(s.key().toUpper(), k.key(), QStringLiteral("absent")),
                          k.value());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    if (in.ConsumeBool()) {
        checkAnyBytes(in);
    } else {
        checkWrittenFile(in);
    }
    return 0;
}
