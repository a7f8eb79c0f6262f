#include "reports/Renderer.h"

#include "PdfText.h"
#include "ReportTestSupport.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace reports;

const QDateTime issued(QDate(2009, 3, 5), QTime(14, 7, 9));

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        reporttest::application();
        ASSERT_TRUE(folder.isValid());
    }

    reporttest::PdfText written(const Document& document) {
        const QString file = folder.filePath(QStringLiteral("form.pdf"));
        EXPECT_TRUE(writePdf(document, file));
        return reporttest::readPdf(file);
    }

    QTemporaryDir folder;
};

Report pageWith(const QString& name, const QString& caption, const QRect& band, int left, int top,
                int width, Alignment alignment) {
    Report page(name);
    Band& title = page.addBand(QStringLiteral("RLBand1"), band);
    addText(title, name, caption, left, top, width, alignment);
    addFooter(page, QRect(20, band.bottom() + 1, 748, 17), issued);
    return page;
}

// The text stays text: each value is read back from its page, where its item put it.
TEST_F(RendererTest, ValuesAreReadBackFromThePdfAtTheirPlaces) {
    Document document;
    document.pages << pageWith("RLReport1", "0000123", QRect(20, 38, 748, 591), 632, 25, 116,
                               Alignment::Center);
    document.pages << pageWith("RLReport2", "ANTONIO", QRect(20, 19, 748, 386), 44, 151, 199,
                               Alignment::Left);
    const auto pdf = written(document);
    ASSERT_EQ(pdf.pages, 2);

    const auto* number = pdf.find(0, "0000123");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->box.center().x(), 20 + 632 + 116 / 2.0, 2);
    EXPECT_NEAR(number->box.center().y(), 38 + 25 + 8, 4);
    EXPECT_EQ(pdf.find(1, "0000123"), nullptr);

    const auto* name = pdf.find(1, "ANTONIO");
    ASSERT_NE(name, nullptr);
    EXPECT_NEAR(name->box.left(), 20 + 44, 2);
    EXPECT_NEAR(name->box.center().y(), 19 + 151 + 8, 4);

    for (int page : {0, 1}) {
        ASSERT_NE(pdf.find(page, "Emitido"), nullptr);
        ASSERT_NE(pdf.find(page, "05/03/2009"), nullptr);
        EXPECT_NEAR(pdf.find(page, "05/03/2009")->box.left(), 20 + 83, 2);
        ASSERT_NE(pdf.find(page, "14:07:09"), nullptr);
    }
}

// Remarks longer than their line grow the band: the footer follows it down instead of being
// printed over them.
TEST_F(RendererTest, LongRemarksPushTheFooterDown) {
    TFrmPreviewConclusaoNEW form(issued);
    form.RLReport1.text("RLMemo1").caption = QStringLiteral("PRIMEIRA");
    const auto shortRemarks = written(form.document());
    const auto* shortFooter = shortRemarks.find(0, "Emitido");
    ASSERT_NE(shortFooter, nullptr);
    EXPECT_NEAR(shortFooter->box.center().y(), 438 + 8, 4);

    form.RLReport1.text("RLMemo1").caption =
        QStringLiteral("PRIMEIRA ") + QStringLiteral("PACIENTE EM ACOMPANHAMENTO ").repeated(8) +
        QStringLiteral("ULTIMA");
    const auto longRemarks = written(form.document());
    const auto* first = longRemarks.find(0, "PRIMEIRA");
    const auto* last = longRemarks.find(0, "ULTIMA");
    const auto* footer = longRemarks.find(0, "Emitido");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(first->box.left(), 20 + 102, 2);
    EXPECT_NEAR(first->box.top(), 38 + 386, 4);
    EXPECT_GT(last->box.top(), first->box.bottom());
    EXPECT_GT(footer->box.top(), last->box.bottom());
}

TEST_F(RendererTest, AFileThatCannotBeWrittenIsReported) {
    Document document;
    document.pages << pageWith("RLReport1", "X", QRect(20, 38, 748, 100), 0, 0, 10,
                               Alignment::Left);
    EXPECT_FALSE(writePdf(document, folder.filePath(QStringLiteral("missing/form.pdf"))));
}

// Whether the page has ink darker than the paper in the column range [from, to) of the row band.
bool inked(const QImage& image, int from, int to, int top, int bottom) {
    for (int y = top; y < bottom; ++y) {
        for (int x = from; x < to; ++x) {
            if (qGray(image.pixel(x, y)) < 160) {
                return true;
            }
        }
    }
    return false;
}

// A fitted value wider than its box is condensed into it; any other runs past its box.
TEST_F(RendererTest, AFittedValueIsCondensedIntoItsBox) {
    for (const bool fitted : {true, false}) {
        SCOPED_TRACE(fitted);
        Report page = pageWith("RLReport1", QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                               QRect(20, 40, 748, 100), 100, 10, 60, Alignment::Center);
        TextItem& item = page.text("RLReport1");
        item.fitted = fitted;
        const QImage image = pageImage(page);
        EXPECT_TRUE(inked(image, 20 + 100, 20 + 104, 50, 66));
        EXPECT_TRUE(inked(image, 20 + 156, 20 + 160, 50, 66));
        EXPECT_EQ(inked(image, 20 + 161, 20 + 200, 50, 66), !fitted);
        EXPECT_EQ(inked(image, 20 + 60, 20 + 99, 50, 66), !fitted);

        QImage scratch(image);
        QPainter painter(&scratch);
        const QRectF area = textArea(painter, item);
        if (fitted) {
            EXPECT_EQ(area, QRectF(100, area.top(), 60, area.height()));
        } else {
            EXPECT_GT(area.width(), 120);
        }
    }
}

// A box of the form is drawn in the form's ink on its outermost pixels, and a box that follows
// the remarks grows with them.
TEST_F(RendererTest, TheFormsBoxesFollowTheRemarks) {
    Report page;
    Band& band = page.addBand(QStringLiteral("RLBand1"), QRect(20, 40, 748, 100));
    TextItem& memo = addText(band, QStringLiteral("RLMemo1"), QString(), 10, 20, 200);
    memo.wrapped = true;
    band.form.append(FormBox{QRect(5, 5, 210, 31),
                             false,
                             {FormText{QStringLiteral("Observações"), QRect(8, 6, 200, 11)}},
                             QStringLiteral("RLMemo1")});
    QImage image = pageImage(page);
    EXPECT_EQ(image.pixelColor(20 + 5, 40 + 20), QColor(0x20, 0x20, 0x60));
    EXPECT_EQ(image.pixelColor(20 + 100, 40 + 35), QColor(0x20, 0x20, 0x60));
    EXPECT_EQ(image.pixelColor(20 + 100, 40 + 34), QColor(Qt::white));

    memo.caption = QStringLiteral("PACIENTE EM ACOMPANHAMENTO ").repeated(12) +
                   QStringLiteral("W").repeated(60);
    image = pageImage(page);
    QImage scratch(image.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    const QRect grown = formFrame(painter, band, band.form.first());
    EXPECT_EQ(grown.top(), 5);
    EXPECT_GT(grown.bottom(), 35 + 3 * 12);
    EXPECT_TRUE(QRectF(grown).adjusted(1, 1, -1, -1).contains(textArea(painter, memo)));
    EXPECT_EQ(image.pixelColor(20 + 100, 40 + grown.bottom()), QColor(0x20, 0x20, 0x60));
}

} // namespace
