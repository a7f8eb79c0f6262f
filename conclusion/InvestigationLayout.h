#pragma once

#include "common/ControlPlace.h"
#include "common/FieldCaption.h"
#include "common/FindByName.h"

namespace conclusion {

using common::ControlPlace;

// The places of the investigation page's controls inside its scroll box.
inline constexpr ControlPlace investigationLayout[] = {
    {"DBdtDataInvestigacao", 89, 26, 60, 18},
    {"DBdtClassificacaoFinal", 378, 5, 14, 15},
    {"DBdtCriterioConfirmacao", 704, 8, 14, 14},
    {"DBdtCasoAutoctone", 382, 73, 14, 14},
    {"EdtNomeUFInfeccao", 445, 86, 20, 18},
    {"DBdtCodUFInfeccao", 445, 85, 20, 14},
    {"EdtNomePaisInfeccao", 487, 85, 255, 18},
    {"DBdtCodPaisInfeccao", 487, 85, 255, 16},
    {"EdtNomeMunicipioInfeccao", 49, 124, 189, 18},
    {"DBdtCodMunicipioInfeccao", 262, 125, 85, 18},
    {"DBdtNomeDistritoInfeccao", 388, 123, 173, 18},
    {"DBdtCodDistritoInfeccao", 388, 122, 173, 18},
    {"DBdtNomeBairroInfeccao", 588, 123, 151, 18},
    {"DBdtCodBairroInfeccao", 639, 111, 100, 18},
    {"DBdtDoencaTrabalho", 208, 164, 14, 13},
    {"DBdtEvolucaoCaso", 724, 152, 13, 14},
    {"DBdtDataObito", 82, 200, 60, 18},
    {"DBdtDataEncerramento", 268, 200, 60, 18},
    {"DBMemo1", 3, 280, 737, 133},
    // The red captions that the form lays over the picture of the place of infection.
    {"LblUFInfeccao", 454, 66, 16},
    {"LblPaisInfeccao", 496, 66, 26},
    {"LblDistritoInfeccao", 390, 109, 44},
    {"LblBairroInfeccao", 591, 107, 36},
    {"LblMunicipioInfeccao", 56, 107, 56},
    {"LblCodMunicipioInfeccao", 262, 110, 80},
    // The red frame around the neighbourhood of infection.
    {"ShpBairroInfeccao", 585, 119, 157, 25},
};

inline constexpr int investigationPictureLeft = 2;
inline constexpr int investigationPictureTop = 2;
inline constexpr int investigationPictureWidth = 753;
inline constexpr int investigationPictureHeight = 459;

using common::FieldCaption;

// What a screen reader says for each visible field of the page; the picture prints the captions
// and the codes of the fields that the form gives no label of its own.
inline constexpr FieldCaption investigationCaptions[] = {
    {"DBdtDataInvestigacao", "Data da Investigação"},
    {"DBdtClassificacaoFinal", "Classificação Final", nullptr, "1-Confirmado 2-Descartado"},
    {"DBdtCriterioConfirmacao", "Critério de Confirmação/Descarte", nullptr,
     "1-Laboratório 2-Clínico-epidemiológico"},
    {"DBdtCasoAutoctone", "O caso é autóctone do município de residência?", nullptr,
     "1-Sim 2-Não 3-Indeterminado"},
    {"EdtNomeUFInfeccao", "UF", "UF de Infecção", "sigla da unidade federada"},
    {"EdtNomePaisInfeccao", "País", "País de Infecção"},
    {"EdtNomeMunicipioInfeccao", "Município", "Município de Infecção"},
    {"DBdtCodMunicipioInfeccao", "Código (IBGE)", "Código (IBGE) do Município de Infecção",
     "código IBGE do município de infecção, seis dígitos"},
    {"DBdtNomeDistritoInfeccao", "Distrito", "Distrito de Infecção"},
    {"DBdtNomeBairroInfeccao", "Bairro", "Bairro de Infecção"},
    {"DBdtDoencaTrabalho", "Doença Relacionada ao Trabalho", nullptr, "1-Sim 2-Não 9-Ignorado"},
    {"DBdtEvolucaoCaso", "Evolução do Caso", nullptr,
     "1-Cura 2-Óbito pelo agravo 3-Óbito por outras causas 9-Ignorado"},
    {"DBdtDataObito", "Data do Óbito"},
    {"DBdtDataEncerramento", "Data do Encerramento"},
    {"DBMemo1", "Observações"},
};

// The place of a control of the page; nullptr when it has none.
constexpr const ControlPlace* findInvestigationPlace(const char* name) {
    return common::findByName(investigationLayout, name);
}

} // namespace conclusion
