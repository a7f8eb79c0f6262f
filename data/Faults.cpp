#include "data/Faults.h"

#include "data/Connection.h"

#include <QRegularExpression>
#include <cstdio>

namespace data {

QString userReason(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (database == nullptr) {
        // A fault of the program itself: its text means nothing to the user and goes to
        // standard error only.
        return QStringLiteral("Erro interno do programa. Os detalhes foram registrados para o "
                              "suporte.");
    }
    switch (database->fault()) {
    case DatabaseError::Fault::ConnectionLost:
        return QStringLiteral("A conexão com o banco de dados foi perdida. Verifique o servidor e "
                              "tente novamente.");
    case DatabaseError::Fault::RowChanged:
        return QStringLiteral("O registro foi alterado ou excluído por outro usuário depois de "
                              "lido. Cancele e abra a notificação novamente.");
    case DatabaseError::Fault::KeyTaken:
        return QStringLiteral("Esta notificação foi cadastrada por outro usuário enquanto era "
                              "digitada.");
    case DatabaseError::Fault::Released:
        return QStringLiteral("Esta notificação foi liberada para o fluxo de retorno e não pode "
                              "mais ser alterada nem excluída.");
    case DatabaseError::Fault::DiskFull:
        return QStringLiteral("Não há espaço em disco no servidor do banco de dados.");
    case DatabaseError::Fault::ReadOnly:
        return QStringLiteral("O banco de dados está somente para leitura.");
    case DatabaseError::Fault::TimedOut:
        return QStringLiteral("O banco de dados não respondeu a tempo. Nada foi gravado; tente "
                              "novamente.");
    case DatabaseError::Fault::Cancelled:
        return QStringLiteral("A operação foi cancelada. Nada foi gravado.");
    case DatabaseError::Fault::OutcomeUnknown:
        return QStringLiteral("A conexão com o banco de dados caiu antes da confirmação e não foi "
                              "possível saber o resultado. A notificação continua na tela: ao "
                              "tentar de novo, o sistema verifica o que foi gravado antes de "
                              "gravar outra vez.");
    case DatabaseError::Fault::Other:
        break;
    }
    // The server's first line, without its severity word; the detail and context lines stay on
    // standard error.
    static const QRegularExpression severity(QStringLiteral("^[A-Z]+:\\s+"));
    return QString::fromUtf8(error.what()).section(QLatin1Char('\n'), 0, 0).remove(severity);
}

QString failureText(const QString& failure, const std::exception& error) {
    std::fprintf(stderr, "%s: %s\n", failure.toUtf8().constData(), error.what());
    return failure + QLatin1Char('\n') + userReason(error);
}

} // namespace data
