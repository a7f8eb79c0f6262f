#include "FormTestSupport.h"
#include "ui/Colors.h"

namespace {

using namespace notificationtest;
using ui::Kind;

struct EditCase {
    QString name;
    Kind kind;
    QString column; // empty: unbound
    int maxLength;
    bool tabStop;
    bool visible;
};

// The notification page's edits in tab order (38 and on are never shown).
const EditCase pageEdits[] = {
    {"DBEdtNumeroNotificacao", Kind::DBEdit, "nu_notificacao", 7, true, true},
    {"DBdtSemanaEpidemiologicaNotificacao", Kind::DBEdit, "ds_semana_notificacao", 10, false, true},
    {"DBdtSemanaEpidemiologicaPrimeirosSintomas", Kind::DBEdit, "ds_semana_sintoma", 10, false,
     true},
    {"DBedtSuspeita", Kind::DBEdit, "tp_suspeita", 1, true, false},
    {"DBEdtDataNotificacao", Kind::DBEdit, "dt_notificacao", 10, true, true},
    {"EdtUFNotificacao", Kind::Edit, "", 2, true, true},
    {"EdtNomeMunicipioNotificacao", Kind::Edit, "", 0, true, true},
    {"DBEdtCodMunicipioNotificacao", Kind::DBEdit, "co_municipio_notificacao", 6, true, true},
    {"EdtNomeUnidadeNotificacao", Kind::Edit, "", 0, true, true},
    {"EdtCodCnes", Kind::Edit, "", 7, true, true},
    {"DBEdtDataSintomas", Kind::DBEdit, "dt_diagnostico_sintoma", 10, true, true},
    {"EdtNomePaciente", Kind::Edit, "", 70, true, true},
    {"DBEdtDataNascimento", Kind::DBEdit, "dt_nascimento", 10, true, true},
    {"DBEdtNumeroIdade", Kind::DBEdit, "", 3, false, true},
    {"DBEdtDescricaoIdade", Kind::DBEdit, "", 1, false, true},
    {"DBEdtSexo", Kind::DBEdit, "tp_sexo", 1, true, true},
    {"DBEdtGestante", Kind::DBEdit, "tp_gestante", 1, true, true},
    {"DBEdtRacaCor", Kind::DBEdit, "tp_raca_cor", 1, true, true},
    {"DBEdtEscolaridade", Kind::DBEdit, "tp_escolaridade", 2, true, true},
    {"DBEdtNumeroCartaoSUS", Kind::DBEdit, "nu_cartao_sus", 15, true, true},
    {"EdtNomeMae", Kind::Edit, "", 70, true, true},
    {"EdtUFResidencia", Kind::Edit, "", 2, true, true},
    {"EdtNomeMunicipioResidencia", Kind::Edit, "", 60, true, true},
    {"DBEdtCodMunicipioResidencia", Kind::DBEdit, "co_municipio_residencia", 6, false, true},
    {"DBEdtDistrito", Kind::DBEdit, "", 60, true, true},
    {"DBEdtNomeBairro", Kind::DBEdit, "no_bairro_residencia", 100, true, true},
    {"DBEdtNomeLogradouro", Kind::DBEdit, "no_logradouro_residencia", 100, true, true},
    {"DBEdtCodLogradouro", Kind::DBEdit, "co_logradouro_residencia", 7, false, true},
    {"EdtNumeroResidencia", Kind::Edit, "", 6, true, true},
    {"EdtComplemento", Kind::Edit, "", 70, true, true},
    {"EdtGeocampo1", Kind::Edit, "", 70, true, true},
    {"EdtGeocampo2", Kind::Edit, "", 70, true, true},
    {"EdtReferencia", Kind::Edit, "", 70, true, true},
    {"MskEdtCEP", Kind::MaskedEdit, "", 10, true, true},
    {"EdtDDD", Kind::Edit, "", 2, true, true},
    {"EdtTelefone", Kind::Edit, "", 9, true, true},
    {"DBEdtZona", Kind::DBEdit, "tp_zona_residencia", 1, true, true},
    {"EdtNomePais", Kind::Edit, "", 0, true, true},
    {"DBEdtUFNotificacao", Kind::DBEdit, "co_uf_notificacao", 2, true, false},
    {"Editus", Kind::Edit, "", 8, true, false},
    {"DBEdtCodUnidadeNotificacao", Kind::DBEdit, "co_unidade_notificacao", 8, true, false},
    {"DBEdtNomePaciente", Kind::DBEdit, "no_nome_paciente", 70, true, false},
    {"DBEdtNomeMae", Kind::DBEdit, "no_nome_mae", 70, true, false},
    {"DBEdtUFResidencia", Kind::DBEdit, "co_uf_residencia", 2, true, false},
    {"DBEdtCodDistritoResidencia", Kind::DBEdit, "co_distrito_residencia", 9, true, false},
    {"DBEdtCodBairro", Kind::DBEdit, "co_bairro_residencia", 8, true, false},
    {"DBEdtNumeroResidencia", Kind::DBEdit, "nu_residencia", 6, true, false},
    {"DBEdtComplemento", Kind::DBEdit, "ds_complemento_residencia", 70, true, false},
    {"DBEdtGeocampo1", Kind::DBEdit, "co_geo_campo_1", 60, true, false},
    {"DBEdtGeocampo2", Kind::DBEdit, "co_geo_campo_2", 60, true, false},
    {"DBEdtReferencia", Kind::DBEdit, "ds_referencia_residencia", 70, true, false},
    {"DBEdtDDD", Kind::DBEdit, "nu_ddd_residencia", 2, true, false},
    {"DBEdtTelefone", Kind::DBEdit, "nu_telefone_residencia", 9, true, false},
    {"DBEdtCodPais", Kind::DBEdit, "co_pais_residencia", 3, true, false},
};

// Scrambled personal texts must reach the column exactly as scrambled, and the CEP holds digits.
const QStringList keepCase = {
    "MskEdtCEP",        "DBEdtNomePaciente", "DBEdtNomeMae", "DBEdtNumeroResidencia",
    "DBEdtComplemento", "DBEdtReferencia",   "DBEdtDDD",     "DBEdtTelefone"};

using NotificationControls = FormTest;

TEST_F(NotificationControls, TheNotificationPageHoldsItsEditsInTabOrderWithTheirBindings) {
    TFrmModelo& f = launch({appendA90});
    int tabOrder = 0;
    for (const EditCase& c : pageEdits) {
        SCOPED_TRACE(c.name.toStdString());
        auto& edit = f.find<ui::Edit>(c.name);
        EXPECT_EQ(edit.kind(), c.kind);
        EXPECT_EQ(edit.parentControl(), f.ScrollBox1);
        EXPECT_EQ(edit.tabOrder(), tabOrder++);
        EXPECT_EQ(edit.boundColumn(), c.column);
        EXPECT_EQ(edit.isBound(), !c.column.isEmpty());
        if (edit.isBound()) {
            EXPECT_EQ(edit.boundBuffer(), &dm->ClntDtStNotificacao);
        }
        EXPECT_EQ(edit.maxLength(), c.maxLength);
        EXPECT_EQ(edit.isTabStop(), c.tabStop);
        EXPECT_EQ(edit.isVisible(), c.visible);
        EXPECT_EQ(edit.charCase(),
                  keepCase.contains(c.name) ? ui::CharCase::Normal : ui::CharCase::Upper);
    }
    EXPECT_EQ(f.MskEdtCEP->mask(), "99.999-999;0; ");
    EXPECT_TRUE(f.DBedtSuspeita->isReadOnly());
    for (ui::Edit* disabled :
         {f.DBdtSemanaEpidemiologicaNotificacao, f.DBdtSemanaEpidemiologicaPrimeirosSintomas,
          f.DBedtSuspeita, f.DBEdtGeocampo1, f.DBEdtGeocampo2}) {
        EXPECT_FALSE(disabled->isEnabled()) << disabled->name().toStdString();
    }
}

TEST_F(NotificationControls, VisibleEditsLieApartOnTheBackgroundPicture) {
    TFrmModelo& f = launch({appendA90});
    const QRect picture(QPoint(0, 0), QSize(756, 585));
    EXPECT_EQ(f.imgNotificacao->geometry(), picture);
    QList<ui::Control*> placed;
    for (ui::Control* c : f.ScrollBox1->childControls()) {
        if (ui::isTextEdit(c->kind()) && c->isVisible()) {
            EXPECT_TRUE(picture.contains(c->geometry())) << c->name().toStdString();
            for (ui::Control* other : std::as_const(placed)) {
                EXPECT_FALSE(c->geometry().intersects(other->geometry()))
                    << c->name().toStdString() << " overlaps " << other->name().toStdString();
            }
            placed.append(c);
        }
    }
    EXPECT_EQ(placed.size(), 37);
}

TEST_F(NotificationControls, TheWindowHasItsTopRowPagesFramesAndMenu) {
    TFrmModelo& f = launch({appendA90});
    EXPECT_EQ(f.geometry().size(), QSize(795, 578));

    const std::pair<ui::Control*, QString> buttons[] = {{f.BtBtnSalvar, "&Salvar"},
                                                        {f.BtBtnExcluir, "&Excluir"},
                                                        {f.BtBtnCancelar, "&Cancelar"},
                                                        {f.BtBtnImprimir, "&Imprimir"},
                                                        {f.BtBtnSair, "Sai&r"}};
    int left = 0;
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->kind(), Kind::SpeedButton);
        EXPECT_EQ(button->text(), caption);
        EXPECT_EQ(button->geometry(), QRect(left, 0, 80, 25));
        left += 80;
    }
    EXPECT_EQ(f.BtBtnSair->hint(), "Fecha a tela de notificação/investigação");

    EXPECT_EQ(f.DBChckBxDuplicidade->text(), "Não listar como duplicidade");
    EXPECT_EQ(f.DBChckBxDuplicidade->boundColumn(), "tp_duplicidade");
    EXPECT_EQ(f.DBChckBxDuplicidade->checkedValue(), "1");
    EXPECT_EQ(f.DBChckBxDuplicidade->uncheckedValue(), "0");
    EXPECT_FALSE(f.DBChckBxDuplicidade->isVisible());
    EXPECT_EQ(f.DBChckBxFluxoRetorno->text(), "Habilita para fluxo de retorno");
    EXPECT_EQ(f.DBChckBxFluxoRetorno->boundColumn(), "tp_fluxo_retorno");
    EXPECT_EQ(f.DBChckBxFluxoRetorno->checkedValue(), "1");
    EXPECT_EQ(f.DBChckBxFluxoRetorno->geometry().topLeft(), QPoint(488, 22));

    EXPECT_EQ(f.PageControl1->pages(), QList<ui::TabSheet*>({f.TabSheet1, f.TabSheet2}));
    EXPECT_EQ(f.TabSheet1->text(), "Notificação");
    EXPECT_EQ(f.TabSheet2->text(), "Investigação");
    EXPECT_EQ(f.ScrollBox2->parentControl(), f.TabSheet2);
    EXPECT_EQ(f.ImgInvestigacao->geometry().size(), QSize(756, 1500));

    EXPECT_FALSE(f.FramSelecionaPrincipal->isVisible());
    EXPECT_EQ(f.FramSelecionaPrincipal->DBGrdSeleciona.columns().size(), 3);
    EXPECT_FALSE(f.FramSelecionaPrincipal->DBGrdSeleciona.columns().at(2).visible);
    EXPECT_FALSE(f.FramSelInvestiga->isVisible());
    EXPECT_EQ(f.FramSelInvestiga->geometry().topLeft(), QPoint(103, 276));
    EXPECT_EQ(f.FramSelInvestiga->DBGrdSeleciona.buffer(), &dm->ClntDtStSeleciona);

    EXPECT_EQ(f.PopupMenu1->items(), QList<ui::MenuItem*>({f.Economico1, f.Normal1}));
    EXPECT_EQ(f.Economico1->text(), "Econômico");
    EXPECT_EQ(f.Normal1->text(), "Normal");
    EXPECT_FALSE(f.ShapeBairro->isVisible());
    EXPECT_FALSE(f.ShapeLogradouro->isVisible());
    for (const char* lookup :
         {"SpdBtnConsultaUF", "SpdBtnConsultaMunicipio", "SpdBtnConsultaUnidade",
          "SpdBtnConsultaPais", "SpdBtnConsultaMunicipioInvestigacao"}) {
        EXPECT_FALSE(f.control(lookup).isVisible()) << lookup;
    }
}

