#include "reports/CaseValues.h"
#include "reports/TFrmPreviewConclusao.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

#include <gtest/gtest.h>

namespace {

using reports::Alignment;
using reports::Report;
using reports::TextItem;

constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Center;
constexpr auto J = Alignment::Justify;

const QDateTime issued(QDate(2009, 3, 5), QTime(14, 7, 9));

// One printed item: found by name, or by caption when it has none. A width of 0 is not checked.
struct Row {
    const char* nameOrCaption;
    int left, top, width;
    Alignment alignment;
};

const TextItem* findItem(const Report& report, const QString& key, int top) {
    if (report.hasText(key)) {
        return &report.text(key);
    }
    for (const auto& band : report.bands) {
        for (const TextItem& item : band.texts) {
            if (item.name.isEmpty() && item.caption == key && item.box.top() == top) {
                return &item;
            }
        }
    }
    return nullptr;
}

void expectRows(const Report& report, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        const QString key = QString::fromUtf8(row.nameOrCaption);
        SCOPED_TRACE(key.toStdString());
        const TextItem* item = findItem(report, key, row.top);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->box.left(), row.left);
        EXPECT_EQ(item->box.top(), row.top);
        if (row.width > 0) {
            EXPECT_EQ(item->box.width(), row.width);
        }
        EXPECT_EQ(item->alignment, row.alignment);
        EXPECT_TRUE(item->bold);
        EXPECT_FALSE(item->wrapped);
    }
}

// The value labels of a page are the ones the value tables fill: every label a table names is on
// the page, and every named item the page prints empty is filled from a table.
void expectFilledFromTables(const Report& page, const QStringList& filled) {
    for (const QString& label : filled) {
        EXPECT_TRUE(page.hasText(label)) << label.toStdString();
    }
    for (const auto& band : page.bands) {
        for (const TextItem& item : band.texts) {
            if (!item.name.isEmpty() && item.caption.isEmpty()) {
                EXPECT_TRUE(filled.contains(item.name)) << item.name.toStdString();
            }
        }
    }
}

void expectFooter(const Report& report, const QRect& geometry) {
    const auto& footer = report.bands.last();
    EXPECT_EQ(footer.geometry, geometry);
    EXPECT_TRUE(footer.lineOnTop);
    ASSERT_EQ(footer.texts.size(), 3);
    EXPECT_EQ(footer.texts[0].caption, "Emitido em :");
    EXPECT_EQ(footer.texts[0].box.left(), 4);
    EXPECT_EQ(footer.texts[1].caption, "05/03/2009");
    EXPECT_EQ(footer.texts[1].box.left(), 83);
    EXPECT_EQ(footer.texts[2].caption, "14:07:09");
    EXPECT_EQ(footer.texts[2].box.left(), 160);
}

TEST(NormalLayout, NotificationPagePlacesEveryLabel) {
    const reports::TFrmPreviewConclusao form(issued);
    const Report& page = form.RLReport1;
    EXPECT_EQ(page.bands.first().geometry, QRect(20, 38, 748, 591));
    expectFooter(page, QRect(20, 629, 748, 17));
    expectRows(page, {
                         {"LblSemanaEpidemiologica", 532, 61, 192, C},
                         {"LblSemanaEpiNotificacaoNotificacao", 532, 81, 62, C},
                         {"LblSemanaEpiNotificacaoPrimeirosSintomas", 612, 81, 112, C},
                         {"LblDataSintomas", 591, 198, 149, L},
                         {"RLLblCNES", 479, 199, 0, L},
                     });
    EXPECT_EQ(page.text("LblSemanaEpidemiologica").caption, "Semana Epidemiológica");
    EXPECT_EQ(page.text("LblSemanaEpiNotificacaoNotificacao").caption, "Notificação");
    EXPECT_EQ(page.text("LblDataSintomas").caption, "Data Primeiros Sintomas");
    EXPECT_EQ(page.text("RLLblCNES").caption, "CNES");
}

// TamanhoCampo places the labels, except the neighbourhood, which keeps its own width even when
// it has been moved or widened.
TEST(NormalLayout, TamanhoCampoLeavesTheNeighbourhoodAlone) {
    reports::TFrmPreviewConclusao form(issued);
    form.RLReport1.text("RLLblBairro").box = QRect(1, 2, 300, 16);
    form.RLReport1.text("RLLblLogradouro").box = QRect(1, 2, 300, 16);
    form.TamanhoCampo();
    EXPECT_EQ(form.RLReport1.text("RLLblBairro").box, QRect(1, 2, 300, 16));
    EXPECT_EQ(form.RLReport1.text("RLLblLogradouro").box, QRect(247, 461, 370, 16));
}

