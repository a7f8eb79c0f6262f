#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

namespace {

const QString municipioObrigatorio =
    QStringLiteral("O Município de Residência é de preenchimento obrigatório!");

} // namespace

void TFrmModelo::EdtUFResidenciaEnter() {
    DBEdtDistrito1Enter(EdtUFResidencia);
}

void TFrmModelo::DBEdtDistritoEnter() {
    DBEdtDistrito1Enter(DBEdtDistrito);
}

void TFrmModelo::EdtUFResidenciaKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtUFResidencia->text().isEmpty()) {
        resolveResidencePlace(PlaceKind::UF, EdtUFResidencia);
    }
}

// Without a federal unit the residence may lie abroad: the country is asked for instead.
void TFrmModelo::EdtUFResidenciaExit() {
    const QString uf = EdtUFResidencia->text();
    if (uf != ValorEntrada && !CarregandoRegistro) {
        clearResidenceAfter(ResidenceLevel::UF);
    }
    if (!uf.isEmpty()) {
        EdtNomePais->setEnabled(false);
        resolveResidencePlace(PlaceKind::UF, EdtUFResidencia);
    } else {
        EdtNomePais->setEnabled(true);
        EdtUFResidencia->setText(QString());
        DBEdtUFResidencia->setText(QString());
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*EdtNomePais);
    }
    ShapeBairro_Logradouro();
}

void TFrmModelo::EdtNomeMunicipioResidenciaKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeMunicipioResidencia->text().isEmpty()) {
        resolveResidencePlace(PlaceKind::Municipio, EdtNomeMunicipioResidencia);
    }
}

void TFrmModelo::EdtNomeMunicipioResidenciaExit() {
    const QString nome = EdtNomeMunicipioResidencia->text();
    if (nome != ValorEntrada && !CarregandoRegistro) {
        clearResidenceAfter(ResidenceLevel::Municipio);
        if (!nome.isEmpty()) {
            resolveResidencePlace(PlaceKind::Municipio, EdtNomeMunicipioResidencia);
        }
    }
    if (nome.isEmpty()) {
        EdtNomeMunicipioResidencia->setText(QString());
        DBEdtCodMunicipioResidencia->setText(QString());
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*DBEdtCodMunicipioResidencia);
    }
    ShapeBairro_Logradouro();
}

void TFrmModelo::DBEdtCodMunicipioResidenciaKeyPress(QChar& key) {
    if (key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Municipio, DBEdtCodMunicipioResidencia);
    }
}

void TFrmModelo::DBEdtCodMunicipioResidenciaExit() {
    const QString codigo = DBEdtCodMunicipioResidencia->text();
    const bool brasileiro =
        DBEdtCodPais->text() == QLatin1String("1") && !EdtUFResidencia->text().isEmpty();
    if (!codigo.isEmpty() && codigo.left(2) != DBEdtUFResidencia->text()) {
        boxes_.MsgAtencao(
            QStringLiteral("O Município de Residência não pertence a UF de residência!"));
        PageControl1->setActivePage(*TabSheet1);
        DBEdtCodMunicipioResidencia->setText(QString());
        setFocus(*EdtNomeMunicipioResidencia);
        return;
    }
    if (codigo != ValorEntrada && !CarregandoRegistro) {
        clearResidenceAfter(ResidenceLevel::Municipio);
        if (!codigo.isEmpty()) {
            resolveResidencePlace(PlaceKind::Municipio, DBEdtCodMunicipioResidencia);
        } else {
            EdtNomeMunicipioResidencia->setText(QString());
            if (brasileiro) {
                warnOnNotificationPage(municipioObrigatorio, *EdtNomeMunicipioResidencia);
                return;
            }
        }
    }
    ShapeBairro_Logradouro();
    if (brasileiro && DBEdtCodMunicipioResidencia->text().isEmpty()) {
        warnOnNotificationPage(municipioObrigatorio, *EdtNomeMunicipioResidencia);
    }
}

void TFrmModelo::DBEdtDistritoKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Distrito, DBEdtDistrito);
    }
}

void TFrmModelo::DBEdtDistritoExit() {
    const QString nome = DBEdtDistrito->text();
    if (nome == ValorEntrada || CarregandoRegistro) {
        return;
    }
    clearResidenceAfter(ResidenceLevel::Distrito);
    if (!nome.isEmpty()) {
        resolveResidencePlace(PlaceKind::Distrito, DBEdtDistrito);
    } else {
        DBEdtCodDistritoResidencia->setText(QString());
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*DBEdtDistrito);
    }
}

void TFrmModelo::DBEdtCodDistritoResidenciaKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveResidencePlace(PlaceKind::Distrito, DBEdtCodDistritoResidencia);
    }
}

void TFrmModelo::DBEdtCodDistritoResidenciaExit() {
    if (DBEdtCodDistritoResidencia->text() != ValorEntrada) {
        resolveResidencePlace(PlaceKind::Distrito, DBEdtCodDistritoResidencia);
    }
}

} // namespace notification
