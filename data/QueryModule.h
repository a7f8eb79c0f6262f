#pragma once

#include "data/RecordBuffer.h"
#include "data/TableCatalogue.h"

#include <QObject>
#include <QString>
#include <exception>

namespace common {
class MessageBoxes;
}

namespace data {

class Connection;

// The record buffers the forms use, all on the one connection. The buffers live as long as the
// module; their users close them and replace their SQL before each use.
class TDMConsulta : public QObject {
    Q_OBJECT
public:
    // Needs the catalogue filled: the buffers whose SQL is prepared here name their tables
    // through it.
    TDMConsulta(Connection& connection, common::MessageBoxes& boxes,
                const TableCatalogue& tables = catalogue());

    Connection& connection() const { return connection_; }
    const TableCatalogue& tables() const { return tables_; }

    // Closes every buffer, dropping unapplied changes (the window is closing).
    void closeAll();

    // The text of the failure box of an action that did not complete, for the form to show:
    // "Erro na " + OperacaoAtual + " da Notificação", and the reason on a second line. An action
    // whose outcome is not known says so instead of "Erro", and its word is kept for the success
    // box shown if it turns out stored (data/Transaction.h).
    QString actionFailure(const std::exception& error);

    // "Gravação" or "Exclusão": the word the notification's apply messages start with.
    QString OperacaoAtual;

    // The open notification. Its provider reports each written or failed row in a box, and every
    // post clears the transfer batch numbers.
    RecordBuffer ClntDtStNotificacao;
    RecordBuffer ClntDtStSeleciona;
    RecordBuffer ClntDtStConsulta;
    RecordBuffer ClntDtStConfiguracao;
    RecordBuffer ClntDtStUsuario;
    RecordBuffer ClntDtStDistrito;
    RecordBuffer ClntDtStInvestigacao;
    RecordBuffer ClntDtStDoencaTrabalho;
    RecordBuffer ClntDtStAgravo;
    RecordBuffer ClntDtStUF;
    RecordBuffer ClntDtStMunicipio;
    RecordBuffer ClntDtStMeningiteBacteria;
    RecordBuffer ClntDtStMeningiteAsseptica;
    RecordBuffer ClntDtStMeningiteEtiologia;

private:
    QList<RecordBuffer*> buffers();
    QString failureLine() const;
    // The operation word of the action being reported: that of an earlier action while it is
    // finished after all.
    QString reportedOperation() const;

    Connection& connection_;
    common::MessageBoxes& boxes_;
    const TableCatalogue& tables_;
    // The action whose outcome is not known (Connection::unsettledAction) and its word.
    quint64 unsettledAction_ = 0;
    QString unsettledOperation_;
};

} // namespace data
