#include "FormTestSupport.h"
#include "PdfText.h"
#include "ReportTestSupport.h"
#include "common/Scrambler.h"
#include "conclusion/TFrmConclusao.h"
#include "reports/CaseValues.h"
#include "reports/Preview.h"
#include "reports/PrintCommands.h"
#include "reports/Renderer.h"
#include "reports/TFrmPreviewConclusao.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

namespace {

using conclusion::TFrmConclusao;
using reports::Document;
using reports::Report;

// The conclusion window on a fresh database, printing into a kept document.
class PrintMenuTest : public notificationtest::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        reporttest::application();
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(10, 20, 30)));
        ASSERT_TRUE(folder.isValid());
    }

    TFrmConclusao& launchConclusion(const QString& cid = QStringLiteral("A90")) {
        form.reset();
        context = common::LaunchContext();
        auto window = std::make_unique<TFrmConclusao>(*dm, boxes, context,
                                                      QStringList{"X*APPEND+0-0#" + cid + "&&&@1"});
        window->show();
        f = window.get();
        form = std::move(window);
        boxes.clearShown();
        return *f;
    }

    // A notification of A90 living in Asa Sul, Brasília, every personal text scrambled, with
    // the columns and values (SQL texts) added.
    void storeCase(const QString& columns = QString(), const QString& values = QString()) {
        const auto scrambled = [](const QString& text) {
            return "'" + common::Criptografa(text).replace("'", "''") + "'";
        };
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
                " nu_idade, tp_sexo, dt_diagnostico_sintoma, co_uf_residencia,"
                " co_municipio_residencia, no_bairro_residencia, no_nome_paciente, no_nome_mae,"
                " nu_residencia, ds_complemento_residencia, ds_referencia_residencia,"
                " nu_ddd_residencia, nu_telefone_residencia, tp_zona_residencia,"
                " co_pais_residencia" +
                (columns.isEmpty() ? QString() : ", " + columns) +
                ") values ('A90', '0000123', '2009-03-05', '530010', '53', '10003', '4030', 'M',"
                " '2009-02-25', '53', '530010', 'ASA SUL', " +
                QStringList{scrambled("JOSÉ D'ÁVILA"), scrambled("MARIA DA SILVA"), scrambled("12"),
                            scrambled("APTO 101"), scrambled("PERTO DA ESCOLA"), scrambled("61"),
                            scrambled("33334444")}
                    .join(", ") +
                ", '1', '1'" + (values.isEmpty() ? QString() : ", " + values) + ")");
    }

    // Loads the stored case as the key check does after a yes.
    void loadCase() {
        f->DBEdtNumeroNotificacao->setText("0000123");
        f->DBEdtDataNotificacao->setText("05/03/2009");
        f->DBEdtCodMunicipioNotificacao->setText("530010");
        f->Carrega_Notificacao();
        boxes.clearShown();
    }

    // What the print menu item hands to the preview; nothing when it showed none.
    std::optional<Document> printFromMenu(ui::MenuItem& item) {
        kept.clear();
        f->PopupMenu1->popup();
        f->click(item);
        return kept.document();
    }

    QTemporaryDir folder;
    reports::KeptDocument kept;
    reports::InstalledPreview installed{kept};
    TFrmConclusao* f = nullptr;
};

// Every personal text is stored scrambled and printed in clear, in both layouts.
TEST_F(PrintMenuTest, ScrambledColumnsArePrintedInClear) {
    storeCase();
    launchConclusion();
    loadCase();
    for (ui::MenuItem* item : {f->Normal1, f->Economico1}) {
        const auto document = printFromMenu(*item);
        ASSERT_TRUE(document) << item->name().toStdString();
        const Report& page = document->pages.first();
        EXPECT_EQ(page.text("RLLblNomePaciente").caption, "JOSÉ D'ÁVILA");
        EXPECT_EQ(page.text("RLLblNomeMae").caption, "MARIA DA SILVA");
        EXPECT_EQ(page.text("RLLblNumero").caption, "12");
        EXPECT_EQ(page.text("RLLblComplemento").caption, "APTO 101");
        EXPECT_EQ(page.text("RLLblReferencia").caption, "PERTO DA ESCOLA");
        EXPECT_EQ(page.text("RLLblDDD").caption, "61");
        EXPECT_EQ(page.text("RLLblTelefone").caption, "33334444");
    }
}

// A name typed over the loaded one and not yet saved prints as the window shows it.
TEST_F(PrintMenuTest, ATypedNameIsPrintedAsTyped) {
    storeCase();
    launchConclusion();
    loadCase();
    f->EdtNomePaciente->setText("JOAO PEREIRA");
    const auto document = printFromMenu(*f->Economico1);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pages.first().text("RLLblNomePaciente").caption, "JOAO PEREIRA");
}

