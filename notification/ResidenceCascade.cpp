#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Everything after a level depends on it, down to the telephone: a new level invalidates the
// levels below it in the residence's order (the geographic fields before the street), the rest
// of the address and the contact.
void TFrmModelo::clearResidenceAfter(LookupOrigin level) {
    bool after = false;
    for (const AddressLevel& below : residence_.levels) {
        if (after && below.origin != LookupOrigin::Pais) {
            clearLevel(below);
        }
        after = after || below.origin == level;
    }
    for (ui::Edit* edit : {EdtNumeroResidencia, DBEdtNumeroResidencia, EdtComplemento,
                           DBEdtComplemento, EdtReferencia, DBEdtReferencia}) {
        edit->setText(QString());
    }
    clearContact();
    if (level == LookupOrigin::UFResidencia) {
        DBEdtCodPais->setText(QString());
    }
}

void TFrmModelo::clearContact() {
    for (ui::Edit* edit : {MskEdtCEP, EdtDDD, DBEdtDDD, EdtTelefone, DBEdtTelefone, DBEdtZona}) {
        edit->setText(QString());
    }
}

QList<ui::Edit*> TFrmModelo::brazilianAddress() const {
    return {EdtUFResidencia,
            DBEdtUFResidencia,
            EdtNomeMunicipioResidencia,
            DBEdtCodMunicipioResidencia,
            DBEdtDistrito,
            DBEdtCodDistritoResidencia,
            DBEdtNomeBairro,
            DBEdtCodBairro,
            EdtGeocampo1,
            DBEdtGeocampo1,
            EdtGeocampo2,
            DBEdtGeocampo2,
            DBEdtNomeLogradouro,
            DBEdtCodLogradouro,
            EdtNumeroResidencia,
            DBEdtNumeroResidencia,
            EdtComplemento,
            DBEdtComplemento,
            EdtReferencia,
            DBEdtReferencia,
            MskEdtCEP,
            EdtDDD,
            DBEdtDDD,
            EdtTelefone,
            DBEdtTelefone,
            DBEdtZona};
}

void TFrmModelo::warnOnNotificationPage(const QString& message, ui::Control& field) {
    boxes_.MsgAtencao(message);
    PageControl1->setActivePage(*TabSheet1);
    setFocus(field);
}

} // namespace notification
