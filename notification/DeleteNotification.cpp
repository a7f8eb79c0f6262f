#include "common/Clock.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "data/Transaction.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

const QStringList chaveNotificacao = {"nu_notificacao", "dt_notificacao", "co_cid",
                                      "co_municipio_notificacao"};

} // namespace

// Deletes the notification on screen, leaves an exclusion row for its key behind and ends the
// module. The records deleted and the exclusion row commit together or not at all; after a
// failure the window stays open on the notification, still stored, so that nothing typed is lost.
void TFrmModelo::BtBtnExcluirClick() {
    if (!mayWrite() || selectionGridVisible() || !ScrollBox1->isEnabled() ||
        !ScrollBox2->isEnabled()) {
        return;
    }
    if (!boxes_.MsgConfirmacao(QStringLiteral("Confirma exclusão da Notificação?"))) {
        return;
    }
    dm_.OperacaoAtual = QStringLiteral("Exclusão");
    try {
        data::Transaction transacao(dm_.connection());
        if (transacao.finishedEarlierAction()) {
            return;
        }
        for (data::RecordBuffer* buffer :
             {&dm_.ClntDtStNotificacao, &dm_.ClntDtStInvestigacao, &dm_.ClntDtStDoencaTrabalho}) {
            transacao.keep(*buffer);
        }
        deleteNotification();
        // Also when the deletion is found done only at the next action (data/Transaction.h).
        transacao.afterCommit([this] {
            Saindo = true;
            requestTerminate();
        });
        transacao.commit();
    } catch (const std::exception& error) {
        boxes_.MsgErro(dm_.actionFailure(error));
        lockIfReleased(error);
    }
}

void TFrmModelo::deleteNotification() {
    refuseIfReleasedMeanwhile();
    for (data::RecordBuffer* buffer : {&dm_.ClntDtStInvestigacao, &dm_.ClntDtStDoencaTrabalho}) {
        if (buffer->state() == data::RecordBuffer::State::Edit) {
            buffer->remove();
            buffer->apply();
        }
    }

    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    data::RecordBuffer& exclusao = dm_.ClntDtStSeleciona;
    const QString tabela = dm_.tables()[data::Table::NotificacaoExclusao];
    exclusao.close();
    exclusao.setSql({"select * from " + tabela +
                     " where nu_notificacao = :nu_notificacao and dt_notificacao = :dt_notificacao"
                     " and co_cid = :co_cid and co_municipio_notificacao = "
                     ":co_municipio_notificacao"});
    for (const QString& column : chaveNotificacao) {
        exclusao.setParam(column, notificacao.value(column));
    }
    exclusao.open();
    if (!exclusao.isEmpty()) {
        // Deleted before and typed again: the row is re-used and goes out again.
        exclusao.edit();
        exclusao.clear(QStringLiteral("nu_lote_vertical"));
        exclusao.clear(QStringLiteral("nu_lote_horizontal"));
    } else {
        exclusao.close();
        exclusao.setSql({"select * from " + tabela + " where 1=0"});
        exclusao.open();
        exclusao.append();
    }
    for (const QString& column : chaveNotificacao + QStringList{"co_unidade_notificacao"}) {
        exclusao.setValue(column, notificacao.value(column));
    }
    exclusao.setText(QStringLiteral("tp_notificacao"), QStringLiteral("2"));
    exclusao.setText(QStringLiteral("dt_exclusao"),
                     common::Clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));

    data::RecordBuffer& configuracao = dm_.ClntDtStConfiguracao;
    configuracao.close();
    configuracao.setSql({"select * from " + dm_.tables()[data::Table::Configuracao]});
    configuracao.open();
    if (notificacao.state() == data::RecordBuffer::State::Insert) {
        exclusao.setText(QStringLiteral("ds_identificador_registro"),
                         configuracao.text(QStringLiteral("co_configuracao")));
    }
    exclusao.post();
    exclusao.apply();
    exclusao.close();
    exclusao.clearSql();

    notificacao.remove();
    notificacao.apply();
}

} // namespace notification
