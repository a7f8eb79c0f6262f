#include "PlaceTestSupport.h"

namespace {

using namespace notificationtest;

class ResidenceAddress : public PlaceTest {
protected:
    // A Brasília address down to the telephone, as the lookups and the user leave it.
    void fillAddress() {
        const std::pair<ui::Edit*, const char*> fields[] = {
            {f->EdtUFResidencia, "DF"},
            {f->DBEdtUFResidencia, "53"},
            {f->EdtNomeMunicipioResidencia, "BRASILIA"},
            {f->DBEdtCodMunicipioResidencia, "530010"},
            {f->DBEdtDistrito, "PLANO PILOTO"},
            {f->DBEdtCodDistritoResidencia, "530010001"},
            {f->DBEdtNomeBairro, "ASA SUL"},
            {f->DBEdtCodBairro, "1001"},
            {f->DBEdtNomeLogradouro, "AVENIDA W3 SUL"},
            {f->DBEdtCodLogradouro, "1101"},
            {f->EdtGeocampo1, "QD SQS 308"},
            {f->DBEdtGeocampo1, "1201"},
            {f->EdtNumeroResidencia, "12"},
            {f->MskEdtCEP, "70390000"},
            {f->EdtTelefone, "33334444"},
            {f->DBEdtZona, "1"},
            {f->EdtNomePais, "BRASIL"},
            {f->DBEdtCodPais, "1"},
        };
        for (const auto& [edit, text] : fields) {
            edit->setText(QString::fromUtf8(text));
            filled.append({edit, QString::fromUtf8(text)});
        }
    }

    void expectAddressKept() {
        for (const auto& [edit, text] : filled) {
            EXPECT_EQ(edit->text(), text) << edit->name().toStdString();
        }
    }

    QList<std::pair<ui::Edit*, QString>> filled;
};

// Loading fills every level from the record: no exit rule may empty what was just read.
TEST_F(ResidenceAddress, NoLevelEmptiesTheOthersWhileARecordLoads) {
    fillAddress();
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"UF", [&] { f->EdtUFResidenciaExit(); }},
        {"municipality name", [&] { f->EdtNomeMunicipioResidenciaExit(); }},
        {"municipality code", [&] { f->DBEdtCodMunicipioResidenciaExit(); }},
        {"district", [&] { f->DBEdtDistritoExit(); }},
        {"neighbourhood", [&] { f->DBEdtNomeBairroExit(); }},
        {"street", [&] { f->DBEdtNomeLogradouroExit(f->DBEdtNomeLogradouro); }},
        {"geocampo 1", [&] { f->EdtGeocampo1Exit(); }},
    };
    for (const auto& [level, exit] : exits) {
        SCOPED_TRACE(level);
        FormProbe::ValorEntrada(*f) = QStringLiteral("ANTES");
        f->restoreAsLoading(exit);
        expectAddressKept();
        EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Without the register of streets the street and the geographic fields are free texts.
TEST_F(ResidenceAddress, WithoutTheStreetRegisterTypedTextsStayWithoutLookupOrCode) {
    db.exec("update dbkorva.tb_configuracao set st_localidade = '0'");
    f = &launch({appendA90});
    f->typeText("123");
    fillAddress();
    f->DBEdtNomeLogradouro->setText(QString());
    f->DBEdtCodLogradouro->setText(QString());
    f->EdtGeocampo1->setText(QString());
    f->DBEdtGeocampo1->setText(QString());

    ASSERT_TRUE(f->setFocus(*f->DBEdtNomeLogradouro));
    const auto statements = statementsOf([&] {
        f->typeText("AVENIDA W3 SUL");
        f->pressKey(ui::keys::Enter);
        ASSERT_TRUE(f->setFocus(*f->EdtGeocampo1));
        f->typeText("SQS 308");
        f->pressKey(ui::keys::Enter);
        ASSERT_TRUE(f->setFocus(*f->EdtReferencia));
    });
    EXPECT_TRUE(statements.isEmpty());
    EXPECT_EQ(dm->ClntDtStNotificacao.text("no_logradouro_residencia"), "AVENIDA W3 SUL");
    EXPECT_TRUE(dm->ClntDtStNotificacao.isNull("co_logradouro_residencia"));
    EXPECT_EQ(f->EdtGeocampo1->text(), "SQS 308");
    EXPECT_EQ(f->DBEdtGeocampo1->text(), "");
    // A new street empties nothing after it.
    EXPECT_EQ(f->EdtNumeroResidencia->text(), "12");
    EXPECT_EQ(f->MskEdtCEP->text(), "70390000");
    EXPECT_FALSE(f->FramSelecionaPrincipal->isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A stored Brazilian address without its country is reported once and kept, open to be completed.
TEST_F(ResidenceAddress, LoadingAnAddressWithoutCountryKeepsIt) {
    store("co_uf_residencia, co_municipio_residencia, co_distrito_residencia",
          "'53', '530010', '530010001'");
    f->DBEdtDataNotificacao->setText("05/03/2009");
    f->Carrega_Notificacao();

    EXPECT_EQ(shownTexts(),
              QStringList({"Atenção: O País de Residência é de preenchimento obrigatório!"}));
    const data::RecordBuffer& n = dm->ClntDtStNotificacao;
    EXPECT_EQ(n.text("co_uf_residencia"), "53");
    EXPECT_EQ(n.text("co_municipio_residencia"), "530010");
    EXPECT_EQ(n.text("co_distrito_residencia"), "530010001");
    EXPECT_EQ(f->EdtNomeMunicipioResidencia->text(), "BRASILIA");
    EXPECT_EQ(f->DBEdtDistrito->text(), "PLANO PILOTO");
    EXPECT_TRUE(f->EdtNomeMunicipioResidencia->isEnabled());
    EXPECT_TRUE(f->MskEdtCEP->isEnabled());
    EXPECT_EQ(f->focused(), f->EdtNomePaciente);
}

} // namespace
