#include "common/KeystrokeFilters.h"

namespace common {

namespace {

bool isControlKey(QChar key) {
    const char16_t u = key.unicode();
    return u == 0 || u == 8 || u == 13 || u == 27;
}

bool isDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

bool isLetter(QChar key) {
    return (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z') || key == u'Ç' ||
           key == u'ç';
}

QChar refuse(MessageBoxes& boxes, const QString& warning) {
    boxes.MsgAtencao(warning);
    return QChar(0);
}

} // namespace

QChar SoNumeros(QChar key, MessageBoxes& boxes) {
    if (isControlKey(key) || isDigit(key)) {
        return key;
    }
    return refuse(boxes, QStringLiteral("O campo só recebe valores numéricos!"));
}

QChar SoLetras(QChar key, MessageBoxes& boxes) {
    if (isControlKey(key) || isLetter(key)) {
        return key;
    }
    return refuse(boxes, QStringLiteral("O campo só recebe letras!"));
}

QChar SoLetrasEspaco(QChar key, MessageBoxes& boxes) {
    if (key == u' ') {
        return key;
    }
    return SoLetras(key, boxes);
}

} // namespace common
