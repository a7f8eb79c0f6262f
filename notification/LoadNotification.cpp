#include "common/Dates.h"
#include "common/LaunchContext.h"
#include "common/Scrambler.h"
#include "data/QueryModule.h"
#include "data/ReturnFlowLevel.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

const QString aids = QStringLiteral("B24");
const QString naoContar = QStringLiteral("Registro duplicado - Não contar");

// Diseases whose notifications never get a return-flow level.
const QStringList semNivelFluxoRetorno = {"Y96",   "Z20.9", "C80", "L98.9",
                                          "Z57.9", "H83.3", "J64", "F99"};

} // namespace

void TFrmModelo::Carrega_Notificacao() {
    beginRecord(true);
    BtBtnImprimir->setEnabled(true);
    NumeroChave = DBEdtNumeroNotificacao->text();
    DataChave = DBEdtDataNotificacao->text();
    MunicipioChave = DBEdtCodMunicipioNotificacao->text();

    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    notificacao.cancel();
    notificacao.close();
    notificacao.setSql(
        {"select * from " + dm_.tables()[data::Table::Notificacao],
         QStringLiteral("where co_cid = :co_cid"),
         QStringLiteral("and nu_notificacao = :nu_notificacao"),
         QStringLiteral("and dt_notificacao = :dt_notificacao"),
         QStringLiteral("and co_municipio_notificacao = :co_municipio_notificacao")});
    if (launch_.CodigoAgravo == aids) {
        notificacao.addSql(isAdultAidsVariant() ? QStringLiteral("and tp_suspeita = '2'")
                                                : QStringLiteral("and tp_suspeita = '1'"));
    }
    notificacao.setParam(QStringLiteral("co_cid"), launch_.CodigoAgravo);
    notificacao.setParam(QStringLiteral("nu_notificacao"), NumeroChave);
    notificacao.setParam(QStringLiteral("dt_notificacao"), DataChave);
    notificacao.setParam(QStringLiteral("co_municipio_notificacao"), MunicipioChave);
    notificacao.open();
    notificacao.edit();
    access = accessFor(notificacao.text(QStringLiteral("tp_fluxo_retorno")));
    BtBtnExcluir->setEnabled(mayWrite());

    fillFromStoredRecord();
    resolveStoredPlaces();
    // Stored data that break the age or the country rule are reported now. The country shown is
    // the one stored, not a name typed: its rule looks nothing up again.
    DBEdtDescricaoIdadeExit();
    DBEdtDistrito1Enter(EdtNomePais);
    TFrmModelo::EdtNomePaisExit();

    if (!EdtUFResidencia->text().isEmpty()) {
        EdtNomePais->setEnabled(false);
    }
    if (!DBEdtDataNascimento->text().isEmpty()) {
        DBEdtNumeroIdade->setEnabled(false);
        DBEdtDescricaoIdade->setEnabled(false);
    }
    Editus->setText(DBEdtCodUnidadeNotificacao->text());

    setFocus(*EdtNomePaciente);
    FichaAberta = true;
    showReturnFlowLevel();

    DBdtSemanaEpidemiologicaNotificacao->setText(
        common::SemanaEpiTexto(notificacao.date(QStringLiteral("dt_notificacao"))));
    DBdtSemanaEpidemiologicaPrimeirosSintomas->setText(
        common::SemanaEpiTexto(notificacao.date(QStringLiteral("dt_diagnostico_sintoma"))));
    if (onRecordSettled) {
        onRecordSettled();
    }
}

void TFrmModelo::fillFromStoredRecord() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    const auto column = [&](const char* name) {
        return notificacao.text(QString::fromLatin1(name));
    };
    Importado = column("st_importado");
    TipoSistema = column("tp_sistema");
    const QString idade = column("nu_idade");
    DBEdtDescricaoIdade->setText(idade.left(1));
    DBEdtNumeroIdade->setText(idade.mid(1, 3));

    const QString duplicidade = column("tp_duplicidade");
    if (duplicidade == QLatin1String("1")) {
        DBChckBxDuplicidade->setVisible(true);
        DBChckBxDuplicidade->setText(QStringLiteral("Não listar como duplicidade"));
        DBChckBxDuplicidade->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
        DBChckBxDuplicidade->setEnabled(true);
    } else if (duplicidade == QLatin1String("2")) {
        DBChckBxDuplicidade->setVisible(true);
        DBChckBxDuplicidade->setText(naoContar);
        DBChckBxDuplicidade->setCheckValues(QStringLiteral("2"), QStringLiteral("0"));
        DBChckBxDuplicidade->setEnabled(false);
    } else {
        DBChckBxDuplicidade->setVisible(false);
    }

    // Emptying Editus and the CNES edit empties the unit code through their mirror rule: the
    // stored code is read first and written back afterwards.
    const QString unidade = column("co_unidade_notificacao");
    PageControl1->setActivePage(*TabSheet1);
    EdtCodCnes->setText(QString());
    Editus->setText(QString());
    DBEdtCodUnidadeNotificacao->setText(unidade);
    for (ui::Edit* chave :
         {DBEdtNumeroNotificacao, DBEdtDataNotificacao, EdtUFNotificacao,
          EdtNomeMunicipioNotificacao, DBEdtCodMunicipioNotificacao, EdtNomeUnidadeNotificacao,
          DBEdtCodUnidadeNotificacao, EdtCodCnes, Editus}) {
        chave->setEnabled(false);
    }

    MskEdtCEP->setText(column("nu_cep_residencia"));
    // A column left empty empties its mirror too, so that nothing typed before the load stays.
    const std::pair<const char*, ui::Edit*> embaralhados[] = {
        {"no_nome_paciente", EdtNomePaciente},       {"no_nome_mae", EdtNomeMae},
        {"nu_residencia", EdtNumeroResidencia},      {"ds_complemento_residencia", EdtComplemento},
        {"ds_referencia_residencia", EdtReferencia}, {"nu_ddd_residencia", EdtDDD},
        {"nu_telefone_residencia", EdtTelefone},
    };
    for (const auto& [name, mirror] : embaralhados) {
        const QString stored = column(name);
        mirror->setText(stored.isEmpty() ? QString() : common::Descriptografa(stored));
    }
}

