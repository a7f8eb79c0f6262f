#include "notification/PlaceLookup.h"

#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <QList>

namespace notification {

namespace {

// A lookup reads the place and the places it lies within; a country lies within none.
QList<PlaceKind> searchedLevels(PlaceKind kind) {
    switch (kind) {
    case PlaceKind::UF:
        return {PlaceKind::UF};
    case PlaceKind::Municipio:
        return {PlaceKind::UF, PlaceKind::Municipio};
    case PlaceKind::Unidade:
        return {PlaceKind::UF, PlaceKind::Municipio, PlaceKind::Unidade};
    case PlaceKind::Distrito:
        return {PlaceKind::UF, PlaceKind::Municipio, PlaceKind::Distrito};
    case PlaceKind::Bairro:
        return {PlaceKind::UF, PlaceKind::Municipio, PlaceKind::Distrito, PlaceKind::Bairro};
    case PlaceKind::Logradouro:
        return {PlaceKind::UF, PlaceKind::Municipio, PlaceKind::Distrito, PlaceKind::Bairro,
                PlaceKind::Logradouro};
    case PlaceKind::Pais:
        break;
    }
    return {PlaceKind::Pais};
}

} // namespace

std::array<QString*, 3> TFrmModelo::placeRegisters(PlaceKind kind) {
    switch (kind) {
    case PlaceKind::UF:
        return {&SiglaUF, &CodigoUF, nullptr};
    case PlaceKind::Municipio:
        return {&NomeMunicipio, &CodigoMunicipio, nullptr};
    case PlaceKind::Unidade:
        return {&NomeUnidade, &CodigoUnidade, &CodigoCnes};
    case PlaceKind::Distrito:
        return {&NomeDistrito, &CodigoDistrito, nullptr};
    case PlaceKind::Bairro:
        return {&NomeBairro, &CodigoBairro, nullptr};
    case PlaceKind::Logradouro:
        return {&NomeLogradouro, &CodigoLogradouro, nullptr};
    case PlaceKind::Pais:
        break;
    }
    return {&NomePais, &CodigoPais, nullptr};
}

void TFrmModelo::runPlaceLookup(PlaceKind kind, ui::Control* Sender, LookupGrid grid) {
    const bool principal = grid == LookupGrid::Principal;
    switch (kind) {
    case PlaceKind::UF:
        return principal ? SpdBtnConsultaUFClick(Sender)
                         : SpdBtnConsultaUFInvestigacaoClick(Sender);
    case PlaceKind::Municipio:
        return principal ? SpdBtnConsultaMunicipioClick(Sender)
                         : SpdBtnConsultaMunicipioInvestigacaoClick(Sender);
    case PlaceKind::Unidade:
        return SpdBtnConsultaUnidadeClick(Sender);
    case PlaceKind::Distrito:
        return principal ? SpdBtnConsultaDistritoClick(Sender)
                         : SpdBtnConsultaDistritoInvestigacaoClick(Sender);
    case PlaceKind::Bairro:
        return principal ? SpdBtnConsultaBairroClick(Sender)
                         : SpdBtnConsultaBairroInvestigacaoClick(Sender);
    case PlaceKind::Logradouro:
        return SpdBtnConsultaLogradouroClick(Sender);
    case PlaceKind::Pais:
        break;
    }
    principal ? SpdBtnConsultaPaisClick(Sender) : SpdBtnConsultaPaisInvestigacaoClick(Sender);
}

Place TFrmModelo::findPlace(PlaceKind kind, const PlaceSearch& search, ui::Control* Sender,
                            LookupGrid grid) {
    for (const auto& [level, place] : search) {
        const auto registers = placeRegisters(level);
        *registers[0] = place.name;
        *registers[1] = place.code;
        if (registers[2] != nullptr) {
            *registers[2] = place.cnes;
        }
    }
    runPlaceLookup(kind, Sender, grid);
    const auto registers = placeRegisters(kind);
    return {*registers[0], *registers[1], registers[2] != nullptr ? *registers[2] : QString()};
}

void TFrmModelo::lookUpPlace(PlaceKind kind, const PlaceAddress& address, ui::Control* Sender,
                             SearchBy by, LookupGrid grid) {
    PlaceSearch search;
    for (const PlaceKind level : searchedLevels(kind)) {
        const auto edits = address.find(level);
        if (edits != address.end()) {
            const PlaceEdits& place = edits->second;
            search[level] = {place.name->text(), place.code->text(),
                             place.cnes != nullptr ? place.cnes->text() : QString()};
        }
    }
    if (by == SearchBy::Code) {
        search[kind].name.clear();
    }
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    const bool wasEditing = notificacao.state() == data::RecordBuffer::State::Edit;
    const Place found = findPlace(kind, search, Sender, grid);
    // A unique municipality of the key may have loaded the stored notification, which showed
    // its own places: writing this address back would overwrite them.
    if (!wasEditing && notificacao.state() == data::RecordBuffer::State::Edit) {
        return;
    }
    const PlaceEdits& edits = address.at(kind);
    edits.name->setText(found.name);
    edits.code->setText(found.code);
    if (edits.cnes != nullptr) {
        edits.cnes->setText(found.cnes);
    }
}

PlaceAddress TFrmModelo::notificationAddress() const {
    return {
        {PlaceKind::UF, {EdtUFNotificacao, DBEdtUFNotificacao}},
        {PlaceKind::Municipio, {EdtNomeMunicipioNotificacao, DBEdtCodMunicipioNotificacao}},
        {PlaceKind::Unidade, {EdtNomeUnidadeNotificacao, DBEdtCodUnidadeNotificacao, EdtCodCnes}}};
}

PlaceAddress TFrmModelo::residenceAddress() const {
    return {{PlaceKind::UF, {EdtUFResidencia, DBEdtUFResidencia}},
            {PlaceKind::Municipio, {EdtNomeMunicipioResidencia, DBEdtCodMunicipioResidencia}},
            {PlaceKind::Distrito, {DBEdtDistrito, DBEdtCodDistritoResidencia}},
            {PlaceKind::Bairro, {DBEdtNomeBairro, DBEdtCodBairro}},
            {PlaceKind::Logradouro, {DBEdtNomeLogradouro, DBEdtCodLogradouro}}};
}

PlaceAddress TFrmModelo::countryAddress() const {
    return {{PlaceKind::Pais, {EdtNomePais, DBEdtCodPais}}};
}

void TFrmModelo::resolveNotificationPlace(PlaceKind kind, ui::Control* Sender) {
    lookUpPlace(kind, notificationAddress(), Sender);
}

// Searched by the code when the code edit asks: the name still on screen is the old one. The
// country's code edit searches as typed: the country's name wins.
void TFrmModelo::resolveResidencePlace(PlaceKind kind, ui::Control* Sender) {
    const PlaceAddress address = kind == PlaceKind::Pais ? countryAddress() : residenceAddress();
    const bool byCode = kind != PlaceKind::Pais && Sender == address.at(kind).code;
    lookUpPlace(kind, address, Sender, byCode ? SearchBy::Code : SearchBy::Typed);
}

bool TFrmModelo::takeLookupMatch(PlaceKind kind, ui::TFramSeleciona& frame,
                                 const LookupColumns& columns) {
    const data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    if (selecao.rowCount() == 1) {
        const auto registers = placeRegisters(kind);
        *registers[0] = selecao.text(1);
        *registers[1] = selecao.text(0);
        if (registers[2] != nullptr) {
            *registers[2] = selecao.text(2);
        }
        return true;
    }
    if (!CarregandoRegistro) {
        showLookupGrid(frame, columns);
    }
    return false;
}

} // namespace notification