TEST(NormalLayout, ConclusionPagePlacesEveryLabel) {
    const reports::TFrmPreviewConclusao form(issued);
    const Report& page = form.RLReport2;
    EXPECT_EQ(page.bands.first().geometry, QRect(20, 19, 748, 386));
    expectFooter(page, QRect(20, 405, 748, 16));

    const TextItem& heading = page.text("RLLabel1");
    EXPECT_EQ(heading.caption, "Dados Complementares do Caso");
    EXPECT_EQ(heading.box, QRect(1, 0, 746, 23));
    EXPECT_EQ(heading.alignment, C);
    EXPECT_TRUE(heading.framed);
    const TextItem& memo = page.text("RLMemo1");
    EXPECT_EQ(memo.box, QRect(4, 302, 737, 84));
    EXPECT_TRUE(memo.wrapped);
}

// The caption the paper form gives a printed value: the caption of the smallest box around it,
// or, in a box that captions several values, the nearest caption above the value.
QString captionOf(const Report& report, const QString& name) {
    const reports::Band& band = report.bands.first();
    const QRect value = report.text(name).box;
    const reports::FormBox* around = nullptr;
    for (const reports::FormBox& box : band.form) {
        if (box.frame.contains(value) &&
            (around == nullptr || box.frame.width() * box.frame.height() <
                                      around->frame.width() * around->frame.height())) {
            around = &box;
        }
    }
    if (around == nullptr) {
        return {};
    }
    if (!around->texts.isEmpty()) {
        return around->texts.first().text;
    }
    const TextItem* nearest = nullptr;
    for (const TextItem& caption : band.texts) {
        const bool above = caption.box.top() < value.top() && caption.box.left() < value.right() &&
                           value.left() < caption.box.right();
        if (!caption.caption.isEmpty() && around->frame.contains(caption.box) && above &&
            (nearest == nullptr || caption.box.top() > nearest->box.top())) {
            nearest = &caption;
        }
    }
    return nearest != nullptr ? nearest->caption : QString();
}

