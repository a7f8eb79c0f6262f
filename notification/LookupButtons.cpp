#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::SpdBtnConsultaUFClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::UF, Sender);
}

void TFrmModelo::SpdBtnConsultaMunicipioClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Municipio, Sender);
}

void TFrmModelo::SpdBtnConsultaUnidadeClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Unidade, Sender);
}

void TFrmModelo::SpdBtnConsultaDistritoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Distrito, Sender);
}

void TFrmModelo::SpdBtnConsultaBairroClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Bairro, Sender);
}

void TFrmModelo::SpdBtnConsultaLogradouroClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Logradouro, Sender);
}

void TFrmModelo::SpdBtnConsultaPaisClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Pais, Sender);
}

void TFrmModelo::SpdBtnConsultaUFInvestigacaoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::UF, Sender);
}

void TFrmModelo::SpdBtnConsultaMunicipioInvestigacaoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Municipio, Sender);
}

void TFrmModelo::SpdBtnConsultaDistritoInvestigacaoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Distrito, Sender);
}

void TFrmModelo::SpdBtnConsultaBairroInvestigacaoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Bairro, Sender);
}

void TFrmModelo::SpdBtnConsultaPaisInvestigacaoClick(ui::Control* Sender) {
    lookUpKind(PlaceKind::Pais, Sender);
}

void TFrmModelo::placeLookupGrid(ui::TFramSeleciona& frame) {
    frame.DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    if (&frame == FramSelecionaPrincipal) {
        frame.setLeft(100);
    }
    frame.setTop(250);
}

void TFrmModelo::showLookupGrid(ui::TFramSeleciona& frame, const LookupColumns& columns) {
    ui::Grid& grid = frame.DBGrdSeleciona;
    grid.setColumn(0, columns.codeTitle, columns.codeField);
    grid.setColumn(1, columns.nameTitle, columns.nameField);
    frame.show();
}

} // namespace notification
