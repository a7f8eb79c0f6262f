#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

const QString brasil = QStringLiteral("BRASIL");

} // namespace

void TFrmModelo::EdtNomePaisKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Pais, *EdtNomePais, key);
}

void TFrmModelo::DBEdtCodPaisKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Pais, *DBEdtCodPais, key);
}

// The country's code is left, or a federal unit made the residence Brazilian (Sender is then
// the form): the country is looked up, its name winning over the code.
void TFrmModelo::DBEdtCodPaisExit(QObject* Sender) {
    const auto* control = qobject_cast<const ui::Control*>(Sender);
    if (control == nullptr || changedSinceEntry(*control)) {
        lookUp(LookupOrigin::Pais, DBEdtCodPais);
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
    const bool changed = changedSinceEntry(*EdtNomePais);
    if (changed) {
        DBEdtCodPais->setText(QString());
        lookUp(LookupOrigin::Pais, EdtNomePais);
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
        DBEdtDistrito1Enter(EdtNomeMunicipioResidencia);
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