// Every control the value tables name is a control of the window: a misspelt name fails here, not
// in a user's print.
TEST_F(PrintMenuTest, TheValueTablesNameControlsOfTheWindow) {
    launchConclusion();
    QStringList named = reports::conclusionControls();
    for (const reports::PrintedValue& value : reports::notificationValues()) {
        named << QLatin1String(value.control);
    }
    for (const QString& name : named) {
        EXPECT_TRUE(f->contains(name)) << name.toStdString();
    }
}

// Each value label carries the text of its control of the window.
TEST_F(PrintMenuTest, EveryValueLabelCarriesItsControlsText) {
    storeCase("dt_investigacao, tp_classificacao_final, tp_criterio_confirmacao,"
              " tp_autoctone_residencia, co_municipio_infeccao, no_bairro_infeccao,"
              " st_doenca_trabalho, tp_evolucao_caso, dt_obito, dt_encerramento, ds_observacao",
              "'2009-03-06', '1', '2', '2', '530010', 'ASA NORTE', '2', '2', '2009-03-08',"
              " '2009-03-09', 'CASO GRAVE'");
    launchConclusion();
    loadCase();
    f->EdtNomeUFInfeccao->setText("DF");
    f->EdtNomePaisInfeccao->setText("BRASIL");
    f->EdtNomeMunicipioInfeccao->setText("BRASILIA");
    f->DBdtNomeDistritoInfeccao->setText("PLANO PILOTO");

    const auto normalPrint = printFromMenu(*f->Normal1);
    const auto economicPrint = printFromMenu(*f->Economico1);
    ASSERT_TRUE(normalPrint);
    ASSERT_TRUE(economicPrint);
    ASSERT_EQ(normalPrint->pages.size(), 2);
    for (const Report* page : {&normalPrint->pages[0], &economicPrint->pages[0]}) {
        for (const reports::PrintedValue& value : reports::notificationValues()) {
            EXPECT_EQ(page->text(value.label).caption, f->control(value.control).text())
                << value.label;
        }
    }
    const QStringList& controls = reports::conclusionControls();
    const QStringList& normal = reports::TFrmPreviewConclusao::conclusionLabels();
    const QStringList& economic = reports::TFrmPreviewConclusaoNEW::conclusionLabels();
    ASSERT_EQ(normal.size(), controls.size());
    ASSERT_EQ(economic.size(), controls.size());
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QString shown = f->control(controls[i]).text();
        EXPECT_FALSE(shown.isEmpty()) << controls[i].toStdString();
        EXPECT_EQ(normalPrint->pages[1].text(normal[i]).caption, shown) << normal[i].toStdString();
        EXPECT_EQ(economicPrint->pages[0].text(economic[i]).caption, shown)
            << economic[i].toStdString();
    }

    // The stored and typed values land on their own labels.
    struct Printed {
        int page;
        const char* label;
        const char* text;
    };
    const Printed expected[] = {
        {0, "RLLblNomeAgravo", "Dengue"},
        {0, "RLLblCodAgravo", "A90"},
        {0, "RLLblNuNotificacao", "0000123"},
        {0, "RLLblDtNotificacao", "05/03/2009"},
        {0, "RLLblDtSintomas", "25/02/2009"},
        {0, "RLLblSexo", "M"},
        {0, "RLLblCodMunicipioResidencia", "530010"},
        {0, "RLLblBairro", "ASA SUL"},
        {1, "RLLabel2", "06/03/2009"},
        {1, "RLLabel6", "DF"},
        {1, "RLLabel10", "PLANO PILOTO"},
        {1, "RLLabel11", "ASA NORTE"},
        {1, "RLLabel14", "08/03/2009"},
        {1, "RLMemo1", "CASO GRAVE"},
    };
    for (const Printed& value : expected) {
        EXPECT_EQ(normalPrint->pages[value.page].text(value.label).caption,
                  QString::fromUtf8(value.text))
            << value.label;
    }
    EXPECT_EQ(normalPrint->pages[0].bands.last().texts[1].caption, "10/03/2009");
    EXPECT_EQ(normalPrint->pages[1].bands.last().texts[2].caption, "10:20:30");
}

