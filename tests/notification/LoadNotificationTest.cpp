#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

class LoadNotification : public PlaceTest {
protected:
    // A notification living in Asa Sul, Brasília, with every personal text scrambled, notified
    // by the Taguatinga hospital, whose district differs from the residence's.
    void storeFullRecord() {
        const QStringList columns = {"co_unidade_notificacao",
                                     "dt_diagnostico_sintoma",
                                     "no_nome_paciente",
                                     "no_nome_mae",
                                     "co_uf_residencia",
                                     "co_municipio_residencia",
                                     "co_distrito_residencia",
                                     "co_bairro_residencia",
                                     "no_bairro_residencia",
                                     "co_logradouro_residencia",
                                     "no_logradouro_residencia",
                                     "nu_residencia",
                                     "ds_complemento_residencia",
                                     "co_geo_campo_1",
                                     "co_geo_campo_2",
                                     "ds_referencia_residencia",
                                     "nu_cep_residencia",
                                     "nu_ddd_residencia",
                                     "nu_telefone_residencia",
                                     "tp_zona_residencia",
                                     "co_pais_residencia",
                                     "tp_duplicidade",
                                     "tp_fluxo_retorno",
                                     "tp_sistema"};
        const auto scrambled = [](const QString& text) {
            return literal(common::Criptografa(text));
        };
        const QStringList values = {"'10003'",
                                    "'2009-02-25'",
                                    scrambled("JOSÉ D'ÁVILA"),
                                    scrambled("MARIA DA SILVA"),
                                    "'53'",
                                    "'530010'",
                                    "'530010001'",
                                    "'1001'",
                                    "'ASA SUL'",
                                    "'1101'",
                                    "'AVENIDA W3 SUL'",
                                    scrambled("12"),
                                    scrambled("APTO 101"),
                                    "'1201'",
                                    "'1301'",
                                    scrambled("PERTO DA ESCOLA"),
                                    "'70355000'",
                                    scrambled("61"),
                                    scrambled("33334444"),
                                    "'1'",
                                    "'1'",
                                    "'2'",
                                    "'0'",
                                    "'2'"};
        store(columns.join(", "), values.join(", "));
    }

    // Loads the stored key as the key check does after a yes.
    void load() {
        f->DBEdtDataNotificacao->setText("05/03/2009");
        f->Carrega_Notificacao();
    }
};

