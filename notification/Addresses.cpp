#include "notification/TFrmModelo.h"

namespace notification {

using enum LookupOrigin;

// The two addresses of the notification page, general to particular, a row a level as
// AddressLevel lists its columns. A residence level's code edit searches by the code alone; the
// place of notification searches as typed. A neighbourhood or street typed freely keeps its name
// without a code; the first geographic field lies within the street or, without one, the
// neighbourhood; the country lies within nothing: it decides whether the levels above apply.
void TFrmModelo::createAddresses() {
    const unsigned typedCode = DigitsInCode | EnterNeedsName | EnterNeedsCode;
    const unsigned byCode = CodeSearchesAlone | EnterNeedsName;
    const unsigned freeName = CodeSearchesAlone | NameStaysOnEmptyPick;
    notificationPlace_ = {
        FramSelecionaPrincipal,
        {
            {UFNotificacao, PlaceKind::UF, EdtUFNotificacao, DBEdtUFNotificacao,
             EdtNomeMunicipioNotificacao, None, 0, SpdBtnConsultaUF},
            {MunicipioNotificacao, PlaceKind::Municipio, EdtNomeMunicipioNotificacao,
             DBEdtCodMunicipioNotificacao, EdtNomeUnidadeNotificacao, UFNotificacao, typedCode,
             SpdBtnConsultaMunicipio},
            {UnidadeNotificacao, PlaceKind::Unidade, EdtNomeUnidadeNotificacao,
             DBEdtCodUnidadeNotificacao, DBEdtDataSintomas, MunicipioNotificacao, DigitsInCode,
             SpdBtnConsultaUnidade, EdtCodCnes},
        }};
    residence_ = {
        FramSelecionaPrincipal,
        {
            {UFResidencia, PlaceKind::UF, EdtUFResidencia, DBEdtUFResidencia,
             EdtNomeMunicipioResidencia, None, byCode, SpdBtnConsultaUF},
            {MunicipioResidencia, PlaceKind::Municipio, EdtNomeMunicipioResidencia,
             DBEdtCodMunicipioResidencia, DBEdtDistrito, UFResidencia, byCode | DigitsInCode,
             SpdBtnConsultaMunicipio},
            {Distrito, PlaceKind::Distrito, DBEdtDistrito, DBEdtCodDistritoResidencia,
             DBEdtNomeBairro, MunicipioResidencia, CodeSearchesAlone, SpdBtnConsultaDistrito},
            {Bairro, PlaceKind::Bairro, DBEdtNomeBairro, DBEdtCodBairro, DBEdtNomeLogradouro,
             Distrito, freeName, SpdBtnConsultaBairro},
            {Geocampo1, PlaceKind::Geocampo1, EdtGeocampo1, DBEdtGeocampo1, EdtGeocampo2,
             Logradouro, 0, SpdBtnGeocampo1},
            {Geocampo2, PlaceKind::Geocampo2, EdtGeocampo2, DBEdtGeocampo2, EdtReferencia,
             Geocampo1, 0, SpdBtnGeocampo2},
            {Logradouro, PlaceKind::Logradouro, DBEdtNomeLogradouro, DBEdtCodLogradouro,
             EdtNumeroResidencia, Bairro, freeName, SpdBtnConsultaLogradouro},
            {Pais, PlaceKind::Pais, EdtNomePais, DBEdtCodPais, EdtNomePais, None, 0,
             SpdBtnConsultaPais},
        }};
    addresses_ = {&notificationPlace_, &residence_};
}

} // namespace notification
