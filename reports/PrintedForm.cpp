#include "reports/PrintedForm.h"

#include <initializer_list>

namespace reports {

namespace {

enum class Caption {
    Above,  // over the values, inside the box
    Left,   // beside a one-character code, inside the box
    Around, // none of the form's own: the box holds printed headings
};

struct BoxDef {
    const char* caption;
    std::initializer_list<const char*> items;
    Caption where = Caption::Above;
    // The room the caption (and the legend) takes: beside the values for Left, the least inner
    // width of the box for Above.
    int room = 0;
    const char* legend = nullptr; // the codes the box accepts, under a Left caption
};

// From the values' boxes to the lines around them, in pixels. A printed line of the values is 16
// high and its text 13 high, centred; the form's captions are 12 high.
constexpr int sidePad = 3;
constexpr int captionHeight = 12;
constexpr int belowPad = 2;
constexpr int legendHeight = 11;
constexpr int legendBoxHeight = 26;

QRect itemsRect(const Band& band, std::initializer_list<const char*> names) {
    QRect united;
    for (const char* name : names) {
        for (const TextItem& item : band.texts) {
            if (item.name == QLatin1String(name)) {
                united |= item.box;
            }
        }
    }
    if (united.isNull()) {
        throw MissingItem(QLatin1String(*names.begin()));
    }
    return united;
}

FormBox boxAround(const Band& band, const BoxDef& def) {
    const QRect values = itemsRect(band, def.items);
    const QString caption = QString::fromUtf8(def.caption);
    FormBox box;
    switch (def.where) {
    case Caption::Above: {
        const int inner = std::max(values.width(), def.room);
        box.frame = QRect(values.left() - sidePad, values.top() - captionHeight,
                          inner + 2 * sidePad, values.height() + captionHeight + belowPad);
        box.texts.append(FormText{caption, QRect(box.frame.left() + sidePad, box.frame.top() + 1,
                                                 inner, captionHeight - 1)});
        break;
    }
    case Caption::Left: {
        const bool withLegend = def.legend != nullptr;
        const int top = withLegend ? values.top() - 4 : values.top() - belowPad;
        const int height = withLegend ? legendBoxHeight : values.height() + 2 * belowPad;
        box.frame = QRect(values.left() - def.room - 2 * sidePad, top,
                          def.room + values.width() + 3 * sidePad, height);
        const int left = box.frame.left() + sidePad;
        if (withLegend) {
            box.texts.append(FormText{caption, QRect(left, top + 1, def.room, captionHeight - 1)});
            box.texts.append(FormText{QString::fromUtf8(def.legend),
                                      QRect(left, top + captionHeight + 1, def.room, legendHeight),
                                      FormStyle::Legend});
        } else {
            box.texts.append(
                FormText{caption, QRect(left, values.top() + 2, def.room, captionHeight - 1)});
        }
        break;
    }
    case Caption::Around:
        box.frame = values.adjusted(-sidePad - 1, -sidePad, sidePad + 1, sidePad);
        break;
    }
    return box;
}

void addBoxes(Band& band, std::initializer_list<BoxDef> defs) {
    for (const BoxDef& def : defs) {
        band.form.append(boxAround(band, def));
    }
}

void addShaded(Band& band, const QRect& frame, const QString& text, FormStyle style) {
    band.form.append(FormBox{frame, true, {FormText{text, frame.adjusted(6, 0, -6, 0), style}}});
}

} // namespace

void addNotificationForm(Band& title) {
    addShaded(title, QRect(4, 4, 520, 40), QStringLiteral("FICHA DE NOTIFICAÇÃO"),
              FormStyle::Title);
    addShaded(title, QRect(4, 58, 28, 348), QStringLiteral("Notificação Individual"),
              FormStyle::SideHeading);
    addShaded(title, QRect(4, 409, 28, 178), QStringLiteral("Dados de Residência"),
              FormStyle::SideHeading);
    addBoxes(
        title,
        {
            {"Nº da Notificação", {"RLLblNuNotificacao"}},
            {"",
             {"LblSemanaEpidemiologica", "LblSemanaEpiNotificacaoNotificacao",
              "LblSemanaEpiNotificacaoPrimeirosSintomas", "RLLblSemanaEpidemiologicaNotificacao",
              "RLLblSemanaEpidemiologicaPrimeirosSintomas"},
             Caption::Around},
            {"Agravo/doença", {"RLLblNomeAgravo"}},
            {"Código (CID10)", {"RLLblCodAgravo"}},
            {"Data da Notificação", {"RLLblDtNotificacao"}},
            {"UF", {"RLLblUFNotificacao"}},
            {"Município de Notificação", {"RLLblMunicipioNotificacao"}},
            {"Código (IBGE)", {"RLLblCodMunicipioNotificacao"}},
            {"Unidade de Saúde (ou outra fonte notificadora)", {"RLLblUnidadeNotificacao"}},
            {"", {"RLLblCNES", "RLLblCodUnidadeNotificacao"}, Caption::Around},
            {"", {"LblDataSintomas", "RLLblDtSintomas"}, Caption::Around},
            {"Nome do Paciente", {"RLLblNomePaciente"}},
            {"Data de Nascimento", {"RLLblDtNascimento"}},
            {"Idade", {"RLLblNuIdade", "RLLblTpIdade"}},
            {"Sexo", {"RLLblSexo"}, Caption::Left, 30},
            {"Gestante", {"RLLblGestante"}, Caption::Left, 46},
            {"Raça/Cor", {"RLLblRacaCor"}, Caption::Left, 48},
            {"Escolaridade", {"RLLblEscolaridade"}, Caption::Left, 62},
            {"Número do Cartão SUS", {"RLLblCartaoSUS"}},
            {"Nome da mãe", {"RLLblNomeMae"}},
            {"UF", {"RLLblUFResidencia"}},
            {"Município de Residência", {"RLLblMunicipioResidencia"}},
            {"Código (IBGE)", {"RLLblCodMunicipioResidencia"}},
            {"Distrito", {"RLLblDistritoResidencia"}},
            {"Bairro", {"RLLblBairro"}},
            {"Logradouro (rua, avenida,...)", {"RLLblLogradouro"}},
            {"Código", {"RLLblCodLogradouro"}},
            {"Número", {"RLLblNumero"}},
            {"Complemento (apto., casa, ...)", {"RLLblComplemento"}},
            {"Geo campo 1", {"RLLblGeocampo1"}},
            {"Geo campo 2", {"RLLblGeocampo2"}},
            {"Ponto de Referência", {"RLLblReferencia"}},
            {"CEP", {"RLLblCEP"}},
            {"Zona", {"RLLblZona"}, Caption::Left, 28},
            {"(DDD) Telefone", {"RLLblDDD", "RLLblTelefone"}},
            {"País (se residente fora do Brasil)", {"RLLblPais"}},
        });
}

void addConclusionForm(Band& title) {
    addShaded(title, QRect(4, 72, 300, 18), QStringLiteral("Local Provável de Infecção"),
              FormStyle::Heading);
    addShaded(title, QRect(4, 250, 740, 26), QStringLiteral("INFORMAÇÕES COMPLEMENTARES"),
              FormStyle::Heading);
    addBoxes(
        title,
        {
            {"Data da Investigação", {"RLLabel2"}, Caption::Above, 96},
            {"Classificação Final", {"RLLabel3"}, Caption::Left, 118, "1-Confirmado 2-Descartado"},
            {"Critério de Confirmação/Descarte",
             {"RLLabel4"},
             Caption::Left,
             172,
             "1-Laboratório 2-Clínico-epidemiológico"},
            {"O caso é autóctone do município de residência?",
             {"RLLabel5"},
             Caption::Left,
             222,
             "1-Sim 2-Não 3-Indeterminado"},
            {"UF", {"RLLabel6"}},
            {"País", {"RLLabel7"}},
            {"Município", {"RLLabel8"}},
            {"Código (IBGE)", {"RLLabel9"}, Caption::Above, 66},
            {"Distrito", {"RLLabel10"}},
            {"Bairro", {"RLLabel11"}},
            {"Doença Relacionada ao Trabalho",
             {"RLLabel12"},
             Caption::Left,
             152,
             "1-Sim 2-Não 9-Ignorado"},
            {"Evolução do Caso",
             {"RLLabel13"},
             Caption::Left,
             282,
             "1-Cura 2-Óbito pelo agravo 3-Óbito por outras causas 9-Ignorado"},
            {"Data do Óbito", {"RLLabel14"}, Caption::Above, 64},
            {"Data do Encerramento", {"RLLabel15"}, Caption::Above, 104},
            {"Observações", {"RLMemo1"}},
        });
    // The remarks' box ends where the band does and grows with them; their first line starts at
    // the top of their place, so the caption stands a little higher.
    FormBox& remarks = title.form.last();
    remarks.frame.setBottom(itemsRect(title, {"RLMemo1"}).bottom());
    remarks.frame.setTop(remarks.frame.top() - 2);
    remarks.texts.first().box.translate(0, -2);
    remarks.growsWith = QStringLiteral("RLMemo1");
}

} // namespace reports