TEST_F(LoadNotification, FillsEveryFieldFromTheStoredRecord) {
    storeFullRecord();
    load();
    EXPECT_TRUE(boxes.shown().isEmpty());
    const data::RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.state(), data::RecordBuffer::State::Edit);
    EXPECT_EQ(record().NumeroChave, "0000123");
    EXPECT_EQ(record().DataChave, "05/03/2009");
    EXPECT_EQ(record().MunicipioChave, "530010");
    EXPECT_EQ(record().TipoSistema, "2");
    EXPECT_TRUE(record().CarregandoRegistro);
    EXPECT_TRUE(FormProbe::FichaAberta());

    const std::pair<ui::Edit*, QString> shown[] = {
        {f->DBEdtNumeroNotificacao, "0000123"},
        {f->DBEdtDataNotificacao, "05/03/2009"},
        {f->EdtUFNotificacao, "DF"},
        {f->DBEdtUFNotificacao, "53"},
        {f->EdtNomeMunicipioNotificacao, "BRASILIA"},
        {f->DBEdtCodMunicipioNotificacao, "530010"},
        {f->EdtNomeUnidadeNotificacao, "HOSPITAL REGIONAL DE TAGUATINGA"},
        {f->DBEdtCodUnidadeNotificacao, "10003"},
        {f->Editus, "10003"},
        {f->EdtCodCnes, "0010502"},
        {f->EdtNomePaciente, "JOSÉ D'ÁVILA"},
        {f->DBEdtDescricaoIdade, "4"},
        {f->DBEdtNumeroIdade, "030"},
        {f->DBEdtSexo, "M"},
        {f->EdtNomeMae, "MARIA DA SILVA"},
        {f->EdtUFResidencia, "DF"},
        {f->EdtNomeMunicipioResidencia, "BRASILIA"},
        {f->DBEdtDistrito, "PLANO PILOTO"},
        {f->DBEdtNomeBairro, "ASA SUL"},
        {f->DBEdtNomeLogradouro, "AVENIDA W3 SUL"},
        {f->EdtNumeroResidencia, "12"},
        {f->EdtComplemento, "APTO 101"},
        {f->EdtGeocampo1, "QD SQS 308"},
        {f->DBEdtGeocampo1, "1201"},
        {f->EdtGeocampo2, "BL A"},
        {f->DBEdtGeocampo2, "1301"},
        {f->EdtReferencia, "PERTO DA ESCOLA"},
        {f->MskEdtCEP, "70355000"},
        {f->EdtDDD, "61"},
        {f->EdtTelefone, "33334444"},
        {f->EdtNomePais, "BRASIL"},
        {f->DBEdtCodPais, "1"},
        {f->DBdtSemanaEpidemiologicaNotificacao, "200909"},
        {f->DBdtSemanaEpidemiologicaPrimeirosSintomas, "200908"},
    };
    for (const auto& [edit, text] : shown) {
        EXPECT_EQ(edit->text(), text) << edit->name().toStdString();
    }
    // The weeks follow the stored dates into the record.
    EXPECT_EQ(n.text("ds_semana_notificacao"), "200909");
    EXPECT_EQ(n.text("co_unidade_notificacao"), "10003");

    for (ui::Edit* c : {f->DBEdtNumeroNotificacao, f->DBEdtDataNotificacao, f->EdtUFNotificacao,
                        f->EdtNomeMunicipioNotificacao, f->DBEdtCodMunicipioNotificacao,
                        f->EdtNomeUnidadeNotificacao, f->DBEdtCodUnidadeNotificacao, f->EdtCodCnes,
                        f->Editus, f->EdtNomePais}) {
        EXPECT_FALSE(c->isEnabled()) << c->name().toStdString();
    }
    EXPECT_TRUE(f->DBEdtNumeroIdade->isEnabled());
    EXPECT_TRUE(f->BtBtnExcluir->isEnabled());
    EXPECT_TRUE(f->BtBtnImprimir->isEnabled());
    EXPECT_EQ(f->PageControl1->activePage(), f->TabSheet1);
    EXPECT_EQ(f->focused(), f->EdtNomePaciente);

    // A duplicate that is not counted, asking nothing while it loads.
    EXPECT_TRUE(f->DBChckBxDuplicidade->isVisible());
    EXPECT_FALSE(f->DBChckBxDuplicidade->isEnabled());
    EXPECT_TRUE(f->DBChckBxDuplicidade->isChecked());
    EXPECT_EQ(f->DBChckBxDuplicidade->text(), "Registro duplicado - Não contar");

    EXPECT_EQ(f->LblFluxoRetorno->text(), "Distrito");
    EXPECT_TRUE(f->DBChckBxFluxoRetorno->isEnabled());
}

TEST_F(LoadNotification, RunsTheLoadAndOneLookupPerStoredPlaceOnly) {
    storeFullRecord();
    f->DBEdtDataNotificacao->setText("05/03/2009");
    const auto statements = statementsOf([&] { f->Carrega_Notificacao(); });
    const QStringList tables = {"dbkorva.tb_notificacao",
                                "dbgeral.tb_uf",
                                "dbgeral.tb_municipio",
                                "dblocalidade.tb_estabelecimento_saude",
                                "dblocalidade.tb_distrito_vkr",
                                "dbgeral.tb_pais",
                                "dblocalidade.tb_localidade",
                                "dblocalidade.tb_localidade",
                                "dbzudo.tb_sistema",
                                "dblocalidade.rl_estab_saude_distrito"};
    ASSERT_EQ(statements.size(), tables.size());
    // A residence in the place of notification takes the names just found.
    EXPECT_EQ(f->EdtUFResidencia->text(), f->EdtUFNotificacao->text());
    EXPECT_EQ(f->EdtNomeMunicipioResidencia->text(), f->EdtNomeMunicipioNotificacao->text());
    for (int i = 0; i < tables.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            EXPECT_FALSE(statements[j].sql == statements[i].sql &&
                         statements[j].params == statements[i].params)
                << "sent twice: " << statements[i].sql.toStdString();
        }
        const QString firstLine = statements[i].sql.section('\n', 0, 0);
        EXPECT_TRUE(firstLine.contains(" from " + tables[i])) << firstLine.toStdString();
        // Every value is a parameter.
        EXPECT_FALSE(statements[i].sql.contains("0000123"));
        EXPECT_FALSE(statements[i].sql.contains("530010"));
    }
    EXPECT_EQ(statements[0].sql, "select * from dbkorva.tb_notificacao\n"
                                 "where co_cid = $1\n"
                                 "and nu_notificacao = $2\n"
                                 "and dt_notificacao = $3\n"
                                 "and co_municipio_notificacao = $4");
    EXPECT_EQ(statements[0].params, QList<data::Value>({QString("A90"), QString("0000123"),
                                                        QString("2009-03-05"), QString("530010")}));
}

