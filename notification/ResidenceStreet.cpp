#include "common/LaunchContext.h"
#include "common/TextHelpers.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

void foldAccents(ui::Edit& edit) {
    edit.setText(common::RemoveAcentos(edit.text()));
}

} // namespace

void TFrmModelo::DBEdtNomeBairroEnter() {
    DBEdtDistrito1Enter(DBEdtNomeBairro);
}

void TFrmModelo::DBEdtNomeLogradouroEnter() {
    DBEdtDistrito1Enter(DBEdtNomeLogradouro);
}

void TFrmModelo::DBEdtNomeBairroKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Bairro, *DBEdtNomeBairro, key);
}

void TFrmModelo::DBEdtCodBairroKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Bairro, *DBEdtCodBairro, key);
}

// A name with no single match keeps no code of another neighbourhood: the grid offers the
// candidates, and a name picked from none stays typed freely.
void TFrmModelo::DBEdtNomeBairroExit() {
    if (changedSinceEntry(*DBEdtNomeBairro) && !CarregandoRegistro) {
        clearResidenceAfter(LookupOrigin::Bairro);
        DBEdtCodBairro->setText(QString());
        if (!DBEdtNomeBairro->text().isEmpty()) {
            foldAccents(*DBEdtNomeBairro);
            lookUp(LookupOrigin::Bairro, DBEdtNomeBairro);
        }
        ShapeBairro_Logradouro();
    }
    lookupOrigin = LookupOrigin::Bairro;
}

void TFrmModelo::DBEdtCodBairroExit() {
    if (changedSinceEntry(*DBEdtCodBairro)) {
        lookUp(LookupOrigin::Bairro, DBEdtCodBairro);
    }
}

bool TFrmModelo::keepsLocalities() const {
    return launch_.UsaLocalidade == QLatin1String("1");
}

// Without the register of streets the street is free text: no lookup, no code, no cascade.
void TFrmModelo::DBEdtNomeLogradouroKeyPress(QChar& key) {
    if (keepsLocalities() && focused() != nullptr) {
        levelKeyPress(LookupOrigin::Logradouro, *focused(), key);
    }
}

void TFrmModelo::DBEdtNomeLogradouroExit(ui::Control* Sender) {
    if (!keepsLocalities() || CarregandoRegistro || !changedSinceEntry(*Sender)) {
        return;
    }
    clearResidenceAfter(LookupOrigin::Logradouro);
    if (Sender->text().isEmpty()) {
        clearLevel(*levelOf(LookupOrigin::Logradouro));
    } else {
        if (Sender == DBEdtNomeLogradouro) {
            DBEdtCodLogradouro->setText(QString());
            foldAccents(*DBEdtNomeLogradouro);
        }
        lookUp(LookupOrigin::Logradouro, Sender);
    }
    ShapeBairro_Logradouro();
}

void TFrmModelo::EdtNumeroResidenciaExit() {
    foldAccents(*EdtNumeroResidencia);
}

void TFrmModelo::EdtComplementoExit() {
    foldAccents(*EdtComplemento);
}

void TFrmModelo::EdtReferenciaExit() {
    foldAccents(*EdtReferencia);
}

} // namespace notification
