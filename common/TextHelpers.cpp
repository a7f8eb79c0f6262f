#include "common/TextHelpers.h"

namespace common {

QString RemoveAcentos(const QString& text) {
    static const QString source = QStringLiteral("àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ!?");
    static const QString replacement = QStringLiteral("aaeouaoaeioucuAAEOUAOAEIOUCU  ");
    QString result = text;
    for (QChar& c : result) {
        const auto index = source.indexOf(c);
        if (index >= 0) {
            c = replacement[index];
        }
    }
    return result;
}

QString CompletaZeros(const QString& text, int width) {
    if (width <= text.size()) {
        return text;
    }
    return QString(width - text.size(), u'0') + text;
}

} // namespace common
