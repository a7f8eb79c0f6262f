#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Services.h"

namespace notification {

namespace {

const QString escolaridade = QStringLiteral("tp_escolaridade");
const QString naoSeAplica = QStringLiteral("10");
const QString incompativel = QStringLiteral("Escolaridade incompatível com a idade preenchida");

} // namespace

void TFrmModelo::schoolingNotApplicable() {
    DBEdtEscolaridade->setText(naoSeAplica);
    DBEdtEscolaridade->setEnabled(false);
    dm_.ClntDtStNotificacao.setText(escolaridade, naoSeAplica);
}

void TFrmModelo::restoreSchooling() {
    DBEdtEscolaridade->bind(&dm_.ClntDtStNotificacao, escolaridade);
    if (dm_.ClntDtStNotificacao.text(escolaridade) == naoSeAplica) {
        DBEdtEscolaridade->setText(QString());
    }
    DBEdtEscolaridade->setEnabled(true);
}

void TFrmModelo::DBEdtEscolaridadeKeyPress(QChar& key) {
    key = common::SoNumeros(key, boxes_);
}

void TFrmModelo::DBEdtEscolaridadeEnter() {
    const QString numero = DBEdtNumeroIdade->text();
    const QString unidade = DBEdtDescricaoIdade->text();
    if (numero.isEmpty() || unidade.isEmpty()) {
        return;
    }
    if (unidade == QLatin1String("4") && numero.toInt() >= 7) {
        restoreSchooling();
        return;
    }
    // Under seven: the field is left empty and off the record, which holds "does not apply".
    DBEdtEscolaridade->setText(QString());
    DBEdtEscolaridade->unbind();
    DBEdtEscolaridade->setEnabled(false);
    dm_.ClntDtStNotificacao.setText(escolaridade, naoSeAplica);
    refocusOnNotificationPage(*DBEdtNumeroCartaoSUS);
}

void TFrmModelo::DBEdtEscolaridadeExit() {
    const QString typed = DBEdtEscolaridade->text();
    if (!typed.isEmpty()) {
        DBEdtEscolaridade->setText(
            QStringLiteral("%1").arg(typed.toInt(), 2, 10, QLatin1Char('0')));
    }
    if (!ui::OpcaoValida(*DBEdtEscolaridade, QStringLiteral("*00*01*02*03*04*05*06*07*08*09*10*"),
                         boxes_)) {
        return;
    }
    const QString numero = DBEdtNumeroIdade->text();
    if (numero.isEmpty() || DBEdtDescricaoIdade->text() != QLatin1String("4")) {
        return;
    }
    const int anos = numero.toInt();
    const QString valor = DBEdtEscolaridade->text();
    if (anos > 7 && valor == naoSeAplica) {
        boxes_.MsgAtencao(incompativel);
    } else if (anos < 15 && (valor == QLatin1String("07") || valor == QLatin1String("08"))) {
        boxes_.MsgInformacao(incompativel);
    } else if (anos < 12 && valor >= QLatin1String("04") && valor <= QLatin1String("08")) {
        boxes_.MsgInformacao(incompativel);
    } else {
        return;
    }
    DBEdtEscolaridade->setText(QString());
    DBEdtEscolaridade->setEnabled(true);
    setFocus(*DBEdtEscolaridade);
}

} // namespace notification