// Every value the tables print on the normal layout lies in the box of the paper form that
// names it.
TEST(NormalLayout, EveryValuePrintsInTheBoxThatNamesIt) {
    const reports::TFrmPreviewConclusao form(issued);
    struct Placed {
        const Report& page;
        const char* label;
        const char* caption;
    };
    const Report& notification = form.RLReport1;
    const Report& conclusion = form.RLReport2;
    const Placed placed[] = {
        {notification, "RLLblNuNotificacao", "Nº da Notificação"},
        {notification, "RLLblNomeAgravo", "Agravo/doença"},
        {notification, "RLLblCodAgravo", "Código (CID10)"},
        {notification, "RLLblDtNotificacao", "Data da Notificação"},
        {notification, "RLLblSemanaEpidemiologicaNotificacao", "Notificação"},
        {notification, "RLLblSemanaEpidemiologicaPrimeirosSintomas", "Primeiros Sintomas"},
        {notification, "RLLblUFNotificacao", "UF"},
        {notification, "RLLblMunicipioNotificacao", "Município de Notificação"},
        {notification, "RLLblCodMunicipioNotificacao", "Código (IBGE)"},
        {notification, "RLLblUnidadeNotificacao", "Unidade de Saúde (ou outra fonte notificadora)"},
        {notification, "RLLblCodUnidadeNotificacao", "CNES"},
        {notification, "RLLblDtSintomas", "Data Primeiros Sintomas"},
        {notification, "RLLblNomePaciente", "Nome do Paciente"},
        {notification, "RLLblDtNascimento", "Data de Nascimento"},
        {notification, "RLLblTpIdade", "Idade"},
        {notification, "RLLblNuIdade", "Idade"},
        {notification, "RLLblSexo", "Sexo"},
        {notification, "RLLblGestante", "Gestante"},
        {notification, "RLLblRacaCor", "Raça/Cor"},
        {notification, "RLLblEscolaridade", "Escolaridade"},
        {notification, "RLLblCartaoSUS", "Número do Cartão SUS"},
        {notification, "RLLblNomeMae", "Nome da mãe"},
        {notification, "RLLblUFResidencia", "UF"},
        {notification, "RLLblMunicipioResidencia", "Município de Residência"},
        {notification, "RLLblCodMunicipioResidencia", "Código (IBGE)"},
        {notification, "RLLblDistritoResidencia", "Distrito"},
        {notification, "RLLblBairro", "Bairro"},
        {notification, "RLLblLogradouro", "Logradouro (rua, avenida,...)"},
        {notification, "RLLblCodLogradouro", "Código"},
        {notification, "RLLblNumero", "Número"},
        {notification, "RLLblComplemento", "Complemento (apto., casa, ...)"},
        {notification, "RLLblGeocampo1", "Geo campo 1"},
        {notification, "RLLblGeocampo2", "Geo campo 2"},
        {notification, "RLLblReferencia", "Ponto de Referência"},
        {notification, "RLLblCEP", "CEP"},
        {notification, "RLLblZona", "Zona"},
        {notification, "RLLblDDD", "(DDD) Telefone"},
        {notification, "RLLblTelefone", "(DDD) Telefone"},
        {notification, "RLLblPais", "País (se residente fora do Brasil)"},
        {conclusion, "RLLabel2", "Data da Investigação"},
        {conclusion, "RLLabel3", "Classificação Final"},
        {conclusion, "RLLabel4", "Critério de Confirmação/Descarte"},
        {conclusion, "RLLabel5", "O caso é autóctone do município de residência?"},
        {conclusion, "RLLabel6", "UF"},
        {conclusion, "RLLabel7", "País"},
        {conclusion, "RLLabel8", "Município"},
        {conclusion, "RLLabel9", "Código (IBGE)"},
        {conclusion, "RLLabel10", "Distrito"},
        {conclusion, "RLLabel11", "Bairro"},
        {conclusion, "RLLabel12", "Doença Relacionada ao Trabalho"},
        {conclusion, "RLLabel13", "Evolução do Caso"},
        {conclusion, "RLLabel14", "Data do Óbito"},
        {conclusion, "RLLabel15", "Data do Encerramento"},
        {conclusion, "RLMemo1", "Observações"},
    };
    QStringList checked;
    for (const Placed& row : placed) {
        SCOPED_TRACE(row.label);
        checked << QLatin1String(row.label);
        EXPECT_EQ(captionOf(row.page, QLatin1String(row.label)).toStdString(), row.caption);
    }
    // Every value the tables print is placed above.
    for (const reports::PrintedValue& value : reports::notificationValues()) {
        EXPECT_TRUE(checked.contains(QLatin1String(value.label))) << value.label;
    }
    for (const QString& label : reports::TFrmPreviewConclusao::conclusionLabels()) {
        EXPECT_TRUE(checked.contains(label)) << label.toStdString();
    }
    EXPECT_TRUE(notification.text("RLLblNomePaciente").fitted);
    EXPECT_FALSE(conclusion.text("RLMemo1").fitted);
    EXPECT_FALSE(conclusion.text("RLLabel1").fitted);
    EXPECT_FALSE(
        reports::TFrmPreviewConclusaoNEW(issued).RLReport1.text("RLLblNomePaciente").fitted);
}

TEST(NormalLayout, ChainsTheConclusionPageOnlyWhenAsked) {
    reports::TFrmPreviewConclusao form(issued);
    EXPECT_EQ(form.document().pages.size(), 1);
    form.RLReport2Chained = true;
    const auto document = form.document();
    ASSERT_EQ(document.pages.size(), 2);
    EXPECT_EQ(document.pages[0].name(), "RLReport1");
    EXPECT_EQ(document.pages[1].name(), "RLReport2");
}

TEST(ValueTables, FillEveryValueLabelOfBothLayouts) {
    QStringList notification;
    for (const reports::PrintedValue& value : reports::notificationValues()) {
        notification << QLatin1String(value.label);
    }
    const QStringList& normalConclusion = reports::TFrmPreviewConclusao::conclusionLabels();
    const QStringList& economicConclusion = reports::TFrmPreviewConclusaoNEW::conclusionLabels();
    // The conclusion labels take the controls one for one.
    EXPECT_EQ(normalConclusion.size(), reports::conclusionControls().size());
    EXPECT_EQ(economicConclusion.size(), reports::conclusionControls().size());

    const reports::TFrmPreviewConclusao normal(issued);
    const reports::TFrmPreviewConclusaoNEW economic(issued);
    struct Page {
        const char* name;
        const Report& report;
        QStringList filled;
    };
    const Page pages[] = {
        {"normal notification page", normal.RLReport1, notification},
        {"normal conclusion page", normal.RLReport2, normalConclusion},
        {"economic page", economic.RLReport1, notification + economicConclusion},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(page.name);
        expectFilledFromTables(page.report, page.filled);
    }
}

