#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

namespace {

const QString unidadeObrigatoria =
    QStringLiteral("A Unidade de Saúde é de preenchimento obrigatório!");

} // namespace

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
    ValorEntrada = EdtNomeUnidadeNotificacao->text();
    CampoConsulta = EdtNomeUnidadeNotificacao->name();
}

void TFrmModelo::EdtNomeUnidadeNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeUnidadeNotificacao->text().isEmpty()) {
        CampoConsulta = EdtNomeUnidadeNotificacao->name();
        dropUnitOfOtherName();
        resolveNotificationPlace(PlaceKind::Unidade, EdtNomeUnidadeNotificacao);
        if (!DBEdtCodUnidadeNotificacao->text().isEmpty()) {
            // The unit found is the one the exit rule must keep.
            ValorEntrada = EdtNomeUnidadeNotificacao->text();
        }
    }
}

// The unit code would win over the typed name in the search and bring the previous unit back:
// a name other than the one on entry searches by name alone.
void TFrmModelo::dropUnitOfOtherName() {
    if (EdtNomeUnidadeNotificacao->text() != ValorEntrada && !CarregandoRegistro) {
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
    resolveNotificationPlace(PlaceKind::Unidade, EdtNomeUnidadeNotificacao);
    if (!DBEdtCodUnidadeNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        DBEdtDataSintomas->isEnabled()) {
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*DBEdtDataSintomas);
    }
}

void TFrmModelo::DBEdtCodUnidadeNotificacaoEnter(ui::Control* Sender) {
    ValorEntrada = Sender->text();
    CampoConsulta = QStringLiteral("DBEdtCodUnidadeNotificacao");
}

void TFrmModelo::DBEdtCodUnidadeNotificacaoKeyPress(QChar& key) {
    if (key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter && !DBEdtCodUnidadeNotificacao->text().isEmpty()) {
        resolveNotificationPlace(PlaceKind::Unidade, focused());
    }
}

// An imported notification may come without a unit.
void TFrmModelo::DBEdtCodUnidadeNotificacaoExit(ui::Control* Sender) {
    if (Sender->text().isEmpty()) {
        clearNotificationUnit();
    }
    if (!DBEdtCodUnidadeNotificacao->text().isEmpty() || !EdtCodCnes->text().isEmpty()) {
        resolveNotificationPlace(PlaceKind::Unidade, Sender);
    }
    if (DBEdtCodUnidadeNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        !Saindo &&
        dm_.ClntDtStNotificacao.text(QStringLiteral("st_importado")) != QLatin1String("1")) {
        boxes_.MsgAtencao(unidadeObrigatoria);
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*EdtNomeUnidadeNotificacao);
    }
}

void TFrmModelo::DBEdtCodUnidadeNotificacaoChange() {
    Editus->setText(DBEdtCodUnidadeNotificacao->text());
}

void TFrmModelo::EditusChange() {
    DBEdtCodUnidadeNotificacao->setText(Editus->text());
}

} // namespace notification
