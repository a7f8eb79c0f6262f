#include "conclusion/InvestigationLayout.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "ui/AccessibleNames.h"
#include "ui/Colors.h"
#include "ui/ControlTable.h"

namespace conclusion {

namespace {

using ui::Hidden;
using ui::Kind;
using ui::NoTabStop;

// The page's edits in tab order; their places are in InvestigationLayout.h.
constexpr ui::EditDef<TFrmConclusao> investigationEdits[] = {
    {&TFrmConclusao::DBdtDataInvestigacao, "DBdtDataInvestigacao", Kind::DBEdit, "dt_investigacao",
     10, 0},
    {&TFrmConclusao::DBdtClassificacaoFinal, "DBdtClassificacaoFinal", Kind::DBEdit,
     "tp_classificacao_final", 1, 0},
    {&TFrmConclusao::DBdtCriterioConfirmacao, "DBdtCriterioConfirmacao", Kind::DBEdit,
     "tp_criterio_confirmacao", 1, 0},
    {&TFrmConclusao::DBdtCasoAutoctone, "DBdtCasoAutoctone", Kind::DBEdit,
     "tp_autoctone_residencia", 1, 0},
    {&TFrmConclusao::EdtNomeUFInfeccao, "EdtNomeUFInfeccao", Kind::Edit, nullptr, 2, 0},
    {&TFrmConclusao::DBdtCodUFInfeccao, "DBdtCodUFInfeccao", Kind::DBEdit, "co_uf_infeccao", 2,
     Hidden},
    {&TFrmConclusao::EdtNomePaisInfeccao, "EdtNomePaisInfeccao", Kind::Edit, nullptr, 60, 0},
    {&TFrmConclusao::DBdtCodPaisInfeccao, "DBdtCodPaisInfeccao", Kind::DBEdit, "co_pais_infeccao",
     3, Hidden | NoTabStop},
    {&TFrmConclusao::EdtNomeMunicipioInfeccao, "EdtNomeMunicipioInfeccao", Kind::Edit, nullptr, 60,
     0},
    {&TFrmConclusao::DBdtCodMunicipioInfeccao, "DBdtCodMunicipioInfeccao", Kind::DBEdit,
     "co_municipio_infeccao", 6, NoTabStop},
    {&TFrmConclusao::DBdtNomeDistritoInfeccao, "DBdtNomeDistritoInfeccao", Kind::Edit, nullptr, 60,
     0},
    {&TFrmConclusao::DBdtCodDistritoInfeccao, "DBdtCodDistritoInfeccao", Kind::DBEdit,
     "co_distrito_infeccao", 9, Hidden | NoTabStop},
    {&TFrmConclusao::DBdtNomeBairroInfeccao, "DBdtNomeBairroInfeccao", Kind::DBEdit,
     "no_bairro_infeccao", 100, 0},
    {&TFrmConclusao::DBdtCodBairroInfeccao, "DBdtCodBairroInfeccao", Kind::DBEdit,
     "co_bairro_infeccao", 8, Hidden | NoTabStop},
    {&TFrmConclusao::DBdtDoencaTrabalho, "DBdtDoencaTrabalho", Kind::DBEdit, "st_doenca_trabalho",
     1, 0},
    {&TFrmConclusao::DBdtEvolucaoCaso, "DBdtEvolucaoCaso", Kind::DBEdit, "tp_evolucao_caso", 1, 0},
    {&TFrmConclusao::DBdtDataObito, "DBdtDataObito", Kind::DBEdit, "dt_obito", 10, 0},
    {&TFrmConclusao::DBdtDataEncerramento, "DBdtDataEncerramento", Kind::DBEdit, "dt_encerramento",
     10, 0},
    {&TFrmConclusao::DBMemo1, "DBMemo1", Kind::Memo, "ds_observacao", 255, 0},
};

static_assert(common::everyRowPlaced(investigationEdits, investigationLayout));

// The red captions over the place of infection.
constexpr ui::LabelDef<TFrmConclusao> investigationLabels[] = {
    {&TFrmConclusao::LblUFInfeccao, "LblUFInfeccao", "UF"},
    {&TFrmConclusao::LblPaisInfeccao, "LblPaisInfeccao", "País"},
    {&TFrmConclusao::LblDistritoInfeccao, "LblDistritoInfeccao", "Distrito"},
    {&TFrmConclusao::LblBairroInfeccao, "LblBairroInfeccao", "Bairro"},
    {&TFrmConclusao::LblMunicipioInfeccao, "LblMunicipioInfeccao", "Município"},
    {&TFrmConclusao::LblCodMunicipioInfeccao, "LblCodMunicipioInfeccao", "Código (IBGE)"},
};

static_assert(common::everyRowPlaced(investigationLabels, investigationLayout));

} // namespace

TFrmConclusao::TFrmConclusao(data::TDMConsulta& dm, common::MessageBoxes& boxes,
                             common::LaunchContext& launch, QStringList launchArguments)
    : TFrmModelo(dm, boxes, launch, std::move(launchArguments)) {
    setCaption(QStringLiteral("Notificação/Conclusão"));
    placeWindow();
    createInvestigationPage();
    createInvestigationLabels();
    ui::applyCaptions(*this, investigationCaptions);
    createInfectionAddress();
    Timer1 = &add<ui::Timer>(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    Timer1->setEnabled(false);
    wireInvestigationPage();
    wirePrintMenu();
    wireConclusionActions();
    wireCaption();
}

TFrmConclusao::~TFrmConclusao() = default;

void TFrmConclusao::placeWindow() {
    QRect window = geometry();
    window.moveTop(117);
    window.setWidth(799);
    setGeometry(window);
    QRect pages = PageControl1->geometry();
    pages.moveTop(36);
    pages.setHeight(502);
    PageControl1->setGeometry(pages);
    FramSelInvestiga->setLeft(128);
    FramSelInvestiga->setTop(313);
    FramSelecionaPrincipal->setTop(360);
}

void TFrmConclusao::createInvestigationPage() {
    ImgInvestigacao->setGeometry(investigationPictureLeft, investigationPictureTop,
                                 investigationPictureWidth, investigationPictureHeight);
    for (std::size_t i = 0; i < std::size(investigationEdits); ++i) {
        const ui::EditDef<TFrmConclusao>& def = investigationEdits[i];
        ui::Edit& edit = ui::createEdit(*this, def, ScrollBox2, dm_.ClntDtStNotificacao);
        ui::placeControl(edit, *findInvestigationPlace(def.name));
        edit.setTabOrder(static_cast<int>(i));
        edit.setFont(ui::Font{true, ui::clNavy});
        edit.setColor(edit.isVisible() ? ui::HighlightOther : ui::clRed);
    }

    ShpBairroInfeccao =
        &add<ui::Control>(Kind::Shape, QStringLiteral("ShpBairroInfeccao"), ScrollBox2);
    ui::placeControl(*ShpBairroInfeccao, *findInvestigationPlace("ShpBairroInfeccao"));
    ShpBairroInfeccao->setColor(ui::clRed);
    ShpBairroInfeccao->setVisible(false);
}

void TFrmConclusao::createInvestigationLabels() {
    ui::createLabels(*this, ScrollBox2, investigationLabels, findInvestigationPlace);
    for (const auto& def : investigationLabels) {
        ui::Control& label = *(this->*def.member);
        label.setFont(ui::Font{true, ui::clRed});
        label.setColor(ui::clWhite);
    }
}

void TFrmConclusao::wireInvestigationPage() {
    Timer1->onTimer = [this] { Timer1Timer(); };
    PageControl1->onChange = [this] { PageControl1Change(); };

    for (ui::Edit* field :
         {DBdtDataInvestigacao, DBdtClassificacaoFinal, DBdtCriterioConfirmacao, DBdtCasoAutoctone,
          EdtNomeUFInfeccao, EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao,
          DBdtCodMunicipioInfeccao, DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao,
          DBdtDoencaTrabalho, DBdtEvolucaoCaso, DBdtDataObito, DBdtDataEncerramento, DBMemo1}) {
        field->onEnter = [this, field] { EdtNomeUFInfeccaoEnter(field); };
    }
    for (ui::Edit* date : {DBdtDataInvestigacao, DBdtDataObito, DBdtDataEncerramento}) {
        date->onExit = [this, date] { DBdtDataInvestigacaoExit(date); };
        date->onKeyUp = [this, date](QChar) { DBdtDataInvestigacaoKeyUp(date); };
    }
    DBdtClassificacaoFinal->onExit = [this] { DBdtClassificacaoFinalExit(); };
    DBdtCriterioConfirmacao->onExit = [this] { DBdtCriterioConfirmacaoExit(); };
    DBdtCasoAutoctone->onExit = [this] { DBdtCasoAutoctoneExit(); };
    DBdtDoencaTrabalho->onExit = [this] { DBdtDoencaTrabalhoExit(); };
    DBdtEvolucaoCaso->onExit = [this] { DBdtEvolucaoCasoExit(); };

    // The hidden code boxes carry the handlers of the residence's code boxes; only code moves
    // the focus into them.
    for (ui::Edit* code : {DBdtCodPaisInfeccao, DBdtCodDistritoInfeccao, DBdtCodBairroInfeccao}) {
        code->onEnter = [this] { DBEdtDistritoEnter(); };
    }
    DBdtCodPaisInfeccao->onExit = [this] { DBEdtCodPaisExit(DBdtCodPaisInfeccao); };
    DBdtCodPaisInfeccao->onKeyPress = [this](QChar& key) { DBEdtCodPaisKeyPress(key); };
    DBdtCodDistritoInfeccao->onExit = [this] { DBEdtCodDistritoResidenciaExit(); };
    DBdtCodDistritoInfeccao->onKeyPress = [this](QChar& key) {
        DBEdtCodDistritoResidenciaKeyPress(key);
    };
    DBdtCodBairroInfeccao->onExit = [this] { DBEdtCodBairroExit(); };
    DBdtCodBairroInfeccao->onKeyPress = [this](QChar& key) { DBEdtCodBairroKeyPress(key); };
}

// The rules of the record before may have closed fields (a discarded case, a place abroad, an
// evolution without death); the next record starts with the page as it was created.
void TFrmConclusao::beginRecord(bool loading) {
    TFrmModelo::beginRecord(loading);
    static_cast<ConclusionRecordState&>(*this) = ConclusionRecordState{};
    for (const auto& def : investigationEdits) {
        (this->*def.member)->setEnabled(true);
    }
    ShpBairroInfeccao->setVisible(false);
    LblBairroInfeccao->setVisible(true);
}

void TFrmConclusao::EdtNomeUFInfeccaoEnter(ui::Control* Sender) {
    DBEdtDistrito1Enter(Sender);
}

} // namespace conclusion