TEST(EconomicLayout, PlacesEveryCaptionAndLabel) {
    const reports::TFrmPreviewConclusaoNEW form(issued);
    const Report& page = form.RLReport1;
    EXPECT_EQ(page.bands.first().geometry, QRect(20, 38, 748, 400));
    EXPECT_TRUE(page.bands.first().form.isEmpty());
    expectFooter(page, QRect(20, 438, 748, 17));
    expectRows(page, {
                         {"RLLabel4", 129, 11, 388, C},
                         {"Nº", 604, 14, 34, C},
                         {"RLLblNuNotificacao", 637, 14, 110, C},
                         {"RLLabel3", 129, 29, 388, C},
                         {"LblSemanaEpidemiologica", 558, 45, 192, C},
                         {"LblSemanaEpiNotificacaoNotificacao", 557, 60, 62, C},
                         {"LblSemanaEpiNotificacaoPrimeirosSintomas", 637, 60, 112, C},
                         {"RLLblSemanaEpidemiologicaNotificacao", 557, 74, 62, C},
                         {"RLLblSemanaEpidemiologicaPrimeirosSintomas", 637, 74, 112, C},
                         {"Agravo/doença:", 20, 97, 0, L},
                         {"RLLblNomeAgravo", 113, 97, 105, L},
                         {"Cód.(CID10):", 389, 97, 0, L},
                         {"RLLblCodAgravo", 461, 97, 74, C},
                         {"Data da Notifcação", 541, 97, 0, L},
                         {"RLLblDtNotificacao", 646, 97, 100, C},
                         {"UF:", 19, 115, 0, L},
                         {"RLLblUFNotificacao", 40, 115, 20, C},
                         {"Município de Not.:", 62, 115, 0, L},
                         {"RLLblMunicipioNotificacao", 166, 115, 146, L},
                         {"Cód.(IBGE):", 541, 115, 0, L},
                         {"RLLblCodMunicipioNotificacao", 606, 115, 98, C},
                         {"Unidade de Saúde:", 19, 131, 0, L},
                         {"RLLblUnidadeNotificacao", 127, 131, 137, L},
                         {"Cód. CNES:", 541, 131, 0, L},
                         {"RLLblCodUnidadeNotificacao", 605, 131, 84, C},
                         {"Nome do Paciente:", 19, 148, 0, L},
                         {"RLLblNomePaciente", 128, 148, 113, L},
                         {"LblDataSintomas", 600, 150, 149, L},
                         {"Idade:", 19, 163, 0, L},
                         {"RLLblNuIdade", 61, 163, 42, C},
                         {"RLLblTpIdade", 108, 163, 14, C},
                         {"1 - Hora", 123, 163, 0, L},
                         {"2 - Dia", 171, 163, 0, L},
                         {"3 - Mês", 209, 163, 0, L},
                         {"4 - Ano", 255, 163, 0, L},
                         {"Data de Nascimento:", 300, 163, 0, L},
                         {"RLLblDtNascimento", 417, 163, 116, C},
                         {"RLLblDtSintomas", 622, 172, 116, C},
                         {"Sexo:", 18, 179, 0, L},
                         {"RLLblSexo", 55, 179, 16, C},
                         {"Gestante:", 79, 179, 0, L},
                         {"RLLblGestante", 138, 179, 16, C},
                         {"Raça/Cor:", 164, 179, 0, L},
                         {"RLLblRacaCor", 223, 179, 16, C},
                         {"Escolaridade:", 248, 179, 0, L},
                         {"RLLblEscolaridade", 330, 179, 16, C},
                         {"Nº Cartão SUS:", 350, 179, 0, L},
                         {"RLLblCartaoSUS", 434, 179, 167, J},
                         {"Nome da Mãe:", 18, 195, 0, L},
                         {"RLLblNomeMae", 102, 195, 89, L},
                         {"UF:", 18, 213, 0, L},
                         {"RLLblUFResidencia", 39, 213, 20, C},
                         {"Município de Res.:", 62, 213, 0, L},
                         {"RLLblMunicipioResidencia", 168, 213, 147, L},
                         {"Cód.(IBGE):", 541, 213, 0, L},
                         {"RLLblCodMunicipioResidencia", 606, 213, 70, C},
                         {"Bairro:", 18, 229, 0, L},
                         {"RLLblBairro", 59, 229, 67, L},
                         {"Logradouro:", 224, 229, 0, L},
                         {"RLLblLogradouro", 298, 229, 99, L},
                         {"Cód. Log.:", 574, 229, 0, L},
                         {"RLLblCodLogradouro", 635, 229, 106, C},
                         {"Distrito:", 18, 245, 0, L},
                         {"RLLblDistritoResidencia", 66, 245, 134, L},
                         {"Número:", 309, 245, 0, L},
                         {"RLLblNumero", 363, 245, 52, C},
                         {"Complemento:", 417, 245, 0, L},
                         {"RLLblComplemento", 504, 245, 113, L},
                         {"Geo campo 1:", 18, 262, 0, L},
                         {"RLLblGeocampo1", 100, 262, 108, C},
                         {"Geo campo 2:", 222, 262, 0, L},
                         {"RLLblGeocampo2", 302, 262, 108, C},
                         {"Ponto de Referência:", 415, 262, 0, L},
                         {"RLLblReferencia", 535, 262, 93, L},
                         {"CEP:", 18, 278, 0, L},
                         {"RLLblCEP", 48, 278, 90, C},
                         {"(DDD) Telefone:", 143, 278, 0, L},
                         {"RLLblDDD", 239, 278, 20, C},
                         {"RLLblTelefone", 267, 278, 83, L},
                         {"Zona:", 356, 278, 0, L},
                         {"RLLblZona", 392, 279, 16, C},
                         {"País (se residente fora do Brasil):", 411, 278, 187, L},
                         {"RLLblPais", 601, 278, 57, L},
                         {"Data da Investigação:", 20, 318, 0, L},
                         {"RLLabel46", 139, 318, 90, C},
                         {"Classificação Final:", 231, 318, 0, L},
                         {"RLLabel48", 340, 318, 20, C},
                         {"Critério de Confirmação/Descarte:", 364, 318, 0, L},
                         {"RLLabel50", 557, 318, 20, C},
                         {"O caso é autóctone do município de residência?", 21, 336, 0, L},
                         {"RLLabel52", 291, 336, 20, C},
                         {"UF:", 314, 337, 0, L},
                         {"RLLabel54", 336, 337, 32, C},
                         {"País:", 370, 337, 0, L},
                         {"RLLabel56", 403, 337, 114, C},
                         {"Distrito:", 426, 352, 0, L},
                         {"RLLabel62", 475, 352, 114, C},
                         {"Bairro:", 591, 352, 0, L},
                         {"RLLabel64", 633, 352, 122, C},
                         {"Município:", 19, 353, 0, L},
                         {"RLLabel58", 81, 353, 200, C},
                         {"Código(IBGE):", 283, 353, 0, L},
                         {"RLLabel60", 361, 353, 64, C},
                         {"Doença Relacionada ao Trabalho:", 19, 369, 0, L},
                         {"RLLabel66", 203, 369, 20, C},
                         {"Evolução do Caso:", 227, 369, 0, L},
                         {"RLLabel68", 332, 369, 20, C},
                         {"Data do Óbito:", 355, 369, 0, L},
                         {"RLLabel70", 435, 369, 74, C},
                         {"Data do encerramento:", 513, 369, 0, L},
                         {"RLLabel72", 644, 369, 74, C},
                         {"Observações:", 20, 385, 0, L},
                     });
    EXPECT_TRUE(page.text("RLLblNuNotificacao").framed);
    EXPECT_EQ(page.text("RLLabel4").caption, "KORVA");
    EXPECT_EQ(page.text("LblDataSintomas").caption, "Data Primeiros Sintomas");

    const TextItem& section = page.text("RLLabel44");
    EXPECT_EQ(section.caption, "Dados Complementares do Caso");
    EXPECT_EQ(section.box, QRect(1, 297, 746, 17));
    EXPECT_TRUE(section.framed);
    EXPECT_EQ(section.alignment, C);

    // The remarks start on the line of their caption, in regular weight, and may grow.
    const TextItem& memo = page.text("RLMemo1");
    EXPECT_EQ(memo.box.topLeft(), QPoint(102, 386));
    EXPECT_EQ(memo.box.width(), 653);
    EXPECT_FALSE(memo.bold);
    EXPECT_TRUE(memo.wrapped);
}

} // namespace
