#include "data/QueryModule.h"
#include "notification/PageLayout.h"
#include "notification/TFrmModelo.h"
#include "ui/AccessibleNames.h"
#include "ui/Colors.h"
#include "ui/ControlTable.h"

namespace notification {

namespace {

using ui::Disabled;
using ui::Hidden;
using ui::KeepCase;
using ui::Kind;
using ui::NoTabStop;
using ui::ReadOnly;

constexpr int buttonWidth = 80;
constexpr int buttonHeight = 25;

// The notification page's edits in tab order.
const ui::EditDef<TFrmModelo> pageEdits[] = {
    {&TFrmModelo::DBEdtNumeroNotificacao, "DBEdtNumeroNotificacao", Kind::DBEdit, "nu_notificacao",
     7, 0},
    {&TFrmModelo::DBdtSemanaEpidemiologicaNotificacao, "DBdtSemanaEpidemiologicaNotificacao",
     Kind::DBEdit, "ds_semana_notificacao", 10, Disabled | NoTabStop},
    {&TFrmModelo::DBdtSemanaEpidemiologicaPrimeirosSintomas,
     "DBdtSemanaEpidemiologicaPrimeirosSintomas", Kind::DBEdit, "ds_semana_sintoma", 10,
     Disabled | NoTabStop},
    {&TFrmModelo::DBedtSuspeita, "DBedtSuspeita", Kind::DBEdit, "tp_suspeita", 1,
     Hidden | Disabled | ReadOnly},
    {&TFrmModelo::DBEdtDataNotificacao, "DBEdtDataNotificacao", Kind::DBEdit, "dt_notificacao", 10,
     0},
    {&TFrmModelo::EdtUFNotificacao, "EdtUFNotificacao", Kind::Edit, nullptr, 2, 0},
    {&TFrmModelo::EdtNomeMunicipioNotificacao, "EdtNomeMunicipioNotificacao", Kind::Edit, nullptr,
     0, 0},
    {&TFrmModelo::DBEdtCodMunicipioNotificacao, "DBEdtCodMunicipioNotificacao", Kind::DBEdit,
     "co_municipio_notificacao", 6, 0},
    {&TFrmModelo::EdtNomeUnidadeNotificacao, "EdtNomeUnidadeNotificacao", Kind::Edit, nullptr, 0,
     0},
    {&TFrmModelo::EdtCodCnes, "EdtCodCnes", Kind::Edit, nullptr, 7, 0},
    {&TFrmModelo::DBEdtDataSintomas, "DBEdtDataSintomas", Kind::DBEdit, "dt_diagnostico_sintoma",
     10, 0},
    {&TFrmModelo::EdtNomePaciente, "EdtNomePaciente", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::DBEdtDataNascimento, "DBEdtDataNascimento", Kind::DBEdit, "dt_nascimento", 10, 0},
    {&TFrmModelo::DBEdtNumeroIdade, "DBEdtNumeroIdade", Kind::DBEdit, nullptr, 0, NoTabStop},
    {&TFrmModelo::DBEdtDescricaoIdade, "DBEdtDescricaoIdade", Kind::DBEdit, nullptr, 0, NoTabStop},
    {&TFrmModelo::DBEdtSexo, "DBEdtSexo", Kind::DBEdit, "tp_sexo", 1, 0},
    {&TFrmModelo::DBEdtGestante, "DBEdtGestante", Kind::DBEdit, "tp_gestante", 1, 0},
    {&TFrmModelo::DBEdtRacaCor, "DBEdtRacaCor", Kind::DBEdit, "tp_raca_cor", 1, 0},
    {&TFrmModelo::DBEdtEscolaridade, "DBEdtEscolaridade", Kind::DBEdit, "tp_escolaridade", 2, 0},
    {&TFrmModelo::DBEdtNumeroCartaoSUS, "DBEdtNumeroCartaoSUS", Kind::DBEdit, "nu_cartao_sus", 15,
     0},
    {&TFrmModelo::EdtNomeMae, "EdtNomeMae", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::EdtUFResidencia, "EdtUFResidencia", Kind::Edit, nullptr, 2, 0},
    {&TFrmModelo::EdtNomeMunicipioResidencia, "EdtNomeMunicipioResidencia", Kind::Edit, nullptr, 60,
     0},
    {&TFrmModelo::DBEdtCodMunicipioResidencia, "DBEdtCodMunicipioResidencia", Kind::DBEdit,
     "co_municipio_residencia", 6, NoTabStop},
    {&TFrmModelo::DBEdtDistrito, "DBEdtDistrito", Kind::DBEdit, nullptr, 60, 0},
    {&TFrmModelo::DBEdtNomeBairro, "DBEdtNomeBairro", Kind::DBEdit, "no_bairro_residencia", 100, 0},
    {&TFrmModelo::DBEdtNomeLogradouro, "DBEdtNomeLogradouro", Kind::DBEdit,
     "no_logradouro_residencia", 100, 0},
    {&TFrmModelo::DBEdtCodLogradouro, "DBEdtCodLogradouro", Kind::DBEdit,
     "co_logradouro_residencia", 7, NoTabStop},
    {&TFrmModelo::EdtNumeroResidencia, "EdtNumeroResidencia", Kind::Edit, nullptr, 6, 0},
    {&TFrmModelo::EdtComplemento, "EdtComplemento", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::EdtGeocampo1, "EdtGeocampo1", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::EdtGeocampo2, "EdtGeocampo2", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::EdtReferencia, "EdtReferencia", Kind::Edit, nullptr, 70, 0},
    {&TFrmModelo::MskEdtCEP, "MskEdtCEP", Kind::MaskedEdit, nullptr, 10, KeepCase},
    {&TFrmModelo::EdtDDD, "EdtDDD", Kind::Edit, nullptr, 2, 0},
    {&TFrmModelo::EdtTelefone, "EdtTelefone", Kind::Edit, nullptr, 9, 0},
    {&TFrmModelo::DBEdtZona, "DBEdtZona", Kind::DBEdit, "tp_zona_residencia", 1, 0},
    {&TFrmModelo::EdtNomePais, "EdtNomePais", Kind::Edit, nullptr, 0, 0},
    {&TFrmModelo::DBEdtUFNotificacao, "DBEdtUFNotificacao", Kind::DBEdit, "co_uf_notificacao", 2,
     Hidden},
    {&TFrmModelo::Editus, "Editus", Kind::Edit, nullptr, 8, Hidden},
    {&TFrmModelo::DBEdtCodUnidadeNotificacao, "DBEdtCodUnidadeNotificacao", Kind::DBEdit,
     "co_unidade_notificacao", 8, Hidden},
    {&TFrmModelo::DBEdtNomePaciente, "DBEdtNomePaciente", Kind::DBEdit, "no_nome_paciente", 70,
     Hidden | KeepCase},
    {&TFrmModelo::DBEdtNomeMae, "DBEdtNomeMae", Kind::DBEdit, "no_nome_mae", 70, Hidden | KeepCase},
    {&TFrmModelo::DBEdtUFResidencia, "DBEdtUFResidencia", Kind::DBEdit, "co_uf_residencia", 2,
     Hidden},
    {&TFrmModelo::DBEdtCodDistritoResidencia, "DBEdtCodDistritoResidencia", Kind::DBEdit,
     "co_distrito_residencia", 9, Hidden},
    {&TFrmModelo::DBEdtCodBairro, "DBEdtCodBairro", Kind::DBEdit, "co_bairro_residencia", 8,
     Hidden},
    {&TFrmModelo::DBEdtNumeroResidencia, "DBEdtNumeroResidencia", Kind::DBEdit, "nu_residencia", 6,
     Hidden | KeepCase},
    {&TFrmModelo::DBEdtComplemento, "DBEdtComplemento", Kind::DBEdit, "ds_complemento_residencia",
     70, Hidden | KeepCase},
    {&TFrmModelo::DBEdtGeocampo1, "DBEdtGeocampo1", Kind::DBEdit, "co_geo_campo_1", 60,
     Hidden | Disabled},
    {&TFrmModelo::DBEdtGeocampo2, "DBEdtGeocampo2", Kind::DBEdit, "co_geo_campo_2", 60,
     Hidden | Disabled},
    {&TFrmModelo::DBEdtReferencia, "DBEdtReferencia", Kind::DBEdit, "ds_referencia_residencia", 70,
     Hidden | KeepCase},
    {&TFrmModelo::DBEdtDDD, "DBEdtDDD", Kind::DBEdit, "nu_ddd_residencia", 2, Hidden | KeepCase},
    {&TFrmModelo::DBEdtTelefone, "DBEdtTelefone", Kind::DBEdit, "nu_telefone_residencia", 9,
     Hidden | KeepCase},
    {&TFrmModelo::DBEdtCodPais, "DBEdtCodPais", Kind::DBEdit, "co_pais_residencia", 3, Hidden},
};

// The page's caption labels; their places are in PageLayout.h.
constexpr ui::LabelDef<TFrmModelo> pageLabels[] = {
    {&TFrmModelo::lblNomeAgravo, "lblNomeAgravo", ""},
    {&TFrmModelo::lblCodAgravo, "lblCodAgravo", ""},
    {&TFrmModelo::LblDataSintomas, "LblDataSintomas", "Data de Primeiros Sintomas"},
    {&TFrmModelo::LblSemanaEpiPrimeirosSintomas, "LblSemanaEpiPrimeirosSintomas",
     "Primeiros Sintomas"},
    {&TFrmModelo::LblSemanaEpidemiologica, "LblSemanaEpidemiologica", "Semana Epidemiológica"},
    {&TFrmModelo::LblSemanaEpiNotificacaoNotificacao, "LblSemanaEpiNotificacaoNotificacao",
     "Notificação"},
    {&TFrmModelo::LblUFNotificacao, "LblUFNotificacao", "UF"},
    {&TFrmModelo::LblMunicipioNotificacao, "LblMunicipioNotificacao", "Município de Notificação"},
    {&TFrmModelo::LblCodMunicipioNotificacao, "LblCodMunicipioNotificacao", "Código (IBGE)"},
    {&TFrmModelo::LblUnidadeNotificacao, "LblUnidadeNotificacao",
     "Unidade de Saúde (ou outra fonte notificadora)"},
    {&TFrmModelo::LblCodUnidadeNotificacao, "LblCodUnidadeNotificacao", "Código"},
    {&TFrmModelo::LblBairroResidencia, "LblBairroResidencia", "Bairro"},
    {&TFrmModelo::LblLogradouroResidencia, "LblLogradouroResidencia",
     "Logradouro (rua, avenida,...)"},
    {&TFrmModelo::LblGeocampo1, "LblGeocampo1", "Geocampo1"},
    {&TFrmModelo::LblGeocampo2, "LblGeocampo2", "Geocampo2"},
};

static_assert(common::everyRowPlaced(pageLabels, pageLayout, labelLayout));

} // namespace

void TFrmModelo::createControls() {
    setGeometry(QRect(0, 0, 795, 578));
    createTopRow();
    createPages();
    createNotificationPage();
    createPageLabels();
    createLookupButtons();
    createSelectionFrames();
    ui::applyCaptions(*this, pageCaptions);
    createAddresses();
}

void TFrmModelo::createTopRow() {
    const auto button = [this](const QString& name, const QString& caption, int index) {
        auto& created = add<ui::Control>(Kind::SpeedButton, name);
        created.setText(caption);
        created.setGeometry(index * buttonWidth, 0, buttonWidth, buttonHeight);
        return &created;
    };
    BtBtnSalvar = button("BtBtnSalvar", "&Salvar", 0);
    BtBtnExcluir = button("BtBtnExcluir", "&Excluir", 1);
    BtBtnCancelar = button("BtBtnCancelar", "&Cancelar", 2);
    BtBtnImprimir = button("BtBtnImprimir", "&Imprimir", 3);
    BtBtnSair = button("BtBtnSair", "Sai&r", 4);
    BtBtnImprimir->setEnabled(false);
    BtBtnSair->setHint("Fecha a tela de notificação/investigação");

    DBChckBxDuplicidade = &add<ui::CheckBox>("DBChckBxDuplicidade");
    DBChckBxDuplicidade->setText("Não listar como duplicidade");
    DBChckBxDuplicidade->setGeometry(0, 0, 0, 17);
    DBChckBxDuplicidade->setCheckValues("1", "0");
    DBChckBxDuplicidade->bind(&dm_.ClntDtStNotificacao, "tp_duplicidade");
    DBChckBxDuplicidade->setVisible(false);

    DBChckBxFluxoRetorno = &add<ui::CheckBox>("DBChckBxFluxoRetorno");
    DBChckBxFluxoRetorno->setText("Habilita para fluxo de retorno");
    DBChckBxFluxoRetorno->setGeometry(0, 0, 0, 17);
    DBChckBxFluxoRetorno->setCheckValues("1", "0");
    DBChckBxFluxoRetorno->bind(&dm_.ClntDtStNotificacao, "tp_fluxo_retorno");

    LblFluxoRetorno = &add<ui::Control>(Kind::Label, "LblFluxoRetorno");
    LblFluxoRetorno->setGeometry(680, 8, 100, ui::labelHeight);
    LblFluxoRetorno->setFont(ui::Font{true, ui::clRed});
}

void TFrmModelo::createPages() {
    PageControl1 = &add<ui::PageControl>("PageControl1");
    PageControl1->setGeometry(0, 0, 0, 500);
    PageControl1->setFont(ui::Font{true, ui::clMaroon});
    // Tab goes from the last field of a page to the first: the tabs are changed with the mouse,
    // and a stop on them would hold the focus where nothing shows it.
    PageControl1->setTabStop(false);
    TabSheet1 = &add<ui::TabSheet>("TabSheet1", *PageControl1);
    TabSheet1->setText("Notificação");
    TabSheet2 = &add<ui::TabSheet>("TabSheet2", *PageControl1);
    TabSheet2->setText("Investigação");

    const QRect sheet(4, 24, 777, 472);
    TabSheet1->setGeometry(sheet);
    TabSheet2->setGeometry(sheet);
    ScrollBox1 = &add<ui::Control>(Kind::ScrollBox, "ScrollBox1", TabSheet1);
    ScrollBox1->setGeometry(0, 0, sheet.width(), sheet.height());
    ScrollBox2 = &add<ui::Control>(Kind::ScrollBox, "ScrollBox2", TabSheet2);
    ScrollBox2->setGeometry(0, 0, sheet.width(), sheet.height());

    imgNotificacao = &add<ui::Control>(Kind::Image, "imgNotificacao", ScrollBox1);
    imgNotificacao->setGeometry(0, 0, 0, 585);
    ImgInvestigacao = &add<ui::Control>(Kind::Image, "ImgInvestigacao", ScrollBox2);
    ImgInvestigacao->setGeometry(0, 0, 756, 1500);
}

void TFrmModelo::createNotificationPage() {
    for (const auto& def : pageEdits) {
        ui::Edit& edit = ui::createEdit(*this, def, ScrollBox1, dm_.ClntDtStNotificacao);
        edit.setGeometry(0, 0, 60, fieldHeight);
        if (edit.isVisible()) {
            edit.setColor(ui::HighlightOther);
            edit.setFont(ui::Font{true, ui::clNavy});
        }
    }
    MskEdtCEP->setMask("99.999-999;0; ");
    DBEdtNumeroNotificacao->setColor(ui::clWhite);

    ShapeBairro = &add<ui::Control>(Kind::Shape, "ShapeBairro", ScrollBox1);
    ShapeBairro->setGeometry(51, 454, 163, 24);
    ShapeLogradouro = &add<ui::Control>(Kind::Shape, "ShapeLogradouro", ScrollBox1);
    ShapeLogradouro->setGeometry(249, 454, 375, 24);
    for (ui::Control* shape : {ShapeBairro, ShapeLogradouro}) {
        shape->setColor(ui::clRed);
        shape->setVisible(false);
    }
}

void TFrmModelo::createPageLabels() {
    ui::createLabels(*this, ScrollBox1, pageLabels, findPlace);
}

void TFrmModelo::createLookupButtons() {
    const auto hidden = [this](const QString& name, ui::Control* parent) {
        auto& button = add<ui::Control>(Kind::SpeedButton, name, parent);
        button.setVisible(false);
        return &button;
    };
    SpdBtnConsultaUF = hidden("SpdBtnConsultaUF", ScrollBox1);
    SpdBtnConsultaMunicipio = hidden("SpdBtnConsultaMunicipio", ScrollBox1);
    SpdBtnConsultaUnidade = hidden("SpdBtnConsultaUnidade", ScrollBox1);
    SpdBtnConsultaDistrito = hidden("SpdBtnConsultaDistrito", ScrollBox1);
    SpdBtnConsultaBairro = hidden("SpdBtnConsultaBairro", ScrollBox1);
    SpdBtnConsultaLogradouro = hidden("SpdBtnConsultaLogradouro", ScrollBox1);
    SpdBtnConsultaPais = hidden("SpdBtnConsultaPais", ScrollBox1);
    SpdBtnGeocampo1 = hidden("SpdBtnGeocampo1", ScrollBox1);
    SpdBtnGeocampo2 = hidden("SpdBtnGeocampo2", ScrollBox1);
    SpdBtnConsultaUFInvestigacao = hidden("SpdBtnConsultaUFInvestigacao", ScrollBox2);
    SpdBtnConsultaMunicipioInvestigacao = hidden("SpdBtnConsultaMunicipioInvestigacao", ScrollBox2);
    SpdBtnConsultaDistritoInvestigacao = hidden("SpdBtnConsultaDistritoInvestigacao", ScrollBox2);
    SpdBtnConsultaBairroInvestigacao = hidden("SpdBtnConsultaBairroInvestigacao", ScrollBox2);
    SpdBtnConsultaPaisInvestigacao = hidden("SpdBtnConsultaPaisInvestigacao", ScrollBox2);
}

void TFrmModelo::createSelectionFrames() {
    FramSelecionaPrincipal = &add<ui::TFramSeleciona>("FramSelecionaPrincipal");
    FramSelecionaPrincipal->setLeft(119);
    FramSelecionaPrincipal->setTop(295);
    FramSelecionaPrincipal->DBGrdSeleciona.addColumn(
        ui::GridColumn{QString(), QString(), 64, false});
    FramSelInvestiga = &add<ui::TFramSeleciona>("FramSelInvestiga");
    FramSelInvestiga->setLeft(103);
    FramSelInvestiga->setTop(276);

    PopupMenu1 = &add<ui::PopupMenu>("PopupMenu1");
    Economico1 = &add<ui::MenuItem>("Economico1", *PopupMenu1);
    Economico1->setText("Econômico");
    Normal1 = &add<ui::MenuItem>("Normal1", *PopupMenu1);
    Normal1->setText("Normal");
}

} // namespace notification
