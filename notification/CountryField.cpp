#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

namespace {

const QString brasil = QStringLiteral("BRASIL");

} // namespace

void TFrmModelo::EdtNomePaisKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Pais, EdtNomePais);
    }
}

void TFrmModelo::DBEdtCodPaisKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Pais, DBEdtCodPais);
    }
}

// While a record loads, a warning only reports the stored data: loading then puts the focus on
// the patient, and leaving the field again would repeat it.
void TFrmModelo::refuseResidence(const QString& message, ui::Control& field) {
    if (CarregandoRegistro) {
        boxes_.MsgAtencao(message);
    } else {
        warnOnNotificationPage(message, field);
    }
}

// Only a Brazilian residence has a federal unit, a municipality and the levels below them.
void TFrmModelo::EdtNomePaisExit() {
    PageControl1->setActivePage(*TabSheet1);
    const bool changed = EdtNomePais->text() != ValorEntrada;
    if (changed) {
        DBEdtCodPais->setText(QString());
        resolveResidencePlace(PlaceKind::Pais, EdtNomePais);
    }
    const bool brasileiro = EdtNomePais->text().toUpper() == brasil;
    // Only the user's change of country empties the address: a stored foreign residence keeps
    // its number, complement and telephone when it is passed through, and loading never empties
    // a stored address (one stored without a country stays open to be completed).
    if (!brasileiro && changed && !CarregandoRegistro) {
        for (ui::Edit* edit : brazilianAddress()) {
            edit->setText(QString());
        }
    }
    for (ui::Edit* edit :
         {EdtUFResidencia, EdtNomeMunicipioResidencia, DBEdtCodMunicipioResidencia, DBEdtDistrito,
          DBEdtNomeBairro, EdtGeocampo1, EdtGeocampo2, DBEdtNomeLogradouro, DBEdtCodLogradouro,
          EdtNumeroResidencia, EdtComplemento, EdtReferencia, MskEdtCEP, EdtDDD, EdtTelefone,
          DBEdtZona}) {
        edit->setEnabled(brasileiro || (CarregandoRegistro && EdtNomePais->text().isEmpty()));
    }
    if (brasileiro) {
        ValorEntrada = EdtNomeMunicipioResidencia->text();
        CampoConsulta = EdtNomeMunicipioResidencia->name();
        if (DBEdtCodPais->text() == QLatin1String("1") && EdtUFResidencia->text().isEmpty()) {
            refuseResidence(QStringLiteral("A UF de Residência é de preenchimento obrigatório!"),
                            *EdtUFResidencia);
        }
    }
    if (!EdtNomePais->text().isEmpty() || FramSelecionaPrincipal->isVisible()) {
        if (DBEdtCodPais->text() != QLatin1String("1")) {
            DBChckBxFluxoRetorno->setEnabled(false);
        }
    } else {
        refuseResidence(QStringLiteral("O País de Residência é de preenchimento obrigatório!"),
                        *EdtNomePais);
    }
}

} // namespace notification
