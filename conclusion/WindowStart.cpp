#include "common/LaunchContext.h"
#include "conclusion/InvestigationLayout.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "ui/Keys.h"

namespace conclusion {

namespace {

struct SyndromeCaption {
    const char* cid;
    const char* caption; // UTF-8
};

// The syndromic diseases whose row names them too briefly for the form.
const SyndromeCaption syndromeCaptions[] = {
    {"N48.5", "Síndrome da úlcera genital (excluido herpes genital)"},
    {"R36", "Síndrome do corrimento uretral em homem"},
    {"N72", "Síndrome do corrimento cervical em mulheres"},
    {"A53", "Sífilis em adulto (excluída a forma primária)"},
    {"A60", "Herpes genital (apenas o primeiro episódio)"},
    {"A63.0", "Condiloma acuminado (verrugas anogenitais)"},
};

} // namespace

void TFrmConclusao::FormShow() {
    launch_.CodigoAgravo = QStringLiteral("B01.9");
    ModoInvestigacao = false;
    CarregandoRegistro = false;
    LblFluxoRetorno->setText(QString());

    TFrmModelo::FormShow();
    // Without a launch argument the launch check has ended the module.
    if (launchArguments_.isEmpty()) {
        return;
    }

    TabSheet2->setTabVisible(false);
    TabSheet1->setTabVisible(true);
    moveToLaunchPlace();

    ImgInvestigacao->setGeometry(investigationPictureLeft, investigationPictureTop,
                                 investigationPictureWidth, investigationPictureHeight);
    ImgInvestigacao->setPicture(QStringLiteral("NotifConclusao.bmp"));
    PageControl1->setActivePage(*TabSheet1);

    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelInvestiga->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);

    if (launch_.ModoOperacao == QLatin1String("EDIT")) {
        DBEdtNumeroNotificacao->setText(launch_.ParamNumeroNotificacao);
        DBEdtCodMunicipioNotificacao->setText(launch_.ParamMunicipioNotificacao);
        DBEdtDataNotificacao->setText(launch_.ParamDataNotificacao);
        openNotificationOfKey();
    }

    applyDiseaseSettings();
    TFrmModelo::FormDblClick();
}

// A top or left that is no number leaves the window where it is; a valid top stays applied.
void TFrmConclusao::moveToLaunchPlace() {
    bool isNumber = false;
    const int top = launch_.TopoJanela.toInt(&isNumber);
    if (!isNumber) {
        return;
    }
    QRect window = geometry();
    window.moveTop(top);
    setGeometry(window);
    const int left = launch_.EsquerdaJanela.toInt(&isNumber);
    if (!isNumber) {
        return;
    }
    window.moveLeft(left);
    setGeometry(window);
}

void TFrmConclusao::applyDiseaseSettings() {
    const QString cid = lblCodAgravo->text();
    for (const SyndromeCaption& syndrome : syndromeCaptions) {
        if (cid == QLatin1String(syndrome.cid)) {
            lblNomeAgravo->setText(QString::fromUtf8(syndrome.caption));
        }
    }
    if (cid == QLatin1String("J07") || cid == QLatin1String("A92.0")) {
        Timer1->setEnabled(true);
    } else if (cid == QLatin1String("B01.9") &&
               dm_.ClntDtStNotificacao.state() == data::RecordBuffer::State::Insert) {
        Timer1->setEnabled(true);
    }
}

void TFrmConclusao::Timer1Timer() {
    BtBtnSalvar->setEnabled(false);
}

void TFrmConclusao::PageControl1Change() {
    if (PageControl1->activePage() == TabSheet2) {
        setFocus(*DBdtDataInvestigacao);
    }
}

// Enter moves to the next field, except in the remarks, where it starts a new line, and while a
// selection grid takes it.
void TFrmConclusao::FormKeyPress(QChar& key) {
    TFrmModelo::FormKeyPress(key);
    if (key != ui::keys::Enter || selectionGridVisible() || focused() == DBMemo1) {
        return;
    }
    focusNext();
    key = QChar(0);
}

} // namespace conclusion
