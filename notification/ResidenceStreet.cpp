#include "common/LaunchContext.h"
#include "common/TextHelpers.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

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
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Bairro, DBEdtNomeBairro);
    }
}

// A name with no single match keeps no code of another neighbourhood: the grid offers the
// candidates, and a name picked from none stays typed freely.
void TFrmModelo::DBEdtNomeBairroExit() {
    const QString nome = DBEdtNomeBairro->text();
    if (nome != ValorEntrada && !CarregandoRegistro) {
        clearResidenceAfter(ResidenceLevel::Bairro);
        DBEdtCodBairro->setText(QString());
        if (!nome.isEmpty()) {
            foldAccents(*DBEdtNomeBairro);
            resolveResidencePlace(PlaceKind::Bairro, DBEdtNomeBairro);
        }
        ShapeBairro_Logradouro();
    }
    CampoConsulta = QStringLiteral("DBEdtNomeBairro");
}

void TFrmModelo::DBEdtCodBairroKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Bairro, DBEdtCodBairro);
    }
}

void TFrmModelo::DBEdtCodBairroExit() {
    if (DBEdtCodBairro->text() != ValorEntrada) {
        resolveResidencePlace(PlaceKind::Bairro, DBEdtCodBairro);
    }
}

// Without the register of streets the street is free text: no lookup, no code, no cascade.
void TFrmModelo::DBEdtNomeLogradouroKeyPress(QChar& key) {
    if (key == ui::keys::Enter && launch_.UsaLocalidade == QLatin1String("1")) {
        resolveResidencePlace(PlaceKind::Logradouro, focused());
    }
}

void TFrmModelo::DBEdtNomeLogradouroExit(ui::Control* Sender) {
    if (launch_.UsaLocalidade != QLatin1String("1") || CarregandoRegistro ||
        Sender->text() == ValorEntrada) {
        return;
    }
    clearResidenceAfter(ResidenceLevel::Logradouro);
    if (Sender->text().isEmpty()) {
        DBEdtNomeLogradouro->setText(QString());
        DBEdtCodLogradouro->setText(QString());
    } else {
        if (Sender == DBEdtNomeLogradouro) {
            DBEdtCodLogradouro->setText(QString());
            foldAccents(*DBEdtNomeLogradouro);
        }
        resolveResidencePlace(PlaceKind::Logradouro, Sender);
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
