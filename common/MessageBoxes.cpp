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

bool MessageBoxes::count(Kind kind, const QString& text) {
    ++shownCount_;
    return show(kind, text);
}

bool MessageBoxes::MsgConfirmacao(const QString& text) {
    return count(Kind::Confirmacao, text);
}

void MessageBoxes::MsgAtencao(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return;
    }
    count(Kind::Atencao, text);
}

void MessageBoxes::MsgInformacao(const QString& text) {
    count(Kind::Informacao, text);
}

void MessageBoxes::MsgErro(const QString& text) {
    count(Kind::Erro, text);
}

MessageBoxes::~MessageBoxes() = default;

} // namespace common
