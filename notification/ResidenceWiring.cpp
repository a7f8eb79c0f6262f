#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::wireResidenceAddress() {
    EdtUFResidencia->onEnter = [this] { EdtUFResidenciaEnter(); };
    EdtUFResidencia->onKeyPress = [this](QChar& key) { EdtUFResidenciaKeyPress(key); };
    EdtUFResidencia->onExit = [this] { EdtUFResidenciaExit(); };

    for (ui::Edit* place : {EdtNomeMunicipioResidencia, DBEdtCodMunicipioResidencia,
                            DBEdtCodDistritoResidencia, DBEdtCodBairro, DBEdtCodLogradouro,
                            MskEdtCEP, EdtNomePais, DBEdtCodPais, EdtGeocampo1, EdtGeocampo2}) {
        place->onEnter = [this, place] { DBEdtDistrito1Enter(place); };
    }
    EdtNomeMunicipioResidencia->onKeyPress = [this](QChar& key) {
        EdtNomeMunicipioResidenciaKeyPress(key);
    };
    EdtNomeMunicipioResidencia->onExit = [this] { EdtNomeMunicipioResidenciaExit(); };
    DBEdtCodMunicipioResidencia->onKeyPress = [this](QChar& key) {
        DBEdtCodMunicipioResidenciaKeyPress(key);
    };
    DBEdtCodMunicipioResidencia->onExit = [this] { DBEdtCodMunicipioResidenciaExit(); };

    DBEdtDistrito->onEnter = [this] { DBEdtDistritoEnter(); };
    DBEdtDistrito->onKeyPress = [this](QChar& key) { DBEdtDistritoKeyPress(key); };
    DBEdtDistrito->onExit = [this] { DBEdtDistritoExit(); };
    DBEdtCodDistritoResidencia->onKeyPress = [this](QChar& key) {
        DBEdtCodDistritoResidenciaKeyPress(key);
    };
    DBEdtCodDistritoResidencia->onExit = [this] { DBEdtCodDistritoResidenciaExit(); };

    DBEdtNomeBairro->onEnter = [this] { DBEdtNomeBairroEnter(); };
    DBEdtNomeBairro->onKeyPress = [this](QChar& key) { DBEdtNomeBairroKeyPress(key); };
    DBEdtNomeBairro->onExit = [this] { DBEdtNomeBairroExit(); };
    DBEdtCodBairro->onKeyPress = [this](QChar& key) { DBEdtCodBairroKeyPress(key); };
    DBEdtCodBairro->onExit = [this] { DBEdtCodBairroExit(); };

    DBEdtNomeLogradouro->onEnter = [this] { DBEdtNomeLogradouroEnter(); };
    for (ui::Edit* street : {DBEdtNomeLogradouro, DBEdtCodLogradouro}) {
        street->onKeyPress = [this](QChar& key) { DBEdtNomeLogradouroKeyPress(key); };
        street->onExit = [this, street] { DBEdtNomeLogradouroExit(street); };
    }

    EdtNumeroResidencia->onExit = [this] { EdtNumeroResidenciaExit(); };
    EdtComplemento->onExit = [this] { EdtComplementoExit(); };
    EdtReferencia->onExit = [this] { EdtReferenciaExit(); };
    MskEdtCEP->onExit = [this] { MskEdtCEPExit(); };

    EdtNomePais->onKeyPress = [this](QChar& key) { EdtNomePaisKeyPress(key); };
    EdtNomePais->onExit = [this] { EdtNomePaisExit(); };
    DBEdtCodPais->onKeyPress = [this](QChar& key) { DBEdtCodPaisKeyPress(key); };
    DBEdtCodPais->onExit = [this] { DBEdtCodPaisExit(DBEdtCodPais); };

    EdtGeocampo1->onKeyPress = [this](QChar& key) { EdtGeocampo1KeyPress(key); };
    EdtGeocampo1->onExit = [this] { EdtGeocampo1Exit(); };
    EdtGeocampo2->onKeyPress = [this](QChar& key) { EdtGeocampo2KeyPress(key); };
    EdtGeocampo2->onExit = [this] { EdtGeocampo2Exit(); };
}

} // namespace notification
