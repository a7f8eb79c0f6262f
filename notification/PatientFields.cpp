#include "common/KeystrokeFilters.h"
#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "common/TextHelpers.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"
#include "ui/Services.h"

namespace notification {

namespace {

// Runs of up to four blanks become one, as the other programs of the system fold names.
QString foldedName(const QString& typed) {
    QString name = typed.trimmed();
    name.replace(QStringLiteral("  "), QStringLiteral(" "));
    name.replace(QStringLiteral("  "), QStringLiteral(" "));
    return common::RemoveAcentos(name);
}

// Pregnancy does not apply to a girl of ten years or less, nor to an age in hours, days or
// months (or without a unit).
bool tooYoungForPregnancy(const QString& number, const QString& unit) {
    return (unit == QLatin1String("4") && number.toInt() <= 10) || unit < QLatin1String("4");
}

} // namespace

void TFrmModelo::wirePatientDateAndAgeFields() {
    wirePatientFields();
    wireDateFields();
    wireAgeFields();
}

void TFrmModelo::wirePatientFields() {
    EdtNomePaciente->onKeyPress = [this](QChar& key) { EdtNomePacienteKeyPress(key); };
    EdtNomePaciente->onExit = [this] { EdtNomePacienteExit(); };
    EdtNomeMae->onKeyPress = [this](QChar& key) { EdtNomeMaeKeyPress(key); };
    EdtNomeMae->onExit = [this] { EdtNomeMaeExit(); };
    DBEdtSexo->onKeyPress = [this](QChar& key) { DBEdtSexoKeyPress(key); };
    DBEdtSexo->onEnter = [this] { DBEdtSexoEnter(); };
    DBEdtSexo->onExit = [this] { DBEdtSexoExit(); };
    DBEdtGestante->onExit = [this] { DBEdtGestanteExit(); };
    DBEdtRacaCor->onExit = [this] { DBEdtRacaCorExit(); };
    DBEdtEscolaridade->onKeyPress = [this](QChar& key) { DBEdtEscolaridadeKeyPress(key); };
    DBEdtEscolaridade->onEnter = [this] { DBEdtEscolaridadeEnter(); };
    DBEdtEscolaridade->onExit = [this] { DBEdtEscolaridadeExit(); };
    DBEdtNumeroCartaoSUS->onKeyPress = [this](QChar& key) { DBEdtNumeroCartaoSUSKeyPress(key); };
    DBEdtNumeroCartaoSUS->onExit = [this] { DBEdtNumeroCartaoSUSExit(); };
    EdtDDD->onKeyPress = [this](QChar& key) { EdtDDDKeyPress(key); };
    EdtTelefone->onKeyPress = [this](QChar& key) { EdtTelefoneKeyPress(key); };
    DBEdtZona->onKeyPress = [this](QChar& key) { DBEdtZonaKeyPress(key); };
    DBEdtZona->onExit = [this] { DBEdtZonaExit(); };
}

void TFrmModelo::refocusOnNotificationPage(ui::Control& field) {
    PageControl1->setActivePage(*TabSheet1);
    setFocus(field);
}

void TFrmModelo::EdtNomePacienteKeyPress(QChar& key) {
    key = common::SoLetrasEspaco(key, boxes_);
}

void TFrmModelo::EdtNomeMaeKeyPress(QChar& key) {
    key = common::SoLetrasEspaco(key, boxes_);
}

void TFrmModelo::EdtNomePacienteExit() {
    PageControl1->setActivePage(*TabSheet1);
    EdtNomePaciente->setText(foldedName(EdtNomePaciente->text()));
    // Without a number there is no notification yet to require a name for.
    if (EdtNomePaciente->text().isEmpty() && !DBEdtNumeroNotificacao->text().isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("O Nome do Paciente é de preenchimento obrigatório!"));
        setFocus(*EdtNomePaciente);
    }
}

void TFrmModelo::EdtNomeMaeExit() {
    EdtNomeMae->setText(common::RemoveAcentos(EdtNomeMae->text().trimmed()));
}

void TFrmModelo::DBEdtSexoKeyPress(QChar& key) {
    key = common::SoLetras(key, boxes_);
}

void TFrmModelo::DBEdtSexoEnter() {
    DBEdtDistrito1Enter(DBEdtSexo);
}

void TFrmModelo::DBEdtSexoExit() {
    ui::OpcaoValida(*DBEdtSexo, QStringLiteral("*M*F*I*"), boxes_);
    const QString sexo = DBEdtSexo->text();
    if (sexo == QLatin1String("M")) {
        DBEdtGestante->setText(QStringLiteral("6"));
        DBEdtGestante->setEnabled(false);
        if (!CarregandoRegistro) {
            setFocus(*DBEdtRacaCor);
        }
    } else if (sexo == QLatin1String("F") && !DBEdtNumeroIdade->text().isEmpty()) {
        if (tooYoungForPregnancy(DBEdtNumeroIdade->text(), DBEdtDescricaoIdade->text())) {
            DBEdtGestante->setText(QStringLiteral("6"));
            DBEdtGestante->setEnabled(false);
            setFocus(*DBEdtRacaCor);
        } else {
            DBEdtGestante->setEnabled(true);
            setFocus(*DBEdtGestante);
        }
    }
    if (DBEdtSexo->text().isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("O Sexo é de preenchimento obrigatório!"));
        refocusOnNotificationPage(*DBEdtSexo);
    }
}

void TFrmModelo::DBEdtGestanteExit() {
    if (DBEdtSexo->text() == QLatin1String("F") && DBEdtGestante->text().isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("Gestante é de preenchimento obrigatório!"));
        refocusOnNotificationPage(*DBEdtGestante);
        return;
    }
    // A pregnant woman with HIV: "does not apply" and "ignored" have no place.
    ui::OpcaoValida(*DBEdtGestante,
                    launch_.CodigoAgravo == QLatin1String("Z21")
                        ? QStringLiteral("*1*2*3*4*")
                        : QStringLiteral("*1*2*3*4*5*6*9*"),
                    boxes_);
}

void TFrmModelo::DBEdtRacaCorExit() {
    ui::OpcaoValida(*DBEdtRacaCor, QStringLiteral("*1*2*3*4*5*9*"), boxes_);
    if (!CarregandoRegistro && DBEdtRacaCor->text().isEmpty()) {
        boxes_.MsgAtencao(QStringLiteral("O campo Raça/Cor é de preenchimento obrigatório!"));
        setFocus(*DBEdtRacaCor);
    }
}

void TFrmModelo::DBEdtNumeroCartaoSUSKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

void TFrmModelo::DBEdtNumeroCartaoSUSExit() {
    bool isNumber = false;
    const qlonglong numero = DBEdtNumeroCartaoSUS->text().toLongLong(&isNumber);
    if (isNumber) {
        DBEdtNumeroCartaoSUS->setText(QStringLiteral("%1").arg(numero, 15, 10, QLatin1Char('0')));
    }
}

void TFrmModelo::EdtDDDKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

void TFrmModelo::EdtTelefoneKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

// Every other key, Enter included, is dropped without a word.
void TFrmModelo::DBEdtZonaKeyPress(QChar& key) {
    if (key != ui::keys::Backspace && !QStringLiteral("1239").contains(key)) {
        key = QChar(0);
    }
}

void TFrmModelo::DBEdtZonaExit() {
    ui::OpcaoValida(*DBEdtZona, QStringLiteral("*1*2*3*9*"), boxes_);
}

} // namespace notification
