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

void TFrmModelo::resolveNotificationUF(ui::Control* Sender) {
    SiglaUF = EdtUFNotificacao->text();
    CodigoUF = DBEdtUFNotificacao->text();
    SpdBtnConsultaUFClick(Sender);
    EdtUFNotificacao->setText(SiglaUF);
    DBEdtUFNotificacao->setText(CodigoUF);
}

void TFrmModelo::resolveNotificationMunicipality(ui::Control* Sender) {
    SiglaUF = EdtUFNotificacao->text();
    CodigoUF = DBEdtUFNotificacao->text();
    NomeMunicipio = EdtNomeMunicipioNotificacao->text();
    CodigoMunicipio = DBEdtCodMunicipioNotificacao->text();
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    const bool wasEditing = notificacao.state() == data::RecordBuffer::State::Edit;
    SpdBtnConsultaMunicipioClick(Sender);
    // A unique match may have loaded the stored notification of the key, which showed its own
    // places through these same registers: the residence's would overwrite the key.
    if (!wasEditing && notificacao.state() == data::RecordBuffer::State::Edit) {
        return;
    }
    EdtNomeMunicipioNotificacao->setText(NomeMunicipio);
    DBEdtCodMunicipioNotificacao->setText(CodigoMunicipio);
}

void TFrmModelo::clearNotificationMunicipality() {
    EdtNomeMunicipioNotificacao->setText(QString());
    DBEdtCodMunicipioNotificacao->setText(QString());
}

void TFrmModelo::EdtUFNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter) {
        resolveNotificationUF(focused());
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
    resolveNotificationUF(Sender);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(EdtNomeMunicipioNotificacao);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(DBEdtCodMunicipioNotificacao);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeMunicipioNotificacao->text().isEmpty()) {
        resolveNotificationMunicipality(EdtNomeMunicipioNotificacao);
    }
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoKeyPress(QChar& key) {
    if (key != QLatin1Char('%')) {
        key = common::SoNumeros(key, boxes_);
    }
    if (key == ui::keys::Enter && !DBEdtCodMunicipioNotificacao->text().isEmpty()) {
        resolveNotificationMunicipality(DBEdtCodMunicipioNotificacao);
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
        resolveNotificationMunicipality(EdtNomeMunicipioNotificacao);
        // A stored notification keeps its municipality: the key cannot change here.
        data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
        if (notificacao.state() == data::RecordBuffer::State::Edit) {
            SiglaUF.clear();
            NomeMunicipio.clear();
            CodigoUF = notificacao.text(QStringLiteral("co_uf_notificacao"));
            CodigoMunicipio = notificacao.text(QStringLiteral("co_municipio_notificacao"));
            SpdBtnConsultaMunicipioClick(EdtNomeMunicipioNotificacao);
            EdtNomeMunicipioNotificacao->setText(NomeMunicipio);
            DBEdtCodMunicipioNotificacao->setText(CodigoMunicipio);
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
        resolveNotificationMunicipality(DBEdtCodMunicipioNotificacao);
    }
    if (DBEdtCodMunicipioNotificacao->text().isEmpty() && !FramSelecionaPrincipal->isVisible()) {
        boxes_.MsgAtencao(
            QStringLiteral("O Município de Notificação é de preenchimento obrigatório!"));
        PageControl1->setActivePage(*TabSheet1);
        setFocus(*EdtNomeMunicipioNotificacao);
    }
}

} // namespace notification
