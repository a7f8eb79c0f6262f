#include "common/Clock.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

// A unit that notifies a case in a week can no longer declare that week negative: for the
// diseases notified at national or state level, the negative notification of the unit and week
// is deleted and its deletion recorded for the transfer to the other levels. Only the first one
// found is deleted.
void TFrmModelo::excludeNegativeNotification() {
    if (UltimaUnidade.isEmpty()) {
        return;
    }
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    const QString municipio = DBEdtCodMunicipioNotificacao->text();
    const QString unidade = Editus->text();

    data::RecordBuffer& negativa = dm_.ClntDtStConsulta;
    negativa.close();
    negativa.setSql({"select * from " + dm_.tables()[data::Table::NotificacaoNegativa],
                     QStringLiteral("where co_municipio_notificacao = :co_municipio_notificacao"),
                     QStringLiteral("  and co_unidade_notificacao   = :co_unidade_notificacao"),
                     QStringLiteral("  and ds_semana_notificacao    = :ds_semana_notificacao")});
    negativa.setParam(QStringLiteral("co_municipio_notificacao"), municipio);
    negativa.setParam(QStringLiteral("co_unidade_notificacao"), unidade);
    negativa.setParam(QStringLiteral("ds_semana_notificacao"),
                      notificacao.value(QStringLiteral("ds_semana_notificacao")));
    negativa.open();

    const bool esferaNacionalOuEstadual =
        EsferaNotificacao == QLatin1String("1") || EsferaNotificacao == QLatin1String("2");
    if (!esferaNacionalOuEstadual || negativa.isEmpty()) {
        return;
    }
    informAfterCommit(QStringLiteral("Existe notificação negativa cadastrada nesta semana "
                                     "epidemiológica. Ela será agora excluída!"));

    const data::Value numero = negativa.value(QStringLiteral("nu_notificacao"));
    const data::Value data = negativa.value(QStringLiteral("dt_notificacao"));
    data::RecordBuffer& exclusao = dm_.ClntDtStSeleciona;
    exclusao.close();
    exclusao.setSql({"select * from " + dm_.tables()[data::Table::NotificacaoExclusaoNeg],
                     QStringLiteral("where co_municipio_notificacao = :co_municipio_notificacao"),
                     QStringLiteral("and co_unidade_notificacao = :co_unidade_notificacao"),
                     QStringLiteral("and nu_notificacao = :nu_notificacao"),
                     QStringLiteral("and dt_notificacao = :dt_notificacao")});
    exclusao.setParam(QStringLiteral("co_municipio_notificacao"), municipio);
    exclusao.setParam(QStringLiteral("co_unidade_notificacao"), unidade);
    exclusao.setParam(QStringLiteral("nu_notificacao"), numero);
    exclusao.setParam(QStringLiteral("dt_notificacao"), data);
    exclusao.open();
    if (exclusao.isEmpty()) {
        exclusao.append();
        exclusao.setText(QStringLiteral("co_municipio_notificacao"), municipio);
        exclusao.setText(QStringLiteral("co_unidade_notificacao"), unidade);
        exclusao.setValue(QStringLiteral("nu_notificacao"), numero);
        exclusao.setValue(QStringLiteral("dt_notificacao"), data);
    } else {
        // Excluded before and sent on: the row goes out again.
        exclusao.edit();
        exclusao.clear(QStringLiteral("nu_lote_vertical"));
        exclusao.clear(QStringLiteral("nu_lote_horizontal"));
    }
    exclusao.setDate(QStringLiteral("dt_exclusao"), common::Clock::today());
    exclusao.post();
    exclusao.apply();
    exclusao.close();

    negativa.remove();
    negativa.apply();
    negativa.close();
}

} // namespace notification
