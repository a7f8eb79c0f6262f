#include "FormLines.h"
#include "PdfText.h"
#include "ReportTestSupport.h"
#include "reports/TFrmPreviewConclusao.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace reports;

QString letters(int length) {
    return QString(length, QLatin1Char('W'));
}

QString digits(int length) {
    return QString(length, QLatin1Char('8'));
}

// Words of the widest letter, as many characters as the field holds.
QString words(int length) {
    return QStringLiteral("WWWWWWWWW ").repeated(length / 10 + 1).left(length);
}

const QString date = QStringLiteral("88/88/8888");

// The values a printed item of the normal layout can show at their longest: its field's maximum
// length in the widest letter or digit, and for a heading every caption it takes.
struct Longest {
    const char* item;
    QStringList values;
};

const std::vector<Longest> notificationPage = {
    {"RLLblNuNotificacao", {digits(7)}},
    {"RLLblNomeAgravo", {words(100), letters(100)}},
    {"RLLblCodAgravo", {letters(6)}},
    {"RLLblDtNotificacao", {date}},
    {"RLLblSemanaEpidemiologicaNotificacao", {digits(10)}},
    {"RLLblSemanaEpidemiologicaPrimeirosSintomas", {digits(10)}},
    {"RLLblUFNotificacao", {letters(2)}},
    {"RLLblMunicipioNotificacao", {words(60)}},
    {"RLLblCodMunicipioNotificacao", {digits(6)}},
    {"RLLblUnidadeNotificacao", {words(100)}},
    {"RLLblCodUnidadeNotificacao", {digits(7)}},
    {"RLLblDtSintomas", {date}},
    {"RLLblNomePaciente", {words(70)}},
    {"RLLblDtNascimento", {date}},
    {"RLLblTpIdade", {digits(1)}},
    {"RLLblNuIdade", {digits(3)}},
    {"RLLblSexo", {letters(1)}},
    {"RLLblGestante", {digits(1)}},
    {"RLLblRacaCor", {digits(1)}},
    {"RLLblEscolaridade", {digits(2)}},
    {"RLLblCartaoSUS", {digits(15)}},
    {"RLLblNomeMae", {words(70)}},
    {"RLLblUFResidencia", {letters(2)}},
    {"RLLblMunicipioResidencia", {words(60)}},
    {"RLLblCodMunicipioResidencia", {digits(6)}},
    {"RLLblDistritoResidencia", {words(60)}},
    {"RLLblBairro", {words(100)}},
    {"RLLblLogradouro", {words(100)}},
    {"RLLblCodLogradouro", {digits(7)}},
    {"RLLblNumero", {digits(6)}},
    {"RLLblComplemento", {words(70)}},
    {"RLLblGeocampo1", {words(60)}},
    {"RLLblGeocampo2", {words(60)}},
    {"RLLblReferencia", {words(70)}},
    {"RLLblCEP", {digits(10)}},
    {"RLLblZona", {digits(1)}},
    {"RLLblDDD", {digits(2)}},
    {"RLLblTelefone", {digits(9)}},
    {"RLLblPais", {words(60)}},
    {"LblSemanaEpidemiologica", {"Semana Epidemiológica"}},
    {"LblSemanaEpiNotificacaoNotificacao", {"Notificação"}},
    {"LblSemanaEpiNotificacaoPrimeirosSintomas",
     {"Primeiros Sintomas", "Data Diagnóstico", "Data Acidente", "Data Atendimento"}},
    {"LblDataSintomas",
     {"Data Primeiros Sintomas", "Data de Primeiros Sintomas", "Data de Diagnóstico",
      "Data do Acidente", "Data de Atendimento"}},
    {"RLLblCNES", {"CNES"}},
};

const std::vector<Longest> conclusionPage = {
    {"RLLabel2", {date}},
    {"RLLabel3", {digits(1)}},
    {"RLLabel4", {digits(1)}},
    {"RLLabel5", {digits(1)}},
    {"RLLabel6", {letters(2)}},
    {"RLLabel7", {words(60)}},
    {"RLLabel8", {words(60)}},
    {"RLLabel9", {digits(6)}},
    {"RLLabel10", {words(60)}},
    {"RLLabel11", {words(100), letters(100)}},
    {"RLLabel12", {digits(1)}},
    {"RLLabel13", {digits(1)}},
    {"RLLabel14", {date}},
    {"RLLabel15", {date}},
    {"RLMemo1", {letters(255), QStringLiteral("W\n").repeated(127) + "W", words(255)}},
};

class PrintedForm : public ::testing::Test {
protected:
    void SetUp() override { reporttest::application(); }

