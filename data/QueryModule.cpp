#include "data/QueryModule.h"

#include "common/MessageBoxes.h"
#include "data/Connection.h"
#include "data/Faults.h"

namespace data {

namespace {

// Every saved notification loses its transfer batch numbers.
void clearBatchNumbers(RecordBuffer& buffer) {
    for (const QString& column :
         {QStringLiteral("nu_lote_vertical"), QStringLiteral("nu_lote_horizontal")}) {
        if (buffer.columnIndex(column) >= 0) {
            buffer.clear(column);
        }
    }
}

} // namespace

TDMConsulta::TDMConsulta(Connection& connection, common::MessageBoxes& boxes,
                         const TableCatalogue& tables)
    : ClntDtStNotificacao(connection, QStringLiteral("ClntDtStNotificacao")),
      ClntDtStSeleciona(connection, QStringLiteral("ClntDtStSeleciona")),
      ClntDtStConsulta(connection, QStringLiteral("ClntDtStConsulta")),
      ClntDtStConfiguracao(connection, QStringLiteral("ClntDtStConfiguracao")),
      ClntDtStUsuario(connection, QStringLiteral("ClntDtStUsuario")),
      ClntDtStDistrito(connection, QStringLiteral("ClntDtStDistrito")),
      ClntDtStInvestigacao(connection, QStringLiteral("ClntDtStInvestigacao")),
      ClntDtStDoencaTrabalho(connection, QStringLiteral("ClntDtStDoencaTrabalho")),
      ClntDtStAgravo(connection, QStringLiteral("ClntDtStAgravo")),
      ClntDtStUF(connection, QStringLiteral("ClntDtStUF")),
      ClntDtStMunicipio(connection, QStringLiteral("ClntDtStMunicipio")),
      ClntDtStMeningiteBacteria(connection, QStringLiteral("ClntDtStMeningiteBacteria")),
      ClntDtStMeningiteAsseptica(connection, QStringLiteral("ClntDtStMeningiteAsseptica")),
      ClntDtStMeningiteEtiologia(connection, QStringLiteral("ClntDtStMeningiteEtiologia")),
      connection_(connection), boxes_(boxes), tables_(tables) {
    ClntDtStNotificacao.setBeforePost(&clearBatchNumbers);
    connect(&ClntDtStNotificacao, &RecordBuffer::afterUpdate, this, [this] {
        boxes_.MsgInformacao(reportedOperation() +
                             QStringLiteral(" da Notificação realizada com sucesso."));
    });
    connect(&ClntDtStNotificacao, &RecordBuffer::updateError, this,
            [this] { boxes_.MsgErro(failureLine()); });

    const auto prepare = [](RecordBuffer& buffer, const QString& sql) {
        buffer.close();
        buffer.setSql({sql});
    };
    prepare(ClntDtStAgravo, "select * from " + tables[Table::Agravo] +
                                " where  tp_esfera_notificacao <> 0 order by no_agravo");
    prepare(ClntDtStUF, "select co_uf_ibge, sg_uf from " + tables[Table::Uf] + " order by sg_uf");
    prepare(ClntDtStMunicipio,
            "select co_municipio_ibge, no_municipio, co_uf_ibge from " + tables[Table::Municipio]);
    prepare(ClntDtStDistrito, "select co_distrito, no_distrito from " + tables[Table::Distrito]);
    prepare(ClntDtStConfiguracao, "select * from " + tables[Table::Configuracao]);
    prepare(ClntDtStMeningiteBacteria, "select * from " + tables[Table::MeningiteBacteria]);
    prepare(ClntDtStMeningiteAsseptica, "select * from " + tables[Table::MeningiteAsseptica]);
    prepare(ClntDtStMeningiteEtiologia, "select * from " + tables[Table::MeningiteEtiologia]);
}

QString TDMConsulta::failureLine() const {
    return QStringLiteral("Erro na ") + OperacaoAtual + QStringLiteral(" da Notificação");
}

QString TDMConsulta::reportedOperation() const {
    return connection_.finishingEarlierAction() ? unsettledOperation_ : OperacaoAtual;
}

QString TDMConsulta::actionFailure(const std::exception& error) {
    const auto* database = dynamic_cast<const DatabaseError*>(&error);
    if (database == nullptr || database->fault() != DatabaseError::Fault::OutcomeUnknown) {
        return failureText(failureLine(), error);
    }
    // Asked again before the next action, it is still the word of the one that went unanswered.
    if (connection_.unsettledAction() != unsettledAction_) {
        unsettledAction_ = connection_.unsettledAction();
        unsettledOperation_ = OperacaoAtual;
    }
    return failureText(QStringLiteral("Não foi possível saber se a ") + unsettledOperation_ +
                           QStringLiteral(" da Notificação foi concluída."),
                       error);
}

void TDMConsulta::closeAll() {
    for (RecordBuffer* buffer : buffers()) {
        buffer->close();
    }
}

QList<RecordBuffer*> TDMConsulta::buffers() {
    return {&ClntDtStNotificacao,
            &ClntDtStSeleciona,
            &ClntDtStConsulta,
            &ClntDtStConfiguracao,
            &ClntDtStUsuario,
            &ClntDtStDistrito,
            &ClntDtStInvestigacao,
            &ClntDtStDoencaTrabalho,
            &ClntDtStAgravo,
            &ClntDtStUF,
            &ClntDtStMunicipio,
            &ClntDtStMeningiteBacteria,
            &ClntDtStMeningiteAsseptica,
            &ClntDtStMeningiteEtiologia};
}

} // namespace data
