#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::wireFindingAndPlaceHandlers() {
    DBEdtNumeroNotificacao->onEnter = [this] { DBEdtNumeroNotificacaoEnter(); };
    DBEdtNumeroNotificacao->onKeyPress = [this](QChar& key) {
        DBEdtNumeroNotificacaoKeyPress(key);
    };
    DBEdtNumeroNotificacao->onExit = [this] { DBEdtNumeroNotificacaoExit(); };

    for (ui::Edit* uf : {EdtUFNotificacao, DBEdtUFNotificacao}) {
        uf->onEnter = [this, uf] { DBEdtDistrito1Enter(uf); };
        uf->onKeyPress = [this](QChar& key) { EdtUFNotificacaoKeyPress(key); };
        uf->onExit = [this, uf] { EdtUFNotificacaoExit(uf); };
    }
    EdtNomeMunicipioNotificacao->onEnter = [this] { EdtNomeMunicipioNotificacaoEnter(); };
    EdtNomeMunicipioNotificacao->onKeyPress = [this](QChar& key) {
        EdtNomeMunicipioNotificacaoKeyPress(key);
    };
    EdtNomeMunicipioNotificacao->onExit = [this] { EdtNomeMunicipioNotificacaoExit(); };
    DBEdtCodMunicipioNotificacao->onEnter = [this] { DBEdtCodMunicipioNotificacaoEnter(); };
    DBEdtCodMunicipioNotificacao->onKeyPress = [this](QChar& key) {
        DBEdtCodMunicipioNotificacaoKeyPress(key);
    };
    DBEdtCodMunicipioNotificacao->onExit = [this] { DBEdtCodMunicipioNotificacaoExit(); };

    EdtNomeUnidadeNotificacao->onEnter = [this] { EdtNomeUnidadeNotificacaoEnter(); };
    EdtNomeUnidadeNotificacao->onKeyPress = [this](QChar& key) {
        EdtNomeUnidadeNotificacaoKeyPress(key);
    };
    EdtNomeUnidadeNotificacao->onExit = [this] { EdtNomeUnidadeNotificacaoExit(); };
    for (ui::Edit* unidade : {DBEdtCodUnidadeNotificacao, Editus, EdtCodCnes}) {
        unidade->onEnter = [this, unidade] { DBEdtCodUnidadeNotificacaoEnter(unidade); };
        unidade->onKeyPress = [this](QChar& key) { DBEdtCodUnidadeNotificacaoKeyPress(key); };
        unidade->onExit = [this, unidade] { DBEdtCodUnidadeNotificacaoExit(unidade); };
    }
    DBEdtCodUnidadeNotificacao->onChange = [this] { DBEdtCodUnidadeNotificacaoChange(); };
    Editus->onChange = [this] { EditusChange(); };
    EdtCodCnes->onChange = [this] { EditusChange(); };

    ui::Grid& principal = FramSelecionaPrincipal->DBGrdSeleciona;
    principal.onKeyPress = [this](QChar& key) {
        FramSelecionaPrincipalDBGrdSelecionaKeyPress(key);
    };
    principal.onDblClick = [this] { FramSelecionaPrincipalDBGrdSelecionaDblClick(); };

    const auto lookup = [](ui::Control* button, auto routine) {
        button->onClick = [button, routine] { routine(button); };
    };
    lookup(SpdBtnConsultaUnidade, [this](ui::Control* s) { SpdBtnConsultaUnidadeClick(s); });
    lookup(SpdBtnConsultaDistrito, [this](ui::Control* s) { SpdBtnConsultaDistritoClick(s); });
    lookup(SpdBtnConsultaBairro, [this](ui::Control* s) { SpdBtnConsultaBairroClick(s); });
    lookup(SpdBtnConsultaLogradouro, [this](ui::Control* s) { SpdBtnConsultaLogradouroClick(s); });
    lookup(SpdBtnConsultaPais, [this](ui::Control* s) { SpdBtnConsultaPaisClick(s); });
    lookup(SpdBtnGeocampo1, [this](ui::Control* s) { SpdBtnGeocampo1Click(s); });
    lookup(SpdBtnGeocampo2, [this](ui::Control* s) { SpdBtnGeocampo2Click(s); });
    lookup(SpdBtnConsultaUFInvestigacao,
           [this](ui::Control* s) { SpdBtnConsultaUFInvestigacaoClick(s); });
    lookup(SpdBtnConsultaMunicipioInvestigacao,
           [this](ui::Control* s) { SpdBtnConsultaMunicipioInvestigacaoClick(s); });
    lookup(SpdBtnConsultaDistritoInvestigacao,
           [this](ui::Control* s) { SpdBtnConsultaDistritoInvestigacaoClick(s); });
    lookup(SpdBtnConsultaBairroInvestigacao,
           [this](ui::Control* s) { SpdBtnConsultaBairroInvestigacaoClick(s); });
    lookup(SpdBtnConsultaPaisInvestigacao,
           [this](ui::Control* s) { SpdBtnConsultaPaisInvestigacaoClick(s); });
}

} // namespace notification
