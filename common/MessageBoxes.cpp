#include "common/MessageBoxes.h"

namespace common {

QString MessageBoxes::title(Kind kind) {
    switch (kind) {
    case Kind::Confirmacao:
        return QStringLiteral("Confirmação");
    case Kind::Atencao:
        return QStringLiteral("Atenção");
    case Kind::Informacao:
        return QStringLiteral("Informação");
    case Kind::Erro:
        return QStringLiteral("Erro");
    }
    return {};
}

bool MessageBoxes::MsgConfirmacao(const QString& text) {
    return show(Kind::Confirmacao, text);
}

void MessageBoxes::MsgAtencao(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    show(Kind::Atencao, text);
}

void MessageBoxes::MsgInformacao(const QString& text) {
    show(Kind::Informacao, text);
}

void MessageBoxes::MsgErro(const QString& text) {
    show(Kind::Erro, text);
}

MessageBoxes::~MessageBoxes() = default;

} // namespace common
