#include "common/KeystrokeFilters.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

void TFrmModelo::DBEdtDistrito1Enter(ui::Control* Sender) {
    ValorEntrada = Sender->text();
    CampoConsulta = Sender->name();
}

void TFrmModelo::clearNotificationMunicipality() {
    EdtNomeMunicipioNotificacao->setText(QString());
    DBEdtCodMunicipioNotificacao->setText(QString());
}

void TFrmModelo::EdtUFNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveNotificationPlace(PlaceKind::UF, focused());
    }
}

// A new federal unit invalidates the municipality and the unit below it. The CNES edit keeps its
// text: it only searches, the record keeps the unit code.
void TFrmModelo::EdtUFNotificacaoExit(ui::Control* Sender) {
    const QString uf = Sender->text();
    if (uf.isEmpty()) {
        EdtUFNotificacao->setText(QString());
        DBEdtUFNotificacao->setText(QString());
    }
    if (uf == ValorEntrada) {
        return;
    }
    clearNotificationMunicipality();
    EdtNomeUnidadeNotificacao->setText(QString());
    DBEdtCodUnidadeNotificacao->setText(QString());
    resolveNotificationPlace(PlaceKind::UF, Sender);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(EdtNomeMunicipioNotificacao);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(DBEdtCodMunicipioNotificacao);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeMunicipioNotificacao->text().isEmpty()) {
        resolveNotificationPlace(PlaceKind::Municipio, EdtNomeMunicipioNotificacao);
    }
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoKeyPress(QChar& key) {
    if (key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter && !DBEdtCodMunicipioNotificacao->text().isEmpty()) {
        resolveNotificationPlace(PlaceKind::Municipio, DBEdtCodMunicipioNotificacao);
    }
}

void TFrmModelo::EdtNomeMunicipioNotificacaoExit() {
    const QString nome = EdtNomeMunicipioNotificacao->text();
    if (nome.isEmpty()) {
        DBEdtCodMunicipioNotificacao->setText(QString());
        EdtNomeMunicipioNotificacao->setText(QString());
    }
    if (nome != ValorEntrada && !CarregandoRegistro) {
        clearNotificationUnit();
    }
    if (!nome.isEmpty()) {
        resolveNotificationPlace(PlaceKind::Municipio, EdtNomeMunicipioNotificacao);
        // A stored notification keeps its municipality: the key cannot change here.
        data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
        if (notificacao.state() == data::RecordBuffer::State::Edit) {
            const auto byCode = [&](const char* column) {
                return Place{QString(), notificacao.text(QString::fromLatin1(column)), QString()};
            };
            const Place stored =
                findPlace(PlaceKind::Municipio,
                          {{PlaceKind::UF, byCode("co_uf_notificacao")},
                           {PlaceKind::Municipio, byCode("co_municipio_notificacao")}},
                          EdtNomeMunicipioNotificacao);
            EdtNomeMunicipioNotificacao->setText(stored.name);
            DBEdtCodMunicipioNotificacao->setText(stored.code);
        }
    }
    if (!DBEdtCodMunicipioNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible() &&
        EdtNomeUnidadeNotificacao->isEnabled()) {
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*EdtNomeUnidadeNotificacao);
    }
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoExit() {
    const QString codigo = DBEdtCodMunicipioNotificacao->text();
    if (codigo.isEmpty()) {
        clearNotificationMunicipality();
    }
    if (codigo != ValorEntrada && !CarregandoRegistro) {
        EdtNomeUnidadeNotificacao->setText(QString());
        DBEdtCodUnidadeNotificacao->setText(QString());
    }
    if (!codigo.isEmpty()) {
        resolveNotificationPlace(PlaceKind::Municipio, DBEdtCodMunicipioNotificacao);
    }
    if (DBEdtCodMunicipioNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible()) {
        boxes_.MsgAtencao(
            QStringLiteral("O Município de Notificação é de preenchimento obrigatório!"));
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*EdtNomeMunicipioNotificacao);
    }
}

} // namespace notification
