#include "common/MessageBoxes.h"
#include "notification/TFrmModelo.h"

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
    levelKeyPress(LookupOrigin::UFResidencia, *EdtUFResidencia, key);
}

void TFrmModelo::EdtNomeMunicipioResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioResidencia, *EdtNomeMunicipioResidencia, key);
}

void TFrmModelo::DBEdtCodMunicipioResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioResidencia, *DBEdtCodMunicipioResidencia, key);
}

void TFrmModelo::DBEdtDistritoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Distrito, *DBEdtDistrito, key);
}

void TFrmModelo::DBEdtCodDistritoResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Distrito, *DBEdtCodDistritoResidencia, key);
}

// Without a federal unit the residence may lie abroad: the country is asked for instead.
void TFrmModelo::EdtUFResidenciaExit() {
    const QString uf = EdtUFResidencia->text();
    if (changedSinceEntry(*EdtUFResidencia) && !CarregandoRegistro) {
        clearResidenceAfter(LookupOrigin::UFResidencia);
    }
    if (!uf.isEmpty()) {
        EdtNomePais->setEnabled(false);
        lookUp(LookupOrigin::UFResidencia, EdtUFResidencia);
    } else {
        EdtNomePais->setEnabled(true);
        clearLevel(*levelOf(LookupOrigin::UFResidencia));
        refocusOnNotificationPage(*EdtNomePais);
    }
    ShapeBairro_Logradouro();
}

void TFrmModelo::EdtNomeMunicipioResidenciaExit() {
    const QString nome = EdtNomeMunicipioResidencia->text();
    if (changedSinceEntry(*EdtNomeMunicipioResidencia) && !CarregandoRegistro) {
        clearResidenceAfter(LookupOrigin::MunicipioResidencia);
        if (!nome.isEmpty()) {
            lookUp(LookupOrigin::MunicipioResidencia, EdtNomeMunicipioResidencia);
        }
    }
    if (nome.isEmpty()) {
        clearLevel(*levelOf(LookupOrigin::MunicipioResidencia));
        refocusOnNotificationPage(*DBEdtCodMunicipioResidencia);
    }
    ShapeBairro_Logradouro();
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
    if (changedSinceEntry(*DBEdtCodMunicipioResidencia) && !CarregandoRegistro) {
        clearResidenceAfter(LookupOrigin::MunicipioResidencia);
        if (!codigo.isEmpty()) {
            lookUp(LookupOrigin::MunicipioResidencia, DBEdtCodMunicipioResidencia);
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

void TFrmModelo::DBEdtDistritoExit() {
    if (!changedSinceEntry(*DBEdtDistrito) || CarregandoRegistro) {
        return;
    }
    clearResidenceAfter(LookupOrigin::Distrito);
    if (!DBEdtDistrito->text().isEmpty()) {
        lookUp(LookupOrigin::Distrito, DBEdtDistrito);
    } else {
        DBEdtCodDistritoResidencia->setText(QString());
        refocusOnNotificationPage(*DBEdtDistrito);
    }
}

void TFrmModelo::DBEdtCodDistritoResidenciaExit() {
    if (changedSinceEntry(*DBEdtCodDistritoResidencia)) {
        lookUp(LookupOrigin::Distrito, DBEdtCodDistritoResidencia);
    }
}

} // namespace notification
