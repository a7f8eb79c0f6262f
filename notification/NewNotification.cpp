#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "notification/Diseases.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::Nova_Notificacao() {
    beginRecord(false);
    FichaAberta = true;
    launch_.ModoOperacao = QStringLiteral("APPEND");

    DBEdtDistrito->setText(QString());
    DBEdtNomeLogradouro->setText(QString());
    LblFluxoRetorno->setText(QString());
    const QList<ui::Control*> all = controls();
    for (ui::Control* control : all) {
        if (control->kind() == ui::Kind::Edit) {
            control->setText(QString());
        }
    }

    for (ui::Control* field :
         {DBEdtNumeroNotificacao, DBEdtDataNotificacao, DBEdtCodMunicipioNotificacao,
          EdtUFNotificacao, EdtNomeMunicipioNotificacao, DBEdtCodUnidadeNotificacao, Editus,
          EdtCodCnes, EdtNomeUnidadeNotificacao, DBEdtNumeroIdade, DBEdtDescricaoIdade}) {
        field->setEnabled(true);
    }
    // The geocampo codes stay disabled: only their lookups fill them.
    for (ui::Edit* field : brazilianAddress()) {
        if (field != DBEdtGeocampo1 && field != DBEdtGeocampo2) {
            field->setEnabled(true);
        }
    }
    for (ui::Edit* field :
         {Editus, EdtCodCnes, EdtReferencia, DBEdtNumeroNotificacao, EdtNomePaciente, EdtNomeMae,
          EdtNumeroResidencia, EdtComplemento, EdtDDD, EdtTelefone, EdtGeocampo1, DBEdtGeocampo1,
          EdtGeocampo2, DBEdtGeocampo2}) {
        field->setText(QString());
    }

    PageControl1->setActivePage(*TabSheet1);
    setFocus(*DBEdtNumeroNotificacao);
    ShapeBairro->setVisible(false);
    ShapeLogradouro->setVisible(false);
    LblLogradouroResidencia->setVisible(true);
    LblBairroResidencia->setVisible(true);

    DBEdtGestante->setEnabled(!semGestanteEscolaridade(lblCodAgravo->text()));
    DBEdtEscolaridade->setEnabled(!semGestanteEscolaridade(lblCodAgravo->text()));

    for (ui::Edit* field :
         {MskEdtCEP, EdtUFResidencia, DBEdtUFResidencia, EdtNomeMunicipioResidencia,
          DBEdtCodMunicipioResidencia, EdtNomePais, DBEdtCodPais}) {
        field->setText(QString());
    }

    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    notificacao.close();
    notificacao.setSql(
        {"select n.* from " + dm_.tables()[data::Table::Notificacao] + " n", "where 0=1"});
    notificacao.open();
    notificacao.append();
    notificacao.setText(QStringLiteral("tp_fluxo_retorno"), QStringLiteral("0"));
    BtBtnExcluir->setEnabled(false);

    fillPlaceOfInstallation();

    for (ui::Edit* field : {DBEdtCodUnidadeNotificacao, EdtNomeUnidadeNotificacao, EdtCodCnes,
                            Editus, EdtNomePais, DBEdtCodPais}) {
        field->setText(QString());
    }
    if (launch_.CodigoAgravo == QLatin1String("P35.0")) {
        TipoAgravo = QStringLiteral("CRONICA");
    }
    launch_.ParamMunicipioNotificacao.clear();
    DBEdtNumeroIdade->setText(QString());
    DBEdtDescricaoIdade->setText(QString());

    TabSheet2->setTabVisible(TipoAgravo != QLatin1String("AGUDA"));
    PageControl1->setActivePage(*TabSheet1);
    setFocus(*DBEdtNumeroNotificacao);
    if (onRecordSettled) {
        onRecordSettled();
    }
}

// The UF and municipality of notification start as the installation's, found by their codes.
// Without a configuration row they are the launch's: its federal unit is only offered in the
// grid when it is not one, and no name is shown.
void TFrmModelo::fillPlaceOfInstallation() {
    if (!MunicipioInstalacao.isEmpty()) {
        EdtUFNotificacao->setText(QString());
        DBEdtUFNotificacao->setText(MunicipioInstalacao.left(2));
        lookUp(LookupOrigin::UFNotificacao, DBEdtUFNotificacao);
        EdtNomeMunicipioNotificacao->setText(QString());
        DBEdtCodMunicipioNotificacao->setText(MunicipioInstalacao);
        lookUp(LookupOrigin::MunicipioNotificacao, DBEdtCodMunicipioNotificacao);
        return;
    }
    const QString municipio = launch_.ParamMunicipioNotificacao;
    DBEdtUFNotificacao->setText(municipio.left(2));
    const Matches uf = places_(PlaceKind::UF, {QString(), municipio.left(2), QString()}, Scope{});
    placeLookupGrid(*FramSelecionaPrincipal);
    if (!uf.one()) {
        showLookupGrid(*FramSelecionaPrincipal, PlaceQuery::columns(PlaceKind::UF));
    }
    DBEdtCodMunicipioNotificacao->setText(municipio);
}

} // namespace notification