TEST_F(LoadNotification, EmptyPlacesAndTextsLeaveNothingOfTheTypedRecord) {
    store("st_importado", "'1'");
    f->EdtNomePaciente->setText("JOAO");
    f->EdtUFResidencia->setText("SP");
    f->EdtNomePais->setText("BRASIL");
    f->EdtNomeUnidadeNotificacao->setText("HOSPITAL");
    const auto statements = statementsOf([&] { load(); });
    // A record without a country breaks the country rule, which says so.
    EXPECT_EQ(shownTexts(),
              QStringList({"Atenção: O País de Residência é de preenchimento obrigatório!"}));
    for (ui::Edit* edit : {f->EdtNomePaciente, f->EdtUFResidencia, f->EdtNomePais,
                           f->EdtNomeUnidadeNotificacao, f->EdtCodCnes}) {
        EXPECT_EQ(edit->text(), "") << edit->name().toStdString();
    }
    EXPECT_TRUE(f->EdtNomePais->isEnabled());
    EXPECT_EQ(record().Importado, "1");
    // The load and the UF and the municipality of notification; the country rule takes the
    // stored (empty) name as entered and looks nothing up, and the level needs no query.
    EXPECT_EQ(statements.size(), 3);
    EXPECT_EQ(f->LblFluxoRetorno->text(), "Município");
    EXPECT_EQ(f->DBdtSemanaEpidemiologicaNotificacao->text(), "200909");
    EXPECT_EQ(f->focused(), f->EdtNomePaciente);
}

TEST_F(LoadNotification, ReturnFlowLevelAndBox) {
    struct Case {
        QString cid;
        QString columns, values;
        QString level;
        bool boxEnabled;
    };
    const QString residencia =
        "co_pais_residencia, co_unidade_notificacao, co_uf_residencia, co_municipio_residencia";
    const Case cases[] = {
        {"A90", residencia + ", co_distrito_residencia",
         "'1', '10001', '53', '530010', '530010003'", "Distrito", true},
        {"A90", residencia + ", co_distrito_residencia",
         "'1', '10001', '53', '530010', '530010001'", "", false},
        {"A90", residencia, "'1', '10001', '53', '530010'", "", false},
        {"A90", residencia, "'1', '10001', '35', '355030'", "Município", true},
        // Released records keep the box locked.
        {"A90", residencia + ", tp_fluxo_retorno", "'1', '10001', '35', '355030', '3'", "Município",
         false},
        // Diseases without a return flow keep whatever the label showed.
        {"F99", residencia, "'1', '10001', '35', '355030'", "ANTES", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.cid + " " + c.values).toStdString());
        db.exec("delete from dbkorva.tb_notificacao");
        store(c.columns, c.values, c.cid);
        f = &launch({"X*APPEND+0-0#" + c.cid + "&&&@1"});
        f->typeText("123");
        ASSERT_TRUE(f->setFocus(*f->EdtUFNotificacao));
        f->LblFluxoRetorno->setText("ANTES");
        load();
        EXPECT_EQ(f->LblFluxoRetorno->text(), c.level);
        EXPECT_TRUE(boxes.shown().isEmpty());
        EXPECT_EQ(f->DBChckBxFluxoRetorno->isEnabled(), c.boxEnabled);
    }
}

TEST_F(LoadNotification, ADuplicateToListIsOfferedAgain) {
    store("tp_duplicidade, co_pais_residencia, co_uf_residencia", "'1', '1', '53'");
    load();
    EXPECT_TRUE(f->DBChckBxDuplicidade->isVisible());
    EXPECT_TRUE(f->DBChckBxDuplicidade->isEnabled());
    EXPECT_TRUE(f->DBChckBxDuplicidade->isChecked());
    EXPECT_EQ(f->DBChckBxDuplicidade->text(), "Não listar como duplicidade");
    EXPECT_TRUE(boxes.shown().isEmpty());

    db.exec("update dbkorva.tb_notificacao set tp_duplicidade = null");
    load();
    EXPECT_FALSE(f->DBChckBxDuplicidade->isVisible());
}

} // namespace
