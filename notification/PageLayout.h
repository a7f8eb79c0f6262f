#pragma once

#include "common/ControlPlace.h"
#include "common/FieldCaption.h"
#include "common/FindByName.h"

namespace notification {

using common::ControlPlace;

// The places that TamanhoCampoForm gives the notification page's controls; each keeps its height.
inline constexpr ControlPlace pageLayout[] = {
    {"PageControl1", 0, 44, 785},
    {"DBChckBxDuplicidade", 488, 5, 273},
    {"DBChckBxFluxoRetorno", 488, 22, 164},
    {"imgNotificacao", 0, 0, 756},
    {"DBEdtNumeroNotificacao", 626, 21, 118},
    {"LblSemanaEpidemiologica", 555, 63, 192},
    {"LblSemanaEpiNotificacaoNotificacao", 554, 79, 61},
    {"LblSemanaEpiPrimeirosSintomas", 637, 79, 110},
    {"DBdtSemanaEpidemiologicaNotificacao", 555, 94, 60},
    {"DBdtSemanaEpidemiologicaPrimeirosSintomas", 663, 94, 60},
    {"lblNomeAgravo", 63, 134, 378},
    {"DBedtSuspeita", 448, 118, 17},
    {"lblCodAgravo", 478, 134, 74},
    {"DBEdtDataNotificacao", 635, 130, 60},
    {"LblUFNotificacao", 53, 155, 18},
    {"EdtUFNotificacao", 44, 172, 20},
    {"LblMunicipioNotificacao", 99, 157, 135},
    {"EdtNomeMunicipioNotificacao", 95, 173, 515},
    {"LblCodMunicipioNotificacao", 627, 157, 114},
    {"DBEdtCodMunicipioNotificacao", 644, 173, 80},
    {"LblUnidadeNotificacao", 56, 198, 367},
    {"EdtNomeUnidadeNotificacao", 52, 214, 371},
    {"LblCodUnidadeNotificacao", 432, 198, 136},
    {"EdtCodCnes", 465, 214, 81},
    {"LblDataSintomas", 592, 198, 153},
    {"DBEdtDataSintomas", 635, 214, 60},
    {"EdtNomePaciente", 52, 253, 495},
    {"DBEdtDataNascimento", 635, 253, 60},
    {"DBEdtNumeroIdade", 70, 294, 25},
    {"DBEdtDescricaoIdade", 114, 291, 14},
    {"DBEdtSexo", 286, 283, 14},
    {"DBEdtGestante", 559, 282, 14},
    {"DBEdtRacaCor", 725, 283, 14},
    {"DBEdtEscolaridade", 725, 323, 14},
    {"DBEdtNumeroCartaoSUS", 98, 383, 98},
    {"EdtNomeMae", 300, 383, 438},
    {"EdtUFResidencia", 46, 419, 20},
    {"EdtNomeMunicipioResidencia", 93, 418, 312},
    {"DBEdtCodMunicipioResidencia", 431, 418, 85},
    {"DBEdtDistrito", 551, 419, 194},
    {"DBEdtNomeBairro", 54, 457, 157},
    {"DBEdtNomeLogradouro", 252, 457, 369},
    {"DBEdtCodLogradouro", 643, 457, 85},
    {"EdtNumeroResidencia", 52, 495, 51},
    {"EdtComplemento", 129, 495, 394},
    {"EdtGeocampo1", 542, 495, 190},
    {"EdtGeocampo2", 50, 530, 191},
    {"EdtReferencia", 282, 530, 301},
    {"MskEdtCEP", 644, 531, 59},
    {"EdtDDD", 63, 565, 20},
    {"EdtTelefone", 89, 565, 119},
    {"DBEdtZona", 426, 552, 14},
    {"EdtNomePais", 475, 565, 268},
};

// The labels over the residence's boxes, placed where they are made.
inline constexpr ControlPlace labelLayout[] = {
    {"LblBairroResidencia", 54, 443, 157},
    {"LblLogradouroResidencia", 252, 443, 369},
    {"LblGeocampo1", 542, 481, 190},
    {"LblGeocampo2", 50, 516, 191},
};

// Height of every edit box of the page.
inline constexpr int fieldHeight = 18;

using common::FieldCaption;

// What a screen reader says for each field, check box, button and grid of the page (and of the
// two selection grids over it); the buttons and check boxes are read by their own captions.
inline constexpr FieldCaption pageCaptions[] = {
    {"DBEdtNumeroNotificacao", "Nº da Notificação"},
    {"DBdtSemanaEpidemiologicaNotificacao", "Semana Epidemiológica",
     "Semana Epidemiológica da Notificação", "ano e semana, calculados pela data da notificação"},
    {"DBdtSemanaEpidemiologicaPrimeirosSintomas", "Semana Epidemiológica",
     "Semana Epidemiológica dos Primeiros Sintomas",
     "ano e semana, calculados pela data dos primeiros sintomas"},
    {"DBEdtDataNotificacao", "Data da Notificação"},
    {"EdtUFNotificacao", "UF", "UF de Notificação", "sigla da unidade federada"},
    {"EdtNomeMunicipioNotificacao", "Município de Notificação"},
    {"DBEdtCodMunicipioNotificacao", "Código (IBGE)", "Código (IBGE) do Município de Notificação",
     "código IBGE do município de notificação, seis dígitos"},
    {"EdtNomeUnidadeNotificacao", "Unidade de Saúde (ou outra fonte notificadora)"},
    {"EdtCodCnes", "Código", "Código da Unidade de Saúde",
     "código CNES do estabelecimento de saúde, sete dígitos"},
    {"DBEdtDataSintomas", "Data dos Primeiros Sintomas"},
    {"EdtNomePaciente", "Nome do Paciente"},
    {"DBEdtDataNascimento", "Data de Nascimento"},
    {"DBEdtNumeroIdade", "Idade", "Idade", "número de horas, dias, meses ou anos"},
    {"DBEdtDescricaoIdade", "Idade", "Unidade da Idade", "1-Hora 2-Dia 3-Mês 4-Ano"},
    {"DBEdtSexo", "Sexo", nullptr, "M-Masculino F-Feminino I-Ignorado"},
    {"DBEdtGestante", "Gestante", nullptr,
     "1-1º Trimestre 2-2º Trimestre 3-3º Trimestre 4-Idade gestacional ignorada 5-Não "
     "6-Não se aplica 9-Ignorado"},
    {"DBEdtRacaCor", "Raça/Cor", nullptr,
     "1-Branca 2-Preta 3-Amarela 4-Parda 5-Indígena 9-Ignorado"},
    {"DBEdtEscolaridade", "Escolaridade", nullptr,
     "00-Analfabeto 01-1ª a 4ª série incompleta do EF 02-4ª série completa do EF "
     "03-5ª à 8ª série incompleta do EF 04-Ensino fundamental completo "
     "05-Ensino médio incompleto 06-Ensino médio completo 07-Educação superior incompleta "
     "08-Educação superior completa 09-Ignorado 10-Não se aplica"},
    {"DBEdtNumeroCartaoSUS", "Número do Cartão SUS"},
    {"EdtNomeMae", "Nome da mãe"},
    {"EdtUFResidencia", "UF", "UF de Residência", "sigla da unidade federada"},
    {"EdtNomeMunicipioResidencia", "Município de Residência"},
    {"DBEdtCodMunicipioResidencia", "Código (IBGE)", "Código (IBGE) do Município de Residência",
     "código IBGE do município de residência, seis dígitos"},
    {"DBEdtDistrito", "Distrito"},
    {"DBEdtNomeBairro", "Bairro"},
    {"DBEdtNomeLogradouro", "Logradouro (rua, avenida,...)"},
    {"DBEdtCodLogradouro", "Código", "Código do Logradouro", "código do logradouro no cadastro"},
    {"EdtNumeroResidencia", "Número"},
    {"EdtComplemento", "Complemento (apto., casa, ...)"},
    {"EdtGeocampo1", "Geo campo 1"},
    {"EdtGeocampo2", "Geo campo 2"},
    {"EdtReferencia", "Ponto de Referência"},
    {"MskEdtCEP", "CEP"},
    {"EdtDDD", "(DDD) Telefone", "DDD"},
    {"EdtTelefone", "(DDD) Telefone", "Telefone"},
    {"DBEdtZona", "Zona", nullptr, "1-Urbana 2-Rural 3-Periurbana 9-Ignorado"},
    {"EdtNomePais", "País (se residente fora do Brasil)"},
    {"FramSelecionaPrincipal.DBGrdSeleciona", "Seleção"},
    {"FramSelInvestiga.DBGrdSeleciona", "Investigações", "Seleção da investigação"},
};

// The place of a control of the page; nullptr when it has none.
constexpr const ControlPlace* findPlace(const char* name) {
    const ControlPlace* laidOut = common::findByName(pageLayout, name);
    return laidOut != nullptr ? laidOut : common::findByName(labelLayout, name);
}

} // namespace notification