// The conclusion page prints when the investigation date is typed (saved or not), or the record
// holds a closing date or an investigation date; the economic layout is always one page with
// the conclusion section.
TEST_F(PrintMenuTest, TheConclusionPagePrintsWhenTheCaseHasAConclusion) {
    struct Case {
        const char* columns;
        const char* values;
        const char* typedInvestigationDate;
        int normalPages;
    };
    const Case cases[] = {
        {"", "", "", 1},
        {"", "", "06/03/2009", 2},
        {"dt_encerramento", "'2009-03-09'", "", 2},
        {"dt_investigacao", "'2009-03-06'", "", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.columns) + " " + c.typedInvestigationDate);
        db.exec("delete from dbkorva.tb_notificacao");
        storeCase(c.columns, c.values);
        launchConclusion();
        loadCase();
        if (*c.typedInvestigationDate) {
            f->DBdtDataInvestigacao->setText(c.typedInvestigationDate);
        }
        const auto normal = printFromMenu(*f->Normal1);
        ASSERT_TRUE(normal);
        EXPECT_EQ(normal->pages.size(), c.normalPages);
        const auto economic = printFromMenu(*f->Economico1);
        ASSERT_TRUE(economic);
        ASSERT_EQ(economic->pages.size(), 1);
        EXPECT_EQ(economic->pages[0].text("RLLabel44").caption, "Dados Complementares do Caso");
        EXPECT_EQ(economic->pages[0].text("RLLabel46").caption, f->DBdtDataInvestigacao->text());
    }
}

TEST_F(PrintMenuTest, TheFirstDateHeadingFollowsTheDisease) {
    db.exec("update dbkorva.tb_agravo set tp_agravo = '2' where co_cid = 'Y96'");
    struct Case {
        const char* cid;
        const char* date;
        const char* week;
    };
    const Case cases[] = {
        {"A90", "Data de Primeiros Sintomas", "Primeiros Sintomas"},
        {"A16.9", "Data de Diagnóstico", "Data Diagnóstico"},
        {"P35.0", "Data de Diagnóstico", "Data Diagnóstico"},
        {"Y96", "Data do Acidente", "Data Acidente"},
        {"Z20.9", "Data do Acidente", "Data Acidente"},
        {"W64", "Data de Atendimento", "Data Atendimento"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cid);
        launchConclusion(c.cid);
        for (ui::MenuItem* item : {f->Normal1, f->Economico1}) {
            const auto document = printFromMenu(*item);
            ASSERT_TRUE(document);
            const Report& page = document->pages.first();
            EXPECT_EQ(page.text("LblDataSintomas").caption, QString::fromUtf8(c.date));
            EXPECT_EQ(page.text("LblSemanaEpiNotificacaoPrimeirosSintomas").caption,
                      QString::fromUtf8(c.week));
        }
        // The selection buffer stays on the disease row.
        EXPECT_EQ(dm->ClntDtStSeleciona.text("co_cid"), c.cid);
    }

    // A code without a disease row keeps the headings as drawn.
    launchConclusion();
    f->lblCodAgravo->setText("Z99");
    const auto document = printFromMenu(*f->Economico1);
    ASSERT_TRUE(document);
    EXPECT_EQ(document->pages[0].text("LblDataSintomas").caption, "Data Primeiros Sintomas");
    EXPECT_EQ(document->pages[0].text("LblSemanaEpiNotificacaoPrimeirosSintomas").caption,
              "Primeiros Sintomas");
}

// The whole road: the loaded case in the normal layout, written as a PDF and read back; each
// value is found on its page at its place.
TEST_F(PrintMenuTest, TheNormalLayoutReadsBackFromThePdf) {
    storeCase("dt_investigacao, tp_classificacao_final", "'2009-03-06', '1'");
    launchConclusion();
    loadCase();
    const auto document = printFromMenu(*f->Normal1);
    ASSERT_TRUE(document);
    const QString file = QDir(folder.path()).filePath("ficha.pdf");
    ASSERT_TRUE(reports::writePdf(*document, file));
    const auto pdf = reporttest::readPdf(file);
    ASSERT_EQ(pdf.pages, 2);

    const auto* name = pdf.find(0, "JOSÉ");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->box.left(), 20 + 49, 2);
    EXPECT_NEAR(name->box.center().y(), 38 + 256 + 8, 4);
    const auto* number = pdf.find(0, "0000123");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->box.center().x(), 20 + 632 + 58, 2);

    const auto* investigation = pdf.find(1, "06/03/2009");
    ASSERT_NE(investigation, nullptr);
    EXPECT_NEAR(investigation->box.left(), 20 + 84, 2);
    EXPECT_NEAR(investigation->box.center().y(), 19 + 52 + 8, 4);
    EXPECT_NE(pdf.find(1, "Complementares"), nullptr);
    EXPECT_NE(pdf.find(1, "10/03/2009"), nullptr);
}

} // namespace