TEST_F(NotificationControls, CreationReadsTheSystemCodeOnlyWhileItIsEmpty) {
    FormProbe::ChaveEmSurto() = true;
    TFrmModelo f(*dm, boxes, context, {});
    EXPECT_EQ(context.CodigoSistema, "3");
    EXPECT_FALSE(FormProbe::ChaveEmSurto());
    EXPECT_FALSE(f.DBChckBxFluxoRetorno->isEnabled());
    EXPECT_TRUE(f.isHighlighterInstalled());
    EXPECT_FALSE(dm->ClntDtStConsulta.isActive());

    db.exec("update dbzudo.tb_sistema set sg_sistema = 'OUTRO' where sg_sistema = 'KORVA_NET'");
    db.exec("update dbzudo.tb_sistema set sg_sistema = 'KORVA_NET' where sg_sistema = 'ZUDO'");
    TFrmModelo again(*dm, boxes, context, {});
    EXPECT_EQ(context.CodigoSistema, "3");
    common::LaunchContext fresh;
    TFrmModelo rereading(*dm, boxes, fresh, {});
    EXPECT_EQ(fresh.CodigoSistema, "1");
}

TEST_F(NotificationControls, NoSingleSystemRowLeavesTheSystemCodeEmpty) {
    struct Case {
        const char* what;
        QString sql;
    };
    const Case cases[] = {
        {"none", "update dbzudo.tb_sistema set sg_sistema = 'OUTRO' where co_seq_sistema = 3"},
        {"two", "update dbzudo.tb_sistema set sg_sistema = 'KORVA_NET_2' where co_seq_sistema = 1"},
        {"a failing query", "drop table dbzudo.tb_sistema cascade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TestDatabase fresh;
        fresh.exec(c.sql);
        auto connection =
            data::Connection::open({testsupport::TestDatabase::host(), fresh.name(), "postgres",
                                    std::nullopt, testsupport::TestDatabase::port()});
        data::TDMConsulta module(*connection, boxes, tables);
        common::LaunchContext launchContext;
        TFrmModelo f(module, boxes, launchContext, {});
        EXPECT_EQ(launchContext.CodigoSistema, "");
        EXPECT_TRUE(boxes.shown().isEmpty());
    }
}

} // namespace