    // Each item filled with each of its values prints inside a box of the form, crossing none
    // of its lines and none of its texts; the items keep their last value.
    static void expectInsideTheirBoxes(Report& page, const std::vector<Longest>& table) {
        QImage scratch(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&scratch);
        const Band& title = page.bands.first();
        for (const Longest& row : table) {
            TextItem& item = page.text(QLatin1String(row.item));
            for (const QString& value : row.values) {
                SCOPED_TRACE(std::string(row.item) + " = " + value.toStdString());
                item.caption = value;
                const QList<QRect> frames = reporttest::formFrames(painter, title);
                const QRectF area = textArea(painter, item);
                EXPECT_TRUE(reporttest::insideABox(area, frames));
                EXPECT_FALSE(reporttest::crossesALine(area, frames));
                for (const FormBox& box : title.form) {
                    for (const FormText& text : box.texts) {
                        EXPECT_FALSE(area.intersects(textArea(painter, text)))
                            << text.text.toStdString();
                    }
                }
            }
        }
    }

    // The one-line and wrapped items of the page's form, the framed heading aside.
    static QSet<QString> printedItems(const Report& page) {
        QSet<QString> names;
        for (const TextItem& item : page.bands.first().texts) {
            if (!item.framed) {
                names << item.name;
            }
        }
        return names;
    }

    static QSet<QString> namesOf(const std::vector<Longest>& table) {
        QSet<QString> names;
        for (const Longest& row : table) {
            names << QLatin1String(row.item);
        }
        return names;
    }

    const QDateTime issued{QDate(2009, 3, 5), QTime(14, 7, 9)};
};

TEST_F(PrintedForm, EveryValueAtItsLongestPrintsInsideItsBox) {
    TFrmPreviewConclusao form(issued);
    EXPECT_EQ(printedItems(form.RLReport1), namesOf(notificationPage));
    EXPECT_EQ(printedItems(form.RLReport2), namesOf(conclusionPage));
    {
        SCOPED_TRACE("notification page");
        expectInsideTheirBoxes(form.RLReport1, notificationPage);
    }
    {
        SCOPED_TRACE("conclusion page");
        expectInsideTheirBoxes(form.RLReport2, conclusionPage);
    }
}

// The form's own captions, legends and headings lie inside their boxes, clear of every line.
TEST_F(PrintedForm, EveryCaptionPrintsInsideItsBox) {
    const TFrmPreviewConclusao form(issued);
    QImage scratch(PageWidth, PageHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const Report* page : {&form.RLReport1, &form.RLReport2}) {
        const Band& title = page->bands.first();
        const QList<QRect> frames = reporttest::formFrames(painter, title);
        for (const FormBox& box : title.form) {
            for (const FormText& text : box.texts) {
                SCOPED_TRACE(text.text.toStdString());
                const QRectF area = textArea(painter, text);
                EXPECT_TRUE(QRectF(box.frame).adjusted(1, 1, -1, -1).contains(area));
                EXPECT_FALSE(reporttest::crossesALine(area, frames));
            }
        }
    }
}

// The same read back from a PDF of both pages filled to their longest values: every word lies
// inside a box of the form and crosses none of its lines.
TEST_F(PrintedForm, TheLongestCaseReadsBackInsideTheBoxesOfThePdf) {
    TFrmPreviewConclusao form(issued);
    form.RLReport2Chained = true;
    for (const auto& [page, table] : {std::pair{&form.RLReport1, &notificationPage},
                                      std::pair{&form.RLReport2, &conclusionPage}}) {
        for (const Longest& row : *table) {
            page->text(QLatin1String(row.item)).caption = row.values.last();
        }
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("ficha.pdf"));
    ASSERT_TRUE(writePdf(form.document(), file));
    const reporttest::PdfText pdf = reporttest::readPdf(file);
    ASSERT_EQ(pdf.pages, 2);

    const Report* pages[] = {&form.RLReport1, &form.RLReport2};
    int checked = 0;
    for (const reporttest::PdfWord& word : pdf.words) {
        const Band& title = pages[word.page]->bands.first();
        // The footer and the framed heading of the conclusion page lie outside the form.
        const QRectF drawn = QRectF(title.geometry).adjusted(0, word.page == 1 ? 24 : 0, 0, 0);
        if (!drawn.contains(word.box.center())) {
            continue;
        }
        SCOPED_TRACE(word.text.toStdString());
        const QList<QRect> frames = reporttest::formFrames(*pages[word.page]);
        const QRectF ink = word.box.adjusted(0.5, 0.5, -0.5, -0.5);
        EXPECT_TRUE(reporttest::insideABox(ink, frames));
        EXPECT_FALSE(reporttest::crossesALine(ink, frames));
        ++checked;
    }
    EXPECT_GT(checked, 100);
}

} // namespace
