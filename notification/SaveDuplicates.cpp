#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Other notifications of the same disease whose patient has the same phonetic key, sex and
// birth date lose their "do not list as duplicate" mark, so that the duplicate listing shows
// them with this one; a record marked "2" (not counted) keeps its mark. The record being saved
// never matches: at least one of its key columns differs.
//
// One statement does both: the update clears the marks, and the select, which sees the rows as
// they were before it, tells whether any possible duplicate exists. A common name has thousands
// of such rows; only those that carry a mark are written.
void TFrmModelo::unmarkDuplicates() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    const QString tabela = dm_.tables()[data::Table::Notificacao];
    const QString nascimento = notificacao.text(QStringLiteral("dt_nascimento"));

    QStringList mesmoPaciente = {QStringLiteral("where ds_chave_fonetica = :ds_chave_fonetica")};
    if (!nascimento.isEmpty()) {
        mesmoPaciente.append(QStringLiteral("and dt_nascimento = :dt_nascimento"));
    }
    mesmoPaciente.append(
        {QStringLiteral("and tp_sexo = :tp_sexo"), QStringLiteral("and co_cid = :co_cid"),
         QStringLiteral("and (nu_notificacao <> :nu_notificacao"),
         QStringLiteral("or dt_notificacao <> :dt_notificacao"),
         QStringLiteral("or co_municipio_notificacao <> :co_municipio_notificacao)")});

    selecao.close();
    selecao.setSql({"with desmarcadas as (update " + tabela + " set tp_duplicidade = null"});
    for (const QString& line : mesmoPaciente) {
        selecao.addSql(line);
    }
    selecao.addSql(QStringLiteral("and tp_duplicidade <> '2'"));
    selecao.addSql(QStringLiteral("returning 1)"));
    selecao.addSql("select exists (select 1 from " + tabela);
    for (const QString& line : mesmoPaciente) {
        selecao.addSql(line);
    }
    selecao.addSql(QStringLiteral(")"));
    if (!nascimento.isEmpty()) {
        selecao.setParam(QStringLiteral("dt_nascimento"), nascimento);
    }
    for (const QString& column :
         {QStringLiteral("ds_chave_fonetica"), QStringLiteral("tp_sexo"),
          QStringLiteral("nu_notificacao"), QStringLiteral("dt_notificacao"),
          QStringLiteral("co_municipio_notificacao")}) {
        selecao.setParam(column, notificacao.value(column));
    }
    selecao.setParam(QStringLiteral("co_cid"), launch_.CodigoAgravo);
    selecao.open();
    const bool existe = selecao.text(0) == QLatin1String("t");
    selecao.close();

    if (existe) {
        informAfterCommit(QStringLiteral("Pode ser uma possível duplicidade de Registros"));
    }
}

} // namespace notification
