#pragma once

#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/FramSeleciona.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"

namespace notification {

// The controls of the notification form, created and owned by TFrmModelo (FormControls.cpp) and
// named as on the paper form. Kept apart from the form's handlers so that each reads on its own;
// the form inherits them publicly, so they stay TFrmModelo's members for every caller.
struct NotificationControls {
    // --- Top row -------------------------------------------------------------------------------

    ui::Control* BtBtnSalvar{};
    ui::Control* BtBtnExcluir{};
    ui::Control* BtBtnCancelar{};
    ui::Control* BtBtnImprimir{};
    ui::Control* BtBtnSair{};
    ui::CheckBox* DBChckBxDuplicidade{};
    ui::CheckBox* DBChckBxFluxoRetorno{};
    ui::Control* LblFluxoRetorno{};

    // --- Pages ---------------------------------------------------------------------------------

    ui::PageControl* PageControl1{};
    ui::TabSheet* TabSheet1{};
    ui::TabSheet* TabSheet2{};
    ui::Control* ScrollBox1{};
    ui::Control* ScrollBox2{};
    ui::Control* imgNotificacao{};
    ui::Control* ImgInvestigacao{};

    // --- Notification page, in tab order -------------------------------------------------------

    ui::Edit* DBEdtNumeroNotificacao{};
    ui::Edit* DBdtSemanaEpidemiologicaNotificacao{};
    ui::Edit* DBdtSemanaEpidemiologicaPrimeirosSintomas{};
    ui::Edit* DBedtSuspeita{};
    ui::Edit* DBEdtDataNotificacao{};
    ui::Edit* EdtUFNotificacao{};
    ui::Edit* EdtNomeMunicipioNotificacao{};
    ui::Edit* DBEdtCodMunicipioNotificacao{};
    ui::Edit* EdtNomeUnidadeNotificacao{};
    ui::Edit* EdtCodCnes{};
    ui::Edit* DBEdtDataSintomas{};
    ui::Edit* EdtNomePaciente{};
    ui::Edit* DBEdtDataNascimento{};
    ui::Edit* DBEdtNumeroIdade{};
    ui::Edit* DBEdtDescricaoIdade{};
    ui::Edit* DBEdtSexo{};
    ui::Edit* DBEdtGestante{};
    ui::Edit* DBEdtRacaCor{};
    ui::Edit* DBEdtEscolaridade{};
    ui::Edit* DBEdtNumeroCartaoSUS{};
    ui::Edit* EdtNomeMae{};
    ui::Edit* EdtUFResidencia{};
    ui::Edit* EdtNomeMunicipioResidencia{};
    ui::Edit* DBEdtCodMunicipioResidencia{};
    ui::Edit* DBEdtDistrito{};
    ui::Edit* DBEdtNomeBairro{};
    ui::Edit* DBEdtNomeLogradouro{};
    ui::Edit* DBEdtCodLogradouro{};
    ui::Edit* EdtNumeroResidencia{};
    ui::Edit* EdtComplemento{};
    ui::Edit* EdtGeocampo1{};
    ui::Edit* EdtGeocampo2{};
    ui::Edit* EdtReferencia{};
    ui::Edit* MskEdtCEP{};
    ui::Edit* EdtDDD{};
    ui::Edit* EdtTelefone{};
    ui::Edit* DBEdtZona{};
    ui::Edit* EdtNomePais{};
    // Never shown: the codes behind the names and the scrambled personal texts.
    ui::Edit* DBEdtUFNotificacao{};
    ui::Edit* Editus{};
    ui::Edit* DBEdtCodUnidadeNotificacao{};
    ui::Edit* DBEdtNomePaciente{};
    ui::Edit* DBEdtNomeMae{};
    ui::Edit* DBEdtUFResidencia{};
    ui::Edit* DBEdtCodDistritoResidencia{};
    ui::Edit* DBEdtCodBairro{};
    ui::Edit* DBEdtNumeroResidencia{};
    ui::Edit* DBEdtComplemento{};
    ui::Edit* DBEdtGeocampo1{};
    ui::Edit* DBEdtGeocampo2{};
    ui::Edit* DBEdtReferencia{};
    ui::Edit* DBEdtDDD{};
    ui::Edit* DBEdtTelefone{};
    ui::Edit* DBEdtCodPais{};

    // --- Notification page, labels and marks ---------------------------------------------------

    ui::Control* lblNomeAgravo{};
    ui::Control* lblCodAgravo{};
    ui::Control* LblDataSintomas{};
    ui::Control* LblSemanaEpiPrimeirosSintomas{};
    ui::Control* LblSemanaEpidemiologica{};
    ui::Control* LblSemanaEpiNotificacaoNotificacao{};
    ui::Control* LblUFNotificacao{};
    ui::Control* LblMunicipioNotificacao{};
    ui::Control* LblCodMunicipioNotificacao{};
    ui::Control* LblUnidadeNotificacao{};
    ui::Control* LblCodUnidadeNotificacao{};
    ui::Control* LblBairroResidencia{};
    ui::Control* LblLogradouroResidencia{};
    ui::Control* LblGeocampo1{};
    ui::Control* LblGeocampo2{};
    ui::Control* ShapeBairro{};
    ui::Control* ShapeLogradouro{};

    // --- Hidden lookup buttons (their clicks are the lookup routines) --------------------------

    ui::Control* SpdBtnConsultaUF{};
    ui::Control* SpdBtnConsultaMunicipio{};
    ui::Control* SpdBtnConsultaUnidade{};
    ui::Control* SpdBtnConsultaDistrito{};
    ui::Control* SpdBtnConsultaBairro{};
    ui::Control* SpdBtnConsultaLogradouro{};
    ui::Control* SpdBtnConsultaPais{};
    ui::Control* SpdBtnGeocampo1{};
    ui::Control* SpdBtnGeocampo2{};
    ui::Control* SpdBtnConsultaUFInvestigacao{};
    ui::Control* SpdBtnConsultaMunicipioInvestigacao{};
    ui::Control* SpdBtnConsultaDistritoInvestigacao{};
    ui::Control* SpdBtnConsultaBairroInvestigacao{};
    ui::Control* SpdBtnConsultaPaisInvestigacao{};

    // --- Selection frames and the print menu ---------------------------------------------------

    ui::TFramSeleciona* FramSelecionaPrincipal{};
    ui::TFramSeleciona* FramSelInvestiga{};
    ui::PopupMenu* PopupMenu1{};
    ui::MenuItem* Economico1{};
    ui::MenuItem* Normal1{};
};

} // namespace notification
