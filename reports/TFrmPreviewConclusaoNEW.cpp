#include "reports/TFrmPreviewConclusaoNEW.h"

namespace reports {

namespace {

constexpr auto L = Alignment::Left;
constexpr auto C = Alignment::Center;
constexpr auto J = Alignment::Justify;

// One item of the page, line by line from left to right. A caption has no name; a caption
// without a width reaches to the next item of its line.
struct Line {
    int top;
    const char* name;
    const char* caption;
    int left, width;
    Alignment alignment = L;
    bool framed = false;
};

const Line items[] = {
    {11, "RLLabel4", "KORVA", 129, 388, C},
    {14, nullptr, "Nº", 604, 34, C, true},
    {14, "RLLblNuNotificacao", "", 637, 110, C, true},
    {29, "RLLabel3", "KORVA NET - FICHA DE NOTIFICAÇÃO E CONCLUSÃO DE CASO", 129, 388, C},
    {45, "LblSemanaEpidemiologica", "Semana Epidemiológica", 558, 192, C},
    {60, "LblSemanaEpiNotificacaoNotificacao", "Notificação", 557, 62, C},
    {60, "LblSemanaEpiNotificacaoPrimeirosSintomas", "Primeiros Sintomas", 637, 112, C},
    {74, "RLLblSemanaEpidemiologicaNotificacao", "", 557, 62, C},
    {74, "RLLblSemanaEpidemiologicaPrimeirosSintomas", "", 637, 112, C},
    {97, nullptr, "Agravo/doença:", 20, 0},
    {97, "RLLblNomeAgravo", "", 113, 105},
    {97, nullptr, "Cód.(CID10):", 389, 0},
    {97, "RLLblCodAgravo", "", 461, 74, C},
    {97, nullptr, "Data da Notifcação", 541, 0},
    {97, "RLLblDtNotificacao", "", 646, 100, C},
    {115, nullptr, "UF:", 19, 0},
    {115, "RLLblUFNotificacao", "", 40, 20, C},
    {115, nullptr, "Município de Not.:", 62, 0},
    {115, "RLLblMunicipioNotificacao", "", 166, 146},
    {115, nullptr, "Cód.(IBGE):", 541, 0},
    {115, "RLLblCodMunicipioNotificacao", "", 606, 98, C},
    {131, nullptr, "Unidade de Saúde:", 19, 0},
    {131, "RLLblUnidadeNotificacao", "", 127, 137},
    {131, nullptr, "Cód. CNES:", 541, 0},
    {131, "RLLblCodUnidadeNotificacao", "", 605, 84, C},
    {148, nullptr, "Nome do Paciente:", 19, 0},
    {148, "RLLblNomePaciente", "", 128, 113},
    {150, "LblDataSintomas", "Data Primeiros Sintomas", 600, 149},
    {163, nullptr, "Idade:", 19, 0},
    {163, "RLLblNuIdade", "", 61, 42, C},
    {163, "RLLblTpIdade", "", 108, 14, C},
    {163, nullptr, "1 - Hora", 123, 0},
    {163, nullptr, "2 - Dia", 171, 0},
    {163, nullptr, "3 - Mês", 209, 0},
    {163, nullptr, "4 - Ano", 255, 0},
    {163, nullptr, "Data de Nascimento:", 300, 0},
    {163, "RLLblDtNascimento", "", 417, 116, C},
    {172, "RLLblDtSintomas", "", 622, 116, C},
    {179, nullptr, "Sexo:", 18, 0},
    {179, "RLLblSexo", "", 55, 16, C},
    {179, nullptr, "Gestante:", 79, 0},
    {179, "RLLblGestante", "", 138, 16, C},
    {179, nullptr, "Raça/Cor:", 164, 0},
    {179, "RLLblRacaCor", "", 223, 16, C},
    {179, nullptr, "Escolaridade:", 248, 0},
    {179, "RLLblEscolaridade", "", 330, 16, C},
    {179, nullptr, "Nº Cartão SUS:", 350, 0},
    {179, "RLLblCartaoSUS", "", 434, 167, J},
    {195, nullptr, "Nome da Mãe:", 18, 0},
    {195, "RLLblNomeMae", "", 102, 89},
    {213, nullptr, "UF:", 18, 0},
    {213, "RLLblUFResidencia", "", 39, 20, C},
    {213, nullptr, "Município de Res.:", 62, 0},
    {213, "RLLblMunicipioResidencia", "", 168, 147},
    {213, nullptr, "Cód.(IBGE):", 541, 0},
    {213, "RLLblCodMunicipioResidencia", "", 606, 70, C},
    {229, nullptr, "Bairro:", 18, 0},
    {229, "RLLblBairro", "", 59, 67},
    {229, nullptr, "Logradouro:", 224, 0},
    {229, "RLLblLogradouro", "", 298, 99},
    {229, nullptr, "Cód. Log.:", 574, 0},
    {229, "RLLblCodLogradouro", "", 635, 106, C},
    {245, nullptr, "Distrito:", 18, 0},
    {245, "RLLblDistritoResidencia", "", 66, 134},
    {245, nullptr, "Número:", 309, 0},
    {245, "RLLblNumero", "", 363, 52, C},
    {245, nullptr, "Complemento:", 417, 0},
    {245, "RLLblComplemento", "", 504, 113},
    {262, nullptr, "Geo campo 1:", 18, 0},
    {262, "RLLblGeocampo1", "", 100, 108, C},
    {262, nullptr, "Geo campo 2:", 222, 0},
    {262, "RLLblGeocampo2", "", 302, 108, C},
    {262, nullptr, "Ponto de Referência:", 415, 0},
    {262, "RLLblReferencia", "", 535, 93},
    {278, nullptr, "CEP:", 18, 0},
    {278, "RLLblCEP", "", 48, 90, C},
    {278, nullptr, "(DDD) Telefone:", 143, 0},
    {278, "RLLblDDD", "", 239, 20, C},
    {278, "RLLblTelefone", "", 267, 83},
    {278, nullptr, "Zona:", 356, 0},
    {279, "RLLblZona", "", 392, 16, C},
    {278, nullptr, "País (se residente fora do Brasil):", 411, 187},
    {278, "RLLblPais", "", 601, 57},
    {318, nullptr, "Data da Investigação:", 20, 0},
    {318, "RLLabel46", "", 139, 90, C},
    {318, nullptr, "Classificação Final:", 231, 0},
    {318, "RLLabel48", "", 340, 20, C},
    {318, nullptr, "Critério de Confirmação/Descarte:", 364, 0},
    {318, "RLLabel50", "", 557, 20, C},
    {336, nullptr, "O caso é autóctone do município de residência?", 21, 0},
    {336, "RLLabel52", "", 291, 20, C},
    {337, nullptr, "UF:", 314, 0},
    {337, "RLLabel54", "", 336, 32, C},
    {337, nullptr, "País:", 370, 0},
    {337, "RLLabel56", "", 403, 114, C},
    {352, nullptr, "Distrito:", 426, 0},
    {352, "RLLabel62", "", 475, 114, C},
    {352, nullptr, "Bairro:", 591, 0},
    {352, "RLLabel64", "", 633, 122, C},
    {353, nullptr, "Município:", 19, 0},
    {353, "RLLabel58", "", 81, 200, C},
    {353, nullptr, "Código(IBGE):", 283, 0},
    {353, "RLLabel60", "", 361, 64, C},
    {369, nullptr, "Doença Relacionada ao Trabalho:", 19, 0},
    {369, "RLLabel66", "", 203, 20, C},
    {369, nullptr, "Evolução do Caso:", 227, 0},
    {369, "RLLabel68", "", 332, 20, C},
    {369, nullptr, "Data do Óbito:", 355, 0},
    {369, "RLLabel70", "", 435, 74, C},
    {369, nullptr, "Data do encerramento:", 513, 0},
    {369, "RLLabel72", "", 644, 74, C},
    {385, nullptr, "Observações:", 20, 0},
};

// Where the caption at index i ends: at the next item to its right on its line, or at the
// band's edge.
int captionWidth(qsizetype i) {
    int right = 748;
    for (const Line& other : items) {
        if (std::abs(other.top - items[i].top) <= 2 && other.left > items[i].left) {
            right = std::min(right, other.left);
        }
    }
    return right - items[i].left;
}

} // namespace

TFrmPreviewConclusaoNEW::TFrmPreviewConclusaoNEW(const QDateTime& issued)
    : RLReport1(QStringLiteral("RLReport1")) {
    Band& title = RLReport1.addBand(QStringLiteral("RLBand1"), QRect(20, 38, 748, 400));
    for (qsizetype i = 0; i < qsizetype(std::size(items)); ++i) {
        const Line& line = items[i];
        const int width = line.width > 0 ? line.width : captionWidth(i);
        TextItem& item =
            addText(title, line.name ? QLatin1String(line.name) : QLatin1String(),
                    QString::fromUtf8(line.caption), line.left, line.top, width, line.alignment);
        item.framed = line.framed;
    }
    TextItem& heading = addText(title, QStringLiteral("RLLabel44"),
                                QStringLiteral("Dados Complementares do Caso"), 1, 297, 746, C);
    heading.box.setHeight(17);
    heading.framed = true;
    // The remarks start on the line of their caption and grow the band downwards.
    TextItem& memo = addText(title, QStringLiteral("RLMemo1"), QString(), 102, 386, 653);
    memo.box.setHeight(14);
    memo.bold = false;
    memo.wrapped = true;
    addFooter(RLReport1, QRect(20, 438, 748, 17), issued);
}

const QStringList& TFrmPreviewConclusaoNEW::conclusionLabels() {
    static const QStringList labels{
        QStringLiteral("RLLabel46"), QStringLiteral("RLLabel48"), QStringLiteral("RLLabel50"),
        QStringLiteral("RLLabel52"), QStringLiteral("RLLabel54"), QStringLiteral("RLLabel56"),
        QStringLiteral("RLLabel58"), QStringLiteral("RLLabel60"), QStringLiteral("RLLabel62"),
        QStringLiteral("RLLabel64"), QStringLiteral("RLLabel66"), QStringLiteral("RLLabel68"),
        QStringLiteral("RLLabel70"), QStringLiteral("RLLabel72"), QStringLiteral("RLMemo1"),
    };
    return labels;
}

} // namespace reports
