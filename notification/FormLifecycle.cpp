#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/Connection.h"
#include "data/Faults.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"
#include "ui/Services.h"

#include <cstdio>

namespace notification {

TFrmModelo::TFrmModelo(data::TDMConsulta& dm, common::MessageBoxes& boxes,
                       common::LaunchContext& launch, QStringList launchArguments)
    : ui::Form(QStringLiteral("FrmModelo")), dm_(dm), boxes_(boxes), launch_(launch),
      launchArguments_(std::move(launchArguments)),
      places_(dm, launch, [this] { return userInput(); }) {
    createControls();
    createAddresses();
    wireHandlers();
    FormCreate();
}

TFrmModelo::~TFrmModelo() = default;

void TFrmModelo::wireHandlers() {
    onKeyPress = [this](QChar& key) { FormKeyPress(key); };
    onDblClick = [this] { FormDblClick(); };
    // The window's close button and Sair both close through the form.
    onClose = [this] { FormClose(); };

    BtBtnExcluir->onClick = [this] { BtBtnExcluirClick(); };
    BtBtnCancelar->onClick = [this] { BtBtnCancelarClick(); };
    BtBtnImprimir->onClick = [this] { BtBtnImprimirClick(); };
    BtBtnSair->onClick = [this] { BtBtnSairClick(); };
    DBChckBxFluxoRetorno->onClick = [this] { DBChckBxFluxoRetornoClick(); };
    DBChckBxDuplicidade->onClick = [this] { DBChckBxDuplicidadeClick(); };

    ui::Grid& principal = FramSelecionaPrincipal->DBGrdSeleciona;
    principal.onEnter = [this] { FramSelecionaPrincipalDBGrdSelecionaEnter(); };
    principal.onExit = [this] { FramSelecionaPrincipalDBGrdSelecionaExit(); };
    ui::Grid& investiga = FramSelInvestiga->DBGrdSeleciona;
    investiga.onEnter = [this] { FramSelInvestigaDBGrdSelecionaEnter(); };
    investiga.onKeyPress = [this](QChar& key) { FramSelInvestigaDBGrdSelecionaKeyPress(key); };
    investiga.onDblClick = [this] { FramSelInvestigaDBGrdSelecionaDblClick(); };
    investiga.onExit = [this] { FramSelInvestigaDBGrdSelecionaExit(); };
    FramSelInvestiga->onExit = [this] { FramSelInvestigaExit(); };

    SpdBtnConsultaUF->onClick = [this] { SpdBtnConsultaUFClick(SpdBtnConsultaUF); };
    SpdBtnConsultaMunicipio->onClick = [this] {
        SpdBtnConsultaMunicipioClick(SpdBtnConsultaMunicipio);
    };
    wireFindingAndPlaceHandlers();
    wirePatientDateAndAgeFields();
    wireSaving();
    wireResidenceAddress();
}

void TFrmModelo::FormCreate() {
    if (launch_.CodigoSistema.isEmpty()) {
        data::RecordBuffer& consulta = dm_.ClntDtStConsulta;
        try {
            consulta.close();
            consulta.setSql({"select co_seq_sistema from " + dm_.tables()[data::Table::Sistema] +
                             " where sg_sistema like 'KORVA_NET%'"});
            consulta.open();
            if (consulta.rowCount() == 1) {
                launch_.CodigoSistema = consulta.text(0);
            }
            consulta.close();
        } catch (const data::DatabaseError& error) {
            // Without the code the district lookups find nothing; the form still opens, and
            // whoever looks after the installation reads why.
            std::fprintf(stderr, "error in FormCreate: %s\n", error.what());
        }
    }
    installHighlighter();
    TamanhoCampoForm();
    DBChckBxFluxoRetorno->setEnabled(false);
    ChaveEmSurto = false;
}

// A lookup or a load that could not reach the database says so; a fault of the program keeps to
// the policy of telling the user nothing.
void TFrmModelo::databaseFailed(const data::DatabaseError& error) {
    boxes_.MsgErro(QStringLiteral("Não foi possível consultar o banco de dados.\n") +
                   data::userReason(error));
}

void TFrmModelo::show() {
    dispatch(QStringLiteral("FormShow"), [this] { FormShow(); });
}

void TFrmModelo::Close() {
    close();
}

void TFrmModelo::FormClose() {
    dm_.closeAll();
    requestTerminate();
}

void TFrmModelo::FormKeyPress(QChar& key) {
    if (key == ui::keys::Esc) {
        // Releases the pages after a selection grid was left with Esc.
        PageControl1->setEnabled(true);
        (PageControl1->activePage() == TabSheet1 ? ScrollBox1 : ScrollBox2)->setEnabled(true);
        return;
    }
    ui::Control* const field = focused();
    if (key != ui::keys::Enter || field == nullptr || !ui::isTextEdit(field->kind())) {
        return;
    }
    // A refused date keeps the focus: the key is spent, so a form that moves on Enter stays.
    if (field == DBEdtDataNotificacao || field == DBEdtDataSintomas) {
        if (!field->text().isEmpty() && !ui::ValidaData(*field, boxes_)) {
            key = QChar(0);
            return;
        }
    }
    if (field == DBEdtDataNascimento && DBEdtDataNascimento->text().size() != 10) {
        if (!DBEdtDataNascimento->text().isEmpty()) {
            key = QChar(0);
        }
        DBEdtDataNascimento->setText(QString());
        setFocus(*DBEdtDataNascimento);
    }
}

void TFrmModelo::BtBtnSairClick() {
    if (selectionGridVisible()) {
        return;
    }
    dm_.ClntDtStNotificacao.close();
    dm_.ClntDtStInvestigacao.close();
    Close();
}

bool TFrmModelo::selectionGridVisible() const {
    return FramSelecionaPrincipal->isVisible() || FramSelInvestiga->isVisible();
}

} // namespace notification
