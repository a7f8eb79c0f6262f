#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::EdtUFNotificacaoKeyPress(QChar& key) {
    if (focused() != nullptr) {
        levelKeyPress(LookupOrigin::UFNotificacao, *focused(), key);
    }
}

// A new federal unit invalidates the municipality and the unit below it. The CNES edit keeps its
// text: it only searches, the record keeps the unit code.
void TFrmModelo::EdtUFNotificacaoExit(ui::Control* Sender) {
    if (Sender->text().isEmpty()) {
        clearLevel(*levelOf(LookupOrigin::UFNotificacao));
    }
    if (!changedSinceEntry(*Sender)) {
        return;
    }
    clearLevel(*levelOf(LookupOrigin::MunicipioNotificacao));
    EdtNomeUnidadeNotificacao->setText(QString());
    DBEdtCodUnidadeNotificacao->setText(QString());
    lookUp(LookupOrigin::UFNotificacao, Sender);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(EdtNomeMunicipioNotificacao);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(DBEdtCodMunicipioNotificacao);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioNotificacao, *EdtNomeMunicipioNotificacao, key);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioNotificacao, *DBEdtCodMunicipioNotificacao, key);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoExit() {
    const AddressLevel& municipio = *levelOf(LookupOrigin::MunicipioNotificacao);
    const QString nome = EdtNomeMunicipioNotificacao->text();
    if (nome.isEmpty()) {
        clearLevel(municipio);
    }
    if (changedSinceEntry(*EdtNomeMunicipioNotificacao) && !CarregandoRegistro) {
        clearNotificationUnit();
    }
    if (!nome.isEmpty()) {
        lookUp(municipio, EdtNomeMunicipioNotificacao);
        // A stored notification keeps its municipality, found again by the code its record
        // holds: the key cannot change here.
        if (dm_.ClntDtStNotificacao.state() == data::RecordBuffer::State::Edit) {
            EdtNomeMunicipioNotificacao->setText(QString());
            lookUp(municipio, EdtNomeMunicipioNotificacao);
        }
    }
    if (!DBEdtCodMunicipioNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        EdtNomeUnidadeNotificacao->isEnabled()) {
        refocusOnNotificationPage(*EdtNomeUnidadeNotificacao);
    }
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoExit() {
    const QString codigo = DBEdtCodMunicipioNotificacao->text();
    if (codigo.isEmpty()) {
        clearLevel(*levelOf(LookupOrigin::MunicipioNotificacao));
    }
    if (changedSinceEntry(*DBEdtCodMunicipioNotificacao) && !CarregandoRegistro) {
        EdtNomeUnidadeNotificacao->setText(QString());
        DBEdtCodUnidadeNotificacao->setText(QString());
    }
    if (!codigo.isEmpty()) {
        lookUp(LookupOrigin::MunicipioNotificacao, DBEdtCodMunicipioNotificacao);
    }
    if (DBEdtCodMunicipioNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible()) {
        warnOnNotificationPage(
            QStringLiteral("O Município de Notificação é de preenchimento obrigatório!"),
            *EdtNomeMunicipioNotificacao);
    }
}

} // namespace notification
