#include "reports/TFrmPreviewConclusao.h"

#include "reports/PrintedForm.h"

namespace reports {

namespace {

constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Center;

struct Placed {
    const char* name;
    int left, top, width;
    Alignment alignment;
};

// The notification page's value labels as TamanhoCampo places them.
const Placed notificationLabels[] = {
    {"RLLblNuNotificacao", 632, 25, 116, C},
    {"RLLblNomeAgravo", 59, 135, 388, L},
    {"RLLblCodAgravo", 484, 133, 74, C},
    {"RLLblDtNotificacao", 610, 133, 116, C},
    {"RLLblSemanaEpidemiologicaNotificacao", 532, 95, 62, C},
    {"RLLblSemanaEpidemiologicaPrimeirosSintomas", 612, 95, 112, C},
    {"RLLblUFNotificacao", 49, 175, 20, C},
    {"RLLblMunicipioNotificacao", 100, 175, 509, L},
    {"RLLblCodMunicipioNotificacao", 639, 175, 98, C},
    {"RLLblUnidadeNotificacao", 49, 217, 368, L},
    {"RLLblCodUnidadeNotificacao", 447, 217, 122, C},
    {"RLLblDtSintomas", 610, 217, 116, C},
    {"RLLblNomePaciente", 49, 256, 504, L},
    {"RLLblDtNascimento", 610, 257, 116, C},
    {"RLLblTpIdade", 115, 288, 12, C},
    {"RLLblNuIdade", 47, 301, 78, C},
    {"RLLblSexo", 287, 283, 12, C},
    {"RLLblGestante", 559, 282, 12, C},
    {"RLLblRacaCor", 726, 284, 12, C},
    {"RLLblEscolaridade", 728, 324, 12, C},
    {"RLLblCartaoSUS", 43, 386, 234, C},
    {"RLLblNomeMae", 305, 386, 424, L},
    {"RLLblUFResidencia", 42, 423, 28, C},
    {"RLLblMunicipioResidencia", 95, 423, 316, L},
    {"RLLblCodMunicipioResidencia", 420, 423, 106, C},
    {"RLLblDistritoResidencia", 540, 423, 134, L},
    {"RLLblLogradouro", 247, 461, 370, L},
    {"RLLblCodLogradouro", 636, 459, 106, C},
    {"RLLblNumero", 54, 499, 52, C},
    {"RLLblComplemento", 130, 499, 391, L},
    {"RLLblGeocampo1", 555, 499, 179, C},
    {"RLLblGeocampo2", 59, 531, 186, C},
    {"RLLblReferencia", 282, 531, 300, L},
    {"RLLblCEP", 613, 531, 122, C},
    {"RLLblZona", 428, 553, 12, C},
    {"RLLblDDD", 54, 569, 20, C},
    {"RLLblTelefone", 82, 569, 83, L},
    {"RLLblPais", 470, 569, 267, L},
};

const Placed conclusionValueLabels[] = {
    {"RLLabel2", 84, 52, 53, L},     {"RLLabel3", 379, 28, 14, C},
    {"RLLabel4", 705, 31, 14, C},    {"RLLabel5", 382, 95, 14, C},
    {"RLLabel6", 442, 112, 28, C},   {"RLLabel7", 491, 110, 243, L},
    {"RLLabel8", 44, 151, 199, L},   {"RLLabel9", 271, 150, 53, L},
    {"RLLabel10", 380, 150, 183, L}, {"RLLabel11", 580, 149, 161, L},
    {"RLLabel12", 210, 186, 14, C},  {"RLLabel13", 724, 174, 14, C},
    {"RLLabel14", 82, 226, 59, L},   {"RLLabel15", 258, 226, 59, L},
};

// Every one-line item of a page's form prints inside its box.
void fitToBoxes(Band& title) {
    for (TextItem& item : title.texts) {
        item.fitted = !item.framed && !item.wrapped;
    }
}

} // namespace

TFrmPreviewConclusao::TFrmPreviewConclusao(const QDateTime& issued)
    : RLReport1(QStringLiteral("RLReport1")), RLReport2(QStringLiteral("RLReport2")) {
    createNotificationPage(issued);
    createConclusionPage(issued);
    FormCreate();
    Band& notificationTitle = RLReport1.band(QStringLiteral("RLBand1"));
    fitToBoxes(notificationTitle);
    addNotificationForm(notificationTitle);
    Band& conclusionTitle = RLReport2.band(QStringLiteral("RLBand1"));
    fitToBoxes(conclusionTitle);
    addConclusionForm(conclusionTitle);
}

void TFrmPreviewConclusao::FormCreate() {
    TamanhoCampo();
}

void TFrmPreviewConclusao::createNotificationPage(const QDateTime& issued) {
    RLReport1.margins = Margins{3, 0, 2, 0};
    Band& title = RLReport1.addBand(QStringLiteral("RLBand1"), QRect(20, 38, 748, 591));
    addText(title, QStringLiteral("LblSemanaEpidemiologica"),
            QStringLiteral("Semana Epidemiológica"), 532, 61, 192, C);
    addText(title, QStringLiteral("LblSemanaEpiNotificacaoNotificacao"),
            QStringLiteral("Notificação"), 532, 81, 62, C);
    addText(title, QStringLiteral("LblSemanaEpiNotificacaoPrimeirosSintomas"),
            QStringLiteral("Primeiros Sintomas"), 612, 81, 112, C);
    addText(title, QStringLiteral("LblDataSintomas"), QStringLiteral("Data Primeiros Sintomas"),
            591, 198, 149);
    addText(title, QStringLiteral("RLLblCNES"), QStringLiteral("CNES"), 479, 199, 40);
    // Placed by TamanhoCampo; only the neighbourhood keeps its own place.
    for (const Placed& label : notificationLabels) {
        addText(title, QLatin1String(label.name), QString(), 0, 0, 0, label.alignment);
    }
    addText(title, QStringLiteral("RLLblBairro"), QString(), 45, 460, 190);
    addFooter(RLReport1, QRect(20, 629, 748, 17), issued);
}

void TFrmPreviewConclusao::createConclusionPage(const QDateTime& issued) {
    RLReport2.margins = Margins{0, 5, 0, 5};
    Band& title = RLReport2.addBand(QStringLiteral("RLBand1"), QRect(20, 19, 748, 386));
    TextItem& heading = addText(title, QStringLiteral("RLLabel1"),
                                QStringLiteral("Dados Complementares do Caso"), 1, 0, 746, C);
    heading.box.setHeight(23);
    heading.framed = true;
    for (const Placed& label : conclusionValueLabels) {
        addText(title, QLatin1String(label.name), QString(), label.left, label.top, label.width,
                label.alignment);
    }
    TextItem& memo = addText(title, QStringLiteral("RLMemo1"), QString(), 4, 302, 737);
    memo.box.setHeight(84);
    memo.wrapped = true;
    addFooter(RLReport2, QRect(20, 405, 748, 16), issued);
}

void TFrmPreviewConclusao::TamanhoCampo() {
    for (const Placed& label : notificationLabels) {
        TextItem& item = RLReport1.text(QLatin1String(label.name));
        item.box.moveTo(label.left, label.top);
        item.box.setWidth(label.width);
    }
}

Document TFrmPreviewConclusao::document() const {
    Document document{{RLReport1}};
    if (RLReport2Chained) {
        document.pages.append(RLReport2);
    }
    return document;
}

const QStringList& TFrmPreviewConclusao::conclusionLabels() {
    static const QStringList labels = [] {
        QStringList names;
        for (const Placed& label : conclusionValueLabels) {
            names << QLatin1String(label.name);
        }
        names << QStringLiteral("RLMemo1");
        return names;
    }();
    return labels;
}

} // namespace reports
