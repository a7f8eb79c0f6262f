#include "FormLines.h"
#include "FormTestSupport.h"
#include "PdfText.h"
#include "ReportTestSupport.h"
#include "common/Scrambler.h"
#include "conclusion/TFrmConclusao.h"
#include "reports/PrintCommands.h"
#include "reports/Renderer.h"

namespace {

// The demo case of the documentation, concluded as autochthonous with the district and the
// neighbourhood of infection, printed in both layouts; each page is saved under the build folder
// as the picture the README shows.
class PrintedPages : public notificationtest::FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        reporttest::application();
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 10), QTime(10, 20, 30)));
        const auto scrambled = [](const QString& text) {
            return "'" + common::Criptografa(text).replace("'", "''") + "'";
        };
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
                " ds_semana_notificacao, ds_semana_sintoma, dt_diagnostico_sintoma,"
                " dt_nascimento, nu_idade, tp_sexo, tp_gestante, tp_raca_cor, tp_escolaridade,"
                " co_uf_residencia, co_municipio_residencia, co_distrito_residencia,"
                " no_bairro_residencia,"
                " no_logradouro_residencia, nu_cep_residencia, tp_zona_residencia,"
                " co_pais_residencia, no_nome_paciente, no_nome_mae, nu_residencia,"
                " ds_complemento_residencia, nu_ddd_residencia, nu_telefone_residencia,"
                " dt_investigacao, tp_classificacao_final, tp_criterio_confirmacao,"
                " tp_autoctone_residencia, co_uf_infeccao, co_pais_infeccao,"
                " co_municipio_infeccao, co_distrito_infeccao, co_bairro_infeccao,"
                " no_bairro_infeccao, st_doenca_trabalho, tp_evolucao_caso,"
                " dt_encerramento, ds_observacao) values ('A90', '0004567', '2009-03-09',"
                " '530010', '53', '10003', '200910', '200909', '2009-03-05', '1979-03-01',"
                " '4030', 'F', '5', '1', '09', '53', '530010', '530010001', 'ASA SUL', 'AVENIDA W3 "
                "SUL',"
                " '70355000', '1', '1', " +
                QStringList{scrambled("MARIA DAS DORES"), scrambled("JOANA DAS DORES"),
                            scrambled("12"), scrambled("APTO 101"), scrambled("61"),
                            scrambled("33334444")}
                    .join(", ") +
                ", '2009-03-10', '1', '1', '1', '53', '1', '530010', '530010001', '1001',"
                " 'ASA SUL', '2', '1', '2009-03-20',"
                " 'SOROLOGIA REAGENTE. PACIENTE EVOLUIU BEM, SEM SINAIS DE ALARME.')");
        auto window = std::make_unique<conclusion::TFrmConclusao>(
            *dm, boxes, context, QStringList{QStringLiteral("X*APPEND+0-0#A90&&&@1")});
        window->show();
        window->DBEdtNumeroNotificacao->setText("0004567");
        window->DBEdtDataNotificacao->setText("09/03/2009");
        window->DBEdtCodMunicipioNotificacao->setText("530010");
        window->Carrega_Notificacao();
        // As the key check goes on after loading: the conclusion with its place of infection.
        window->Carrega_Conclusao();
        form = std::move(window);
    }

    // Saves the page and returns it.
    QImage save(const reports::Report& page, const QString& name) {
        const QImage image = reports::pageImage(page);
        QDir().mkpath(QStringLiteral(KORVA_SCREENSHOT_DIR));
        EXPECT_TRUE(image.save(QDir(QStringLiteral(KORVA_SCREENSHOT_DIR)).filePath(name)));
        return image;
    }

    // Whether anything darker than the paper is painted in the item's box on the page.
    static bool inked(const QImage& image, const reports::Report& page, const QString& item) {
        for (const auto& band : page.bands) {
            for (const auto& text : band.texts) {
                if (text.name != item) {
                    continue;
                }
                const QRect box = text.box.translated(band.geometry.topLeft());
                for (int y = box.top(); y <= box.bottom(); ++y) {
                    for (int x = box.left(); x <= box.right(); ++x) {
                        if (qGray(image.pixel(x, y)) < 100) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    }
};

TEST_F(PrintedPages, TheDemoCaseInBothLayouts) {
    const reports::Document normal = reports::normalLayout(*form, *dm, context);
    ASSERT_EQ(normal.pages.size(), 2);
    const QImage notification = save(normal.pages[0], QStringLiteral("print-normal-1.png"));
    const QImage conclusionPage = save(normal.pages[1], QStringLiteral("print-normal-2.png"));
    const reports::Document economic = reports::economicLayout(*form, *dm, context);
    ASSERT_EQ(economic.pages.size(), 1);
    const QImage economicPage = save(economic.pages[0], QStringLiteral("print-economic.png"));

    EXPECT_TRUE(inked(notification, normal.pages[0], "RLLblNomePaciente"));
    EXPECT_TRUE(inked(conclusionPage, normal.pages[1], "RLLabel2"));
    EXPECT_TRUE(inked(conclusionPage, normal.pages[1], "RLMemo1"));
    for (const char* place :
         {"RLLabel6", "RLLabel7", "RLLabel8", "RLLabel9", "RLLabel10", "RLLabel11"}) {
        EXPECT_TRUE(inked(conclusionPage, normal.pages[1], place)) << place;
    }
    EXPECT_TRUE(inked(economicPage, economic.pages[0], "RLLblNomePaciente"));
    EXPECT_TRUE(inked(economicPage, economic.pages[0], "RLLabel72"));
    // The geographic fields of the demo case are empty: nothing is painted there.
    EXPECT_FALSE(inked(economicPage, economic.pages[0], "RLLblGeocampo1"));
}

// The stored case printed to a PDF: no word of the form or of the case crosses a line of it.
TEST_F(PrintedPages, NoWordOfTheDemoCaseCrossesALineOfTheForm) {
    const reports::Document normal = reports::normalLayout(*form, *dm, context);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ficha.pdf"));
    ASSERT_TRUE(reports::writePdf(normal, file));
    const reporttest::PdfText pdf = reporttest::readPdf(file);
    ASSERT_EQ(pdf.pages, 2);
    for (const char* value : {"PLANO", "PILOTO", "ASA", "SUL", "BRASIL", "530010", "20/03/2009"}) {
        EXPECT_NE(pdf.find(1, value), nullptr) << value;
    }
    for (const reporttest::PdfWord& word : pdf.words) {
        SCOPED_TRACE(word.text.toStdString());
        const QRectF ink = word.box.adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_FALSE(
            reporttest::crossesALine(ink, reporttest::formFrames(normal.pages[word.page])));
    }
}

} // namespace
