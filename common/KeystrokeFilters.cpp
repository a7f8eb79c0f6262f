#include "common/KeystrokeFilters.h"

#include <QString>

namespace common {

namespace {

bool isControlKey(QChar key) {
    const char16_t u = key.unicode();
    return u == 0 || u == 8 || u == 13 || u == 27;
}

bool isDigit(QChar key) {
    return key >= u'0' && key <= u'9';
}

bool isPlainLetter(QChar key) {
    return (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
}

// A plain letter with accents (é, Ã, ñ) becomes that letter, as the name rules store it; Ç and ç
// are kept, for the rules fold them themselves. Anything else is no letter: QChar(0).
QChar asLetter(QChar key) {
    if (isPlainLetter(key) || key == u'Ç' || key == u'ç') {
        return key;
    }
    const QString parts = QString(key).normalized(QString::NormalizationForm_D);
    if (parts.size() < 2 || !isPlainLetter(parts.front())) {
        return QChar(0);
    }
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].category() != QChar::Mark_NonSpacing) {
            return QChar(0);
        }
    }
    return parts.front();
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
    if (isControlKey(key)) {
        return key;
    }
    const QChar letter = asLetter(key);
    if (!letter.isNull()) {
        return letter;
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
