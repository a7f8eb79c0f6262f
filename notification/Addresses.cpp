#include "notification/TFrmModelo.h"

namespace notification {

using enum LookupOrigin;

// The two addresses of the notification page, general to particular. A residence level's code
// edit searches by the code alone; the place of notification searches as typed.
void TFrmModelo::createAddresses() {
    notificationPlace_ = {FramSelecionaPrincipal,
                          {
                              {.origin = UFNotificacao,
                               .kind = PlaceKind::UF,
                               .name = EdtUFNotificacao,
                               .code = DBEdtUFNotificacao,
                               .next = EdtNomeMunicipioNotificacao,
                               .button = SpdBtnConsultaUF},
                              {.origin = MunicipioNotificacao,
                               .kind = PlaceKind::Municipio,
                               .name = EdtNomeMunicipioNotificacao,
                               .code = DBEdtCodMunicipioNotificacao,
                               .next = EdtNomeUnidadeNotificacao,
                               .above = UFNotificacao,
                               .rules = DigitsInCode | EnterNeedsName | EnterNeedsCode,
                               .button = SpdBtnConsultaMunicipio},
                              {.origin = UnidadeNotificacao,
                               .kind = PlaceKind::Unidade,
                               .name = EdtNomeUnidadeNotificacao,
                               .code = DBEdtCodUnidadeNotificacao,
                               .next = DBEdtDataSintomas,
                               .above = MunicipioNotificacao,
                               .rules = DigitsInCode,
                               .cnes = EdtCodCnes,
                               .button = SpdBtnConsultaUnidade},
                          }};
    // A neighbourhood or street typed freely keeps its name without a code; the first geographic
    // field lies within the street or, without one, the neighbourhood.
    residence_ = {FramSelecionaPrincipal,
                  {
                      {.origin = UFResidencia,
                       .kind = PlaceKind::UF,
                       .name = EdtUFResidencia,
                       .code = DBEdtUFResidencia,
                       .next = EdtNomeMunicipioResidencia,
                       .rules = CodeSearchesAlone | EnterNeedsName,
                       .button = SpdBtnConsultaUF},
                      {.origin = MunicipioResidencia,
                       .kind = PlaceKind::Municipio,
                       .name = EdtNomeMunicipioResidencia,
                       .code = DBEdtCodMunicipioResidencia,
                       .next = DBEdtDistrito,
                       .above = UFResidencia,
                       .rules = CodeSearchesAlone | DigitsInCode | EnterNeedsName,
                       .button = SpdBtnConsultaMunicipio},
                      {.origin = Distrito,
                       .kind = PlaceKind::Distrito,
                       .name = DBEdtDistrito,
                       .code = DBEdtCodDistritoResidencia,
                       .next = DBEdtNomeBairro,
                       .above = MunicipioResidencia,
                       .rules = CodeSearchesAlone,
                       .button = SpdBtnConsultaDistrito},
                      {.origin = Bairro,
                       .kind = PlaceKind::Bairro,
                       .name = DBEdtNomeBairro,
                       .code = DBEdtCodBairro,
                       .next = DBEdtNomeLogradouro,
                       .above = Distrito,
                       .rules = CodeSearchesAlone | NameStaysOnEmptyPick,
                       .button = SpdBtnConsultaBairro},
                      {.origin = Geocampo1,
                       .kind = PlaceKind::Geocampo1,
                       .name = EdtGeocampo1,
                       .code = DBEdtGeocampo1,
                       .next = EdtGeocampo2,
                       .above = Logradouro,
                       .button = SpdBtnGeocampo1},
                      {.origin = Geocampo2,
                       .kind = PlaceKind::Geocampo2,
                       .name = EdtGeocampo2,
                       .code = DBEdtGeocampo2,
                       .next = EdtReferencia,
                       .above = Geocampo1,
                       .button = SpdBtnGeocampo2},
                      {.origin = Logradouro,
                       .kind = PlaceKind::Logradouro,
                       .name = DBEdtNomeLogradouro,
                       .code = DBEdtCodLogradouro,
                       .next = EdtNumeroResidencia,
                       .above = Bairro,
                       .rules = CodeSearchesAlone | NameStaysOnEmptyPick,
                       .button = SpdBtnConsultaLogradouro},
                      // The country lies within nothing: it decides whether the levels above apply.
                      {.origin = Pais,
                       .kind = PlaceKind::Pais,
                       .name = EdtNomePais,
                       .code = DBEdtCodPais,
                       .next = EdtNomePais,
                       .button = SpdBtnConsultaPais},
                  }};
    addresses_ = {&notificationPlace_, &residence_};
}

} // namespace notification
