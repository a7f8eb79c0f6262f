#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "data/ReturnFlowLevel.h"

namespace conclusion {

namespace {

bool isEditing(const data::RecordBuffer& buffer) {
    return buffer.state() == data::RecordBuffer::State::Edit;
}

} // namespace

// The lookup found one row when it filled the code without opening the grid. The selection
// buffer cannot tell: checking the key and loading the record have queried it since.
void TFrmConclusao::EdtNomeMunicipioNotificacaoExit() {
    lookupOrigin = notification::LookupOrigin::MunicipioNotificacao;
    TFrmModelo::EdtNomeMunicipioNotificacaoExit();
    if (!FramSelecionaPrincipal->isVisible() && !EdtNomeMunicipioNotificacao->text().isEmpty() &&
        !DBEdtCodMunicipioNotificacao->text().isEmpty()) {
        // As if the user had picked the one row and left the grid.
        FramSelecionaPrincipalDBGrdSelecionaExit();
    }
}

void TFrmConclusao::FramSelecionaPrincipalDBGrdSelecionaExit() {
    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    if (!isEditing(notificacao)) {
        TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaExit();
    }
    if (isEditing(notificacao) && lblCodAgravo->text() == QLatin1String("B01.9")) {
        Timer1->setEnabled(false);
        BtBtnSalvar->setEnabled(mayWrite());
    }
    if (CarregandoRegistro) {
        Carrega_Conclusao();
    }
}

// The load ends here in every way it can go, an EDIT launch of a notification without a
// conclusion included: the rules guarded by CarregandoRegistro work again for the user.
void TFrmConclusao::Carrega_Conclusao() {
    DBdtDataEncerramento->setEnabled(FichaAberta);

    if (!DBdtDataInvestigacao->text().isEmpty()) {
        resolveStoredInfectionPlace();
        showStoredAutochthony();
        PageControl1->setActivePage(*TabSheet1);
        if (mayWrite()) {
            BtBtnExcluir->setEnabled(true);
        }
        ModoInvestigacao = true;
    } else if (launch_.ModoOperacao != QLatin1String("EDIT")) {
        askForInvestigation();
    }

    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    if (!notificacao.text(QStringLiteral("tp_classificacao_final")).isEmpty()) {
        TabSheet2->setTabVisible(true);
    }
    DBMemo1->setEnabled(mayWrite());
    CarregandoRegistro = false;
}

// The names come from the stored codes alone: a name still on the page belongs to the record
// shown before. The neighbourhood's name is stored with it.
void TFrmConclusao::resolveStoredInfectionPlace() {
    for (const notification::AddressLevel& level : infection_.levels) {
        if (level.code->text().isEmpty() || level.kind == notification::PlaceKind::Bairro) {
            continue;
        }
        EdtNomeUFInfeccaoEnter(level.code);
        lookUp(level, level.code);
        if (level.kind == notification::PlaceKind::Municipio) {
            MunicipioInfeccaoCarregado = QStringLiteral("S");
        }
    }
}

// A unit code that is no number leaves the level the load has shown.
void TFrmConclusao::askForInvestigation() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    bool isNumber = false;
    const int unidade = notificacao.text(QStringLiteral("co_unidade_notificacao")).toInt(&isNumber);
    if (isNumber) {
        LblFluxoRetorno->setText(data::NivelFluxoRetorno(
            dm_, unidade, notificacao.text(QStringLiteral("co_municipio_notificacao")),
            notificacao.text(QStringLiteral("co_municipio_residencia")),
            notificacao.text(QStringLiteral("co_distrito_residencia"))));
    }
    if (boxes_.MsgConfirmacao(QStringLiteral("Deseja fazer a investigação do caso?"))) {
        TabSheet1->setTabVisible(true);
        TabSheet2->setTabVisible(true);
        ModoInvestigacao = true;
        CarregandoRegistro = false;
        openInvestigationAtFirstField();
    } else {
        TabSheet2->setTabVisible(false);
        TabSheet1->setTabVisible(true);
        PageControl1->setActivePage(*TabSheet1);
        CarregandoRegistro = false;
        setFocus(*EdtNomePaciente);
    }
}

void TFrmConclusao::openInvestigationAtFirstField() {
    PageControl1->setActivePage(*TabSheet2);
    setFocus(*DBdtDataInvestigacao);
}

void TFrmConclusao::Abre_Investigacao() {
    EdtNomeUFInfeccao->setText(QString());
    EdtNomeMunicipioInfeccao->setText(QString());
    TabSheet2->setTabVisible(true);
    PageControl1->setActivePage(*TabSheet2);
    LblFluxoRetorno->setText(QString());
}

} // namespace conclusion
