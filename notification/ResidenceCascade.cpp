#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

namespace notification {

// Everything after a level depends on it, down to the telephone: a new level invalidates it.
void TFrmModelo::clearResidenceAfter(ResidenceLevel level) {
    QList<ui::Edit*> emptied;
    if (level == ResidenceLevel::UF) {
        emptied << EdtNomeMunicipioResidencia << DBEdtCodMunicipioResidencia;
    }
    if (level <= ResidenceLevel::Municipio) {
        emptied << DBEdtDistrito << DBEdtCodDistritoResidencia;
    }
    if (level <= ResidenceLevel::Distrito) {
        emptied << DBEdtNomeBairro << DBEdtCodBairro;
    }
    if (level <= ResidenceLevel::Bairro) {
        emptied << EdtGeocampo1 << DBEdtGeocampo1 << EdtGeocampo2 << DBEdtGeocampo2
                << DBEdtNomeLogradouro << DBEdtCodLogradouro;
    }
    if (level <= ResidenceLevel::Logradouro) {
        emptied << EdtNumeroResidencia << DBEdtNumeroResidencia << EdtComplemento
                << DBEdtComplemento << EdtReferencia << DBEdtReferencia;
    }
    emptied << MskEdtCEP << EdtDDD << DBEdtDDD << EdtTelefone << DBEdtTelefone << DBEdtZona;
    if (level == ResidenceLevel::UF) {
        emptied << DBEdtCodPais;
    }
    for (ui::Edit* edit : emptied) {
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
