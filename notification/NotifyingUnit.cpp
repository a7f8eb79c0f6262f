#include "common/KeystrokeFilters.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

// The unit code goes first: the CNES edit, once emptied, copies Editus into the code.
void TFrmModelo::clearNotificationUnit() {
    DBEdtCodUnidadeNotificacao->setText(QString());
    EdtNomeUnidadeNotificacao->setText(QString());
    EdtCodCnes->setText(QString());
}

// A notification registered in an outbreak keeps the user in its key.
void TFrmModelo::EdtNomeUnidadeNotificacaoEnter() {
    if (ChaveEmSurto) {
        setFocus(*DBEdtNumeroNotificacao);
    }
    DBEdtDistrito1Enter(EdtNomeUnidadeNotificacao);
}

void TFrmModelo::EdtNomeUnidadeNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeUnidadeNotificacao->text().isEmpty()) {
        lookupOrigin = LookupOrigin::UnidadeNotificacao;
        dropUnitOfOtherName();
        lookUp(LookupOrigin::UnidadeNotificacao, EdtNomeUnidadeNotificacao);
        if (!DBEdtCodUnidadeNotificacao->text().isEmpty()) {
            // The unit found is the one the exit rule must keep.
            ValorEntrada = EdtNomeUnidadeNotificacao->text();
        }
    }
}

// The unit code would win over the typed name in the search and bring the previous unit back:
// a name other than the one on entry searches by name alone.
void TFrmModelo::dropUnitOfOtherName() {
    if (changedSinceEntry(*EdtNomeUnidadeNotificacao) && !CarregandoRegistro) {
        DBEdtCodUnidadeNotificacao->setText(QString());
        EdtCodCnes->setText(QString());
    }
}

void TFrmModelo::EdtNomeUnidadeNotificacaoExit() {
    const data::RecordBuffer::State state = dm_.ClntDtStNotificacao.state();
    if (ChaveEmSurto ||
        (state != data::RecordBuffer::State::Edit && state != data::RecordBuffer::State::Insert)) {
        return;
    }
    if (EdtNomeUnidadeNotificacao->text().isEmpty()) {
        clearNotificationUnit();
        EdtCodCnes->setEnabled(true);
        setFocus(*EdtCodCnes);
        return;
    }
    dropUnitOfOtherName();
    lookUp(LookupOrigin::UnidadeNotificacao, EdtNomeUnidadeNotificacao);
    if (!DBEdtCodUnidadeNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        DBEdtDataSintomas->isEnabled()) {
        refocusOnNotificationPage(*DBEdtDataSintomas);
    }
}

// Editus and the CNES edit stand for the unit's code.
void TFrmModelo::DBEdtCodUnidadeNotificacaoEnter(ui::Control* Sender) {
    ValorEntrada = Sender->text();
    lookupOrigin = LookupOrigin::UnidadeNotificacao;
}

void TFrmModelo::DBEdtCodUnidadeNotificacaoKeyPress(QChar& key) {
    if (key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter && !DBEdtCodUnidadeNotificacao->text().isEmpty()) {
        lookUp(LookupOrigin::UnidadeNotificacao, focused());
    }
}

// An imported notification may come without a unit.
void TFrmModelo::DBEdtCodUnidadeNotificacaoExit(ui::Control* Sender) {
    if (Sender->text().isEmpty()) {
        clearNotificationUnit();
    }
    if (!DBEdtCodUnidadeNotificacao->text().isEmpty() || !EdtCodCnes->text().isEmpty()) {
        lookUp(LookupOrigin::UnidadeNotificacao, Sender);
    }
    if (DBEdtCodUnidadeNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        !Saindo &&
        dm_.ClntDtStNotificacao.text(QStringLiteral("st_importado")) != QLatin1String("1")) {
        warnOnNotificationPage(QStringLiteral("A Unidade de Saúde é de preenchimento obrigatório!"),
                               *EdtNomeUnidadeNotificacao);
    }
}

void TFrmModelo::DBEdtCodUnidadeNotificacaoChange() {
    Editus->setText(DBEdtCodUnidadeNotificacao->text());
}

void TFrmModelo::EditusChange() {
    DBEdtCodUnidadeNotificacao->setText(Editus->text());
}

} // namespace notification
