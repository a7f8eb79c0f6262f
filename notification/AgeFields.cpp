#include "common/Dates.h"
#include "common/KeystrokeFilters.h"
#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "common/TextHelpers.h"
#include "data/QueryModule.h"
#include "notification/Diseases.h"
#include "notification/TFrmModelo.h"
#include "ui/Services.h"

namespace notification {

namespace {

constexpr int dateLength = 10;
constexpr int ageDigits = 3;
// Seven years: below it schooling does not apply.
constexpr int schoolingDays = 2555;

QString threeDigits(int number) {
    return QStringLiteral("%1").arg(number, ageDigits, 10, QLatin1Char('0'));
}

// The limits by unit (hours, days, months, years, and "unknown" as 999), compared on the
// zero-padded text; a unit outside them has none, and no number breaks nothing.
bool breaksAgeLimit(const QString& number, const QString& unit) {
    if (number.isEmpty()) {
        return false;
    }
    const QString padded = common::CompletaZeros(number, ageDigits);
    if (unit == QLatin1String("1")) {
        return padded > QLatin1String("023");
    }
    if (unit == QLatin1String("2")) {
        return padded > QLatin1String("031");
    }
    if (unit == QLatin1String("3")) {
        return padded > QLatin1String("011");
    }
    if (unit == QLatin1String("4")) {
        return padded > QLatin1String("130");
    }
    if (unit == QLatin1String("5")) {
        return padded != QLatin1String("999");
    }
    return false;
}

bool isDigits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

} // namespace

void TFrmModelo::wireAgeFields() {
    // Three digits at most: a longer number would escape the limits compared on padded text.
    DBEdtNumeroIdade->setMaxLength(ageDigits);
    DBEdtDescricaoIdade->setMaxLength(1);
    DBEdtDataNascimento->onEnter = [this] { DBEdtDistrito1Enter(DBEdtDataNascimento); };
    DBEdtDataNascimento->onExit = [this] { DBEdtDataNascimentoExit(); };
    DBEdtNumeroIdade->onKeyPress = [this](QChar& key) { DBEdtNumeroIdadeKeyPress(key); };
    DBEdtNumeroIdade->onExit = [this] { DBEdtNumeroIdadeExit(); };
    DBEdtDescricaoIdade->onExit = [this] { DBEdtDescricaoIdadeExit(); };
}

QString TFrmModelo::birthDateFault() const {
    const QString nascimento = DBEdtDataNascimento->text();
    const QString notificacao = DBEdtDataNotificacao->text();
    const QString sintomas = DBEdtDataSintomas->text();
    QString depois;
    if (common::ComparaDatas(nascimento, notificacao, common::DateRelation::Later)) {
        depois = QStringLiteral(") não pode ser posterior à Data de Notificação ( ") + notificacao;
    } else if (common::ComparaDatas(nascimento, sintomas, common::DateRelation::Later)) {
        if (launch_.CodigoAgravo == QLatin1String("Y96") ||
            launch_.CodigoAgravo == QLatin1String("Z20.9")) {
            depois = QStringLiteral(") não pode ser posterior à Data do Acidente ( ");
        } else if (launch_.CodigoAgravo == QLatin1String("Y09")) {
            depois =
                QStringLiteral(") não pode ser posterior à Data da Ocorrência da Violência ( ");
        } else {
            depois = QStringLiteral(") não pode ser posterior à Data de Primeiros Sintomas/"
                                    "Diagnóstico ( ");
        }
        depois += sintomas;
    }
    return depois.isEmpty() ? QString()
                            : QStringLiteral("A Data de Nascimento (") + nascimento + depois +
                                  QStringLiteral(")");
}

void TFrmModelo::DBEdtDataNascimentoExit() {
    const QString nascimento = DBEdtDataNascimento->text();
    if (!nascimento.isEmpty() && nascimento.size() != dateLength) {
        setFocus(*DBEdtDataNascimento);
        DBEdtDataNascimento->setText(QString());
        return;
    }
    if (nascimento.isEmpty()) {
        DBEdtNumeroIdade->setEnabled(true);
        DBEdtDescricaoIdade->setEnabled(true);
        refocusOnNotificationPage(*DBEdtNumeroIdade);
        return;
    }
    const QString fault = birthDateFault();
    if (!fault.isEmpty()) {
        boxes_.MsgInformacao(fault);
        DBEdtDataNascimento->setText(QString());
        refocusOnNotificationPage(*DBEdtDataNascimento);
        return;
    }

    ui::ValidaData(*DBEdtDataNascimento, boxes_);
    const QString notificacao = DBEdtDataNotificacao->text();
    const QString sintomas = DBEdtDataSintomas->text();
    const QString valida = DBEdtDataNascimento->text();
    if (valida.isEmpty() || (sintomas.isEmpty() && notificacao.isEmpty())) {
        DBEdtNumeroIdade->setEnabled(true);
        DBEdtDescricaoIdade->setEnabled(true);
        PageControl1->setActivePage(*TabSheet1);
        if (!CarregandoRegistro) {
            setFocus(*DBEdtNumeroIdade);
        }
        return;
    }
    const QString codigo = common::CalculaIdade(valida, sintomas, notificacao);
    if (codigo.isEmpty()) {
        return;
    }

    UnidadeIdadeCalculada = codigo.left(1);
    IdadeCalculada = codigo.mid(1);
    const QString numero = threeDigits(IdadeCalculada.toInt());
    DBEdtNumeroIdade->setText(numero);
    DBEdtDescricaoIdade->setText(UnidadeIdadeCalculada);
    DBEdtNumeroIdade->setEnabled(false);
    DBEdtDescricaoIdade->setEnabled(false);
    dm_.ClntDtStNotificacao.setText(QStringLiteral("nu_idade"), UnidadeIdadeCalculada + numero);
    DBEdtDescricaoIdadeExit();

    PageControl1->setActivePage(*TabSheet1);
    if (!CarregandoRegistro) {
        ui::Control* next = DBEdtSexo->isEnabled()       ? DBEdtSexo
                            : DBEdtGestante->isEnabled() ? static_cast<ui::Control*>(DBEdtGestante)
                                                         : DBEdtRacaCor;
        setFocus(*next);
    }
}

void TFrmModelo::DBEdtNumeroIdadeKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

void TFrmModelo::DBEdtNumeroIdadeExit() {
    if (isDigits(DBEdtNumeroIdade->text())) {
        DBEdtNumeroIdade->setText(threeDigits(DBEdtNumeroIdade->text().toInt()));
    }
    if (DBEdtNumeroIdade->text() == QLatin1String("000")) {
        boxes_.MsgInformacao(
            QStringLiteral("O campo idade não pode ser inferior a 1 ano ou superior a 98 anos"));
        setFocus(*DBEdtNumeroIdade);
        return;
    }
    if (breaksAgeLimit(DBEdtNumeroIdade->text(), DBEdtDescricaoIdade->text())) {
        boxes_.MsgInformacao(QStringLiteral("Idade Inválida!"));
        setFocus(*DBEdtNumeroIdade);
    } else {
        setFocus(*DBEdtDescricaoIdade);
    }
}

void TFrmModelo::DBEdtDescricaoIdadeExit() {
    const QString numero = DBEdtNumeroIdade->text();
    if (DBEdtDataNascimento->text().isEmpty() &&
        (numero.isEmpty() || DBEdtDescricaoIdade->text().isEmpty())) {
        boxes_.MsgAtencao(
            QStringLiteral("A Data de Nascimento ou a Idade são de preenchimento obrigatório!"));
        refocusOnNotificationPage(*DBEdtDataNascimento);
        return;
    }
    if (breaksAgeLimit(numero, DBEdtDescricaoIdade->text())) {
        boxes_.MsgAtencao(QStringLiteral("Idade Inválida!"));
        refocusOnNotificationPage(*DBEdtNumeroIdade);
    } else if (!CarregandoRegistro) {
        // While a record loads the focus stays put: leaving the sex would rewrite the pregnancy.
        setFocus(*DBEdtSexo);
    }
    ui::OpcaoValida(*DBEdtDescricaoIdade, QStringLiteral("*1*2*3*4*"), boxes_);
    const QString unidade = DBEdtDescricaoIdade->text();
    if (numero.isEmpty() || unidade.isEmpty()) {
        return;
    }
    const int dias = unidade == QLatin1String("4") ? numero.toInt() * 365 : numero.toInt();
    if (dias < schoolingDays || semGestanteEscolaridade(launch_.CodigoAgravo)) {
        schoolingNotApplicable();
    } else {
        restoreSchooling();
    }
}

} // namespace notification
