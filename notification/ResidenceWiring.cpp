#include "notification/TFrmModelo.h"

#include <utility>

namespace notification {

void TFrmModelo::wireResidenceAddress() {
    using Handler = void (TFrmModelo::*)();
    using KeyHandler = void (TFrmModelo::*)(QChar&);
    EdtUFResidencia->onEnter = [this] { EdtUFResidenciaEnter(); };
    DBEdtDistrito->onEnter = [this] { DBEdtDistritoEnter(); };
    DBEdtNomeBairro->onEnter = [this] { DBEdtNomeBairroEnter(); };
    DBEdtNomeLogradouro->onEnter = [this] { DBEdtNomeLogradouroEnter(); };
    for (ui::Edit* place : {EdtNomeMunicipioResidencia, DBEdtCodMunicipioResidencia,
                            DBEdtCodDistritoResidencia, DBEdtCodBairro, DBEdtCodLogradouro,
                            MskEdtCEP, EdtNomePais, DBEdtCodPais, EdtGeocampo1, EdtGeocampo2}) {
        place->onEnter = [this, place] { DBEdtDistrito1Enter(place); };
    }

    const std::pair<ui::Edit*, KeyHandler> keys[] = {
        {EdtUFResidencia, &TFrmModelo::EdtUFResidenciaKeyPress},
        {EdtNomeMunicipioResidencia, &TFrmModelo::EdtNomeMunicipioResidenciaKeyPress},
        {DBEdtCodMunicipioResidencia, &TFrmModelo::DBEdtCodMunicipioResidenciaKeyPress},
        {DBEdtDistrito, &TFrmModelo::DBEdtDistritoKeyPress},
        {DBEdtCodDistritoResidencia, &TFrmModelo::DBEdtCodDistritoResidenciaKeyPress},
        {DBEdtNomeBairro, &TFrmModelo::DBEdtNomeBairroKeyPress},
        {DBEdtCodBairro, &TFrmModelo::DBEdtCodBairroKeyPress},
        {DBEdtNomeLogradouro, &TFrmModelo::DBEdtNomeLogradouroKeyPress},
        {DBEdtCodLogradouro, &TFrmModelo::DBEdtNomeLogradouroKeyPress},
        {EdtNomePais, &TFrmModelo::EdtNomePaisKeyPress},
        {DBEdtCodPais, &TFrmModelo::DBEdtCodPaisKeyPress},
        {EdtGeocampo1, &TFrmModelo::EdtGeocampo1KeyPress},
        {EdtGeocampo2, &TFrmModelo::EdtGeocampo2KeyPress},
    };
    for (const auto& [edit, handler] : keys) {
        edit->onKeyPress = [this, handler](QChar& key) { (this->*handler)(key); };
    }

    const std::pair<ui::Edit*, Handler> exits[] = {
        {EdtUFResidencia, &TFrmModelo::EdtUFResidenciaExit},
        {EdtNomeMunicipioResidencia, &TFrmModelo::EdtNomeMunicipioResidenciaExit},
        {DBEdtCodMunicipioResidencia, &TFrmModelo::DBEdtCodMunicipioResidenciaExit},
        {DBEdtDistrito, &TFrmModelo::DBEdtDistritoExit},
        {DBEdtCodDistritoResidencia, &TFrmModelo::DBEdtCodDistritoResidenciaExit},
        {DBEdtNomeBairro, &TFrmModelo::DBEdtNomeBairroExit},
        {DBEdtCodBairro, &TFrmModelo::DBEdtCodBairroExit},
        {EdtNumeroResidencia, &TFrmModelo::EdtNumeroResidenciaExit},
        {EdtComplemento, &TFrmModelo::EdtComplementoExit},
        {EdtReferencia, &TFrmModelo::EdtReferenciaExit},
        {MskEdtCEP, &TFrmModelo::MskEdtCEPExit},
        {EdtNomePais, &TFrmModelo::EdtNomePaisExit},
        {EdtGeocampo1, &TFrmModelo::EdtGeocampo1Exit},
        {EdtGeocampo2, &TFrmModelo::EdtGeocampo2Exit},
    };
    for (const auto& [edit, handler] : exits) {
        edit->onExit = [this, handler] { (this->*handler)(); };
    }
    for (ui::Edit* street : {DBEdtNomeLogradouro, DBEdtCodLogradouro}) {
        street->onExit = [this, street] { DBEdtNomeLogradouroExit(street); };
    }
    DBEdtCodPais->onExit = [this] { DBEdtCodPaisExit(DBEdtCodPais); };
}

} // namespace notification