// Every stored code is shown by its name, found through the lookups while loading, so that no
// grid opens and inactive places are found too. The names come from the codes alone: a name
// still on screen from before the load belongs to another record.
void TFrmModelo::resolveStoredPlaces() {
    for (ui::Edit* nome :
         {EdtUFNotificacao, EdtNomeMunicipioNotificacao, EdtNomeUnidadeNotificacao, EdtUFResidencia,
          EdtNomeMunicipioResidencia, DBEdtDistrito, EdtNomePais, EdtGeocampo1, EdtGeocampo2}) {
        nome->setText(QString());
    }
    // Records the entry of the code edit; false when there is no code to resolve.
    const auto enter = [this](ui::Edit* codigo) {
        if (codigo->text().isEmpty()) {
            return false;
        }
        DBEdtDistrito1Enter(codigo);
        return true;
    };
    for (const AddressLevel& level : notificationPlace_.levels) {
        if (enter(level.code)) {
            lookUp(level, level.code);
        }
    }
    // A residence in the place of notification has the names just found: the same lookups
    // would only be sent again.
    const bool ufDaNotificacao = DBEdtUFResidencia->text() == DBEdtUFNotificacao->text() &&
                                 !EdtUFNotificacao->text().isEmpty();
    const bool municipioDaNotificacao =
        ufDaNotificacao &&
        DBEdtCodMunicipioResidencia->text() == DBEdtCodMunicipioNotificacao->text() &&
        !EdtNomeMunicipioNotificacao->text().isEmpty();
    if (enter(DBEdtUFResidencia)) {
        if (ufDaNotificacao) {
            EdtUFResidencia->setText(EdtUFNotificacao->text());
        } else {
            lookUp(LookupOrigin::UFResidencia, DBEdtUFResidencia);
        }
    }
    if (enter(DBEdtCodMunicipioResidencia)) {
        if (municipioDaNotificacao) {
            EdtNomeMunicipioResidencia->setText(EdtNomeMunicipioNotificacao->text());
        } else {
            lookUp(LookupOrigin::MunicipioResidencia, DBEdtCodMunicipioResidencia);
        }
    }
    for (const LookupOrigin origin : {LookupOrigin::Distrito, LookupOrigin::Pais}) {
        const AddressLevel& level = *levelOf(origin);
        if (enter(level.code)) {
            lookUp(level, level.code);
        }
    }
    if (enter(DBEdtGeocampo1)) {
        SpdBtnGeocampo1Click(DBEdtGeocampo1);
    }
    if (enter(DBEdtGeocampo2)) {
        SpdBtnGeocampo2Click(DBEdtGeocampo2);
    }
}

// A unit code that is no number (an imported record may have none) leaves only the comparison
// of the municipalities, which needs no unit.
void TFrmModelo::showReturnFlowLevel() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    if (!semNivelFluxoRetorno.contains(CidAgravo)) {
        const QString municipioNotificacao =
            notificacao.text(QStringLiteral("co_municipio_notificacao"));
        const QString municipioResidencia =
            notificacao.text(QStringLiteral("co_municipio_residencia"));
        bool isNumber = false;
        const int unidade =
            notificacao.text(QStringLiteral("co_unidade_notificacao")).toInt(&isNumber);
        if (isNumber) {
            LblFluxoRetorno->setText(data::NivelFluxoRetorno(
                dm_, unidade, municipioNotificacao, municipioResidencia,
                notificacao.text(QStringLiteral("co_distrito_residencia"))));
        } else {
            LblFluxoRetorno->setText(municipioNotificacao != municipioResidencia
                                         ? QStringLiteral("Município")
                                         : QString());
        }
    }
    enableReturnFlowBox();
}

} // namespace notification
