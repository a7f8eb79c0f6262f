#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Other notifications of the same disease whose patient has the same phonetic key, sex and
// birth date lose their "do not list as duplicate" mark, so that the duplicate listing shows
// them with this one; a record marked "2" (not counted) keeps its mark. The record being saved
// never matches: at least one of its key columns differs.
void TFrmModelo::unmarkDuplicates() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    const QString nascimento = notificacao.text(QStringLiteral("dt_nascimento"));

    selecao.close();
    selecao.setSql({"select * from " + dm_.tables()[data::Table::Notificacao],
                    QStringLiteral("where ds_chave_fonetica = :ds_chave_fonetica")});
    if (!nascimento.isEmpty()) {
        selecao.addSql(QStringLiteral("and dt_nascimento = :dt_nascimento"));
        selecao.setParam(QStringLiteral("dt_nascimento"), nascimento);
    }
    selecao.addSql(QStringLiteral("and tp_sexo = :tp_sexo"));
    selecao.addSql(QStringLiteral("and co_cid = :co_cid"));
    selecao.addSql(QStringLiteral("and (nu_notificacao <> :nu_notificacao"));
    selecao.addSql(QStringLiteral("or dt_notificacao <> :dt_notificacao"));
    selecao.addSql(QStringLiteral("or co_municipio_notificacao <> :co_municipio_notificacao)"));
    for (const QString& column :
         {QStringLiteral("ds_chave_fonetica"), QStringLiteral("tp_sexo"),
          QStringLiteral("nu_notificacao"), QStringLiteral("dt_notificacao"),
          QStringLiteral("co_municipio_notificacao")}) {
        selecao.setParam(column, notificacao.value(column));
    }
    selecao.setParam(QStringLiteral("co_cid"), launch_.CodigoAgravo);
    selecao.open();

    if (!selecao.isEmpty()) {
        informAfterCommit(QStringLiteral("Pode ser uma possível duplicidade de Registros"));
        for (selecao.first(); !selecao.atEnd(); selecao.next()) {
            if (selecao.text(QStringLiteral("tp_duplicidade")) != QLatin1String("2")) {
                selecao.edit();
                selecao.clear(QStringLiteral("tp_duplicidade"));
                selecao.post();
                selecao.apply();
            }
        }
    }
    selecao.close();
}

} // namespace notification
