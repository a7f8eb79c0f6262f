#include "data/WaitBounds.h"

#include "data/IniFile.h"

namespace data {

namespace {

void readSeconds(const IniFile& file, const char* key, std::chrono::seconds& bound) {
    bool numeric = false;
    const int seconds =
        file.value(QStringLiteral("CONEXAO"), QLatin1String(key), QString()).toInt(&numeric, 10);
    if (numeric && seconds >= 1) {
        bound = std::chrono::seconds(seconds);
    }
}

} // namespace

WaitBounds WaitBounds::read(const IniFile& file) {
    WaitBounds bounds;
    readSeconds(file, "LockTimeout", bounds.lock);
    readSeconds(file, "StatementTimeout", bounds.statement);
    readSeconds(file, "NetworkTimeout", bounds.network);
    return bounds;
}

} // namespace data
