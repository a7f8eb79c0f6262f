#include "common/Clock.h"
#include "common/Dates.h"
#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Services.h"

namespace notification {

namespace {

constexpr int dateLength = 10;

bool isAccident(const QString& cid) {
    return cid == QLatin1String("Y96") || cid == QLatin1String("Z20.9");
}

bool isViolence(const QString& cid) {
    return cid == QLatin1String("Y09");
}

// How the messages call the first-symptoms date of the disease, up to its opening parenthesis.
QString firstDateName(const QString& cid) {
    if (isAccident(cid)) {
        return QStringLiteral("A Data do Acidente (");
    }
    if (isViolence(cid)) {
        return QStringLiteral("A Data da Ocorrência da Violência (");
    }
    return QStringLiteral("A Data de Primeiros Sintomas / Diagnóstico (");
}

QString firstDateRequired(const QString& cid, const QString& tipoAgravo) {
    if (isAccident(cid)) {
        return QStringLiteral("A Data do Acidente é de preenchimento obrigatório!");
    }
    if (isViolence(cid)) {
        return QStringLiteral("A Data da Ocorrência da Violência é de preenchimento obrigatório!");
    }
    if (tipoAgravo == QLatin1String("AGUDA")) {
        return QStringLiteral("A Data dos Primeiros Sintomas é de preenchimento obrigatório!");
    }
    return QStringLiteral("A Data do Diagnóstico é de preenchimento obrigatório!");
}

QString afterToday(const QString& name, const QString& date, const QString& today) {
    return name + date + QStringLiteral(") não pode ser posterior à data de hoje ( ") + today +
           QStringLiteral(").");
}

bool isBeingChanged(const data::RecordBuffer& buffer) {
    return buffer.state() == data::RecordBuffer::State::Edit ||
           buffer.state() == data::RecordBuffer::State::Insert;
}

} // namespace

void TFrmModelo::wireDateFields() {
    for (ui::Edit* date :
         {DBEdtDataNotificacao, DBEdtDataSintomas, DBEdtDataNascimento,
          DBdtSemanaEpidemiologicaNotificacao, DBdtSemanaEpidemiologicaPrimeirosSintomas}) {
        date->onKeyUp = [this, date](QChar) { DBEdtDataNotificacaoKeyUp(date); };
    }
    DBEdtDataNotificacao->onChange = [this] { DBEdtDataNotificacaoChange(); };
    DBEdtDataSintomas->onChange = [this] { DBEdtDataSintomasChange(); };
    DBEdtDataNascimento->onChange = [this] { DBEdtDataNascimentoChange(); };
    DBEdtDataNotificacao->onExit = [this] { DBEdtDataNotificacaoExit(); };
    for (ui::Edit* edit : {DBEdtDataSintomas, DBdtSemanaEpidemiologicaNotificacao,
                           DBdtSemanaEpidemiologicaPrimeirosSintomas}) {
        edit->onEnter = [this] { DBEdtDataSintomasEnter(); };
        edit->onExit = [this] { DBEdtDataSintomasExit(); };
    }
}

void TFrmModelo::DBEdtDataNotificacaoKeyUp(ui::Control* Sender) {
    ui::MascaraData(*Sender);
}

void TFrmModelo::DBEdtDataNotificacaoChange() {
    if (DBEdtDataNotificacao->text().size() == dateLength) {
        ui::ValidaData(*DBEdtDataNotificacao, boxes_);
    }
}

void TFrmModelo::DBEdtDataSintomasChange() {
    if (DBEdtDataSintomas->text().size() == dateLength) {
        ui::ValidaData(*DBEdtDataSintomas, boxes_);
    }
}

void TFrmModelo::DBEdtDataNascimentoChange() {
    if (DBEdtDataNascimento->text().size() == dateLength) {
        ui::ValidaData(*DBEdtDataNascimento, boxes_);
    }
}

void TFrmModelo::DBEdtDataNotificacaoExit() {
    if (DBEdtDataNotificacao->text().isEmpty()) {
        if (!Saindo) {
            boxes_.MsgAtencao(
                QStringLiteral("A Data da Notificação é de preenchimento obrigatório!"));
            refocusOnNotificationPage(*DBEdtDataNotificacao);
        }
        return;
    }
    ui::ValidaData(*DBEdtDataNotificacao, boxes_);
    const QString hoje = common::formatDate(common::Clock::today());
    const QString digitada = DBEdtDataNotificacao->text();
    if (common::ComparaDatas(digitada, hoje, common::DateRelation::Later)) {
        boxes_.MsgAtencao(afterToday(QStringLiteral("A Data de Notificação ("), digitada, hoje));
        DBEdtDataNotificacao->setText(QString());
        refocusOnNotificationPage(*DBEdtDataNotificacao);
    }
    const QDate notificacao = common::parseDate(DBEdtDataNotificacao->text());
    if (notificacao.isValid()) {
        DBdtSemanaEpidemiologicaNotificacao->setText(common::SemanaEpiTexto(notificacao));
    }
}

// An imported notification may lack its unit. Leaving the date on the way to the unit would
// otherwise ask for the date at once and bring the user straight back.
void TFrmModelo::DBEdtDataSintomasEnter() {
    if (DBEdtCodUnidadeNotificacao->text().isEmpty() &&
        dm_.ClntDtStNotificacao.text(QStringLiteral("st_importado")) != QLatin1String("1")) {
        boxes_.MsgAtencao(QStringLiteral("A Unidade de Saúde é de preenchimento obrigatório!"));
        askingForUnit_ = true;
        refocusOnNotificationPage(*EdtNomeUnidadeNotificacao);
        askingForUnit_ = false;
    }
}

// The week is written only for a date that passed every check, so a refused date leaves the
// previous week in place.
void TFrmModelo::DBEdtDataSintomasExit() {
    if (askingForUnit_) {
        return;
    }
    const QString cid = launch_.CodigoAgravo;
    if (DBEdtDataSintomas->text().isEmpty()) {
        if (!Saindo) {
            boxes_.MsgAtencao(firstDateRequired(cid, TipoAgravo));
            refocusOnNotificationPage(*DBEdtDataSintomas);
        }
        return;
    }
    ui::ValidaData(*DBEdtDataSintomas, boxes_);
    const QString hoje = common::formatDate(common::Clock::today());
    const QString digitada = DBEdtDataSintomas->text();
    const QString notificacao = DBEdtDataNotificacao->text();
    if (common::ComparaDatas(digitada, hoje, common::DateRelation::Later)) {
        boxes_.MsgAtencao(afterToday(firstDateName(cid), digitada, hoje));
        DBEdtDataSintomas->setText(QString());
        refocusOnNotificationPage(*DBEdtDataSintomas);
    } else if (common::ComparaDatas(digitada, notificacao, common::DateRelation::Later)) {
        boxes_.MsgAtencao(firstDateName(cid) + digitada +
                          QStringLiteral(") não pode ser posterior à data de Notificação ( ") +
                          notificacao + QStringLiteral(")."));
        DBEdtDataSintomas->setText(QString());
        refocusOnNotificationPage(*DBEdtDataSintomas);
    }
    data::RecordBuffer& registro = dm_.ClntDtStNotificacao;
    const QDate sintomas = common::parseDate(DBEdtDataSintomas->text());
    if (isBeingChanged(registro) && sintomas.isValid()) {
        registro.setText(QStringLiteral("ds_semana_sintoma"), common::SemanaEpiTexto(sintomas));
    }
}

} // namespace notification
