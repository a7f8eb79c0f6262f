#include "notification/TFrmModelo.h"

namespace notification {

// The handlers named after the address fields that only hand their field to its level: the entry
// records what the field held (DBEdtDistrito1Enter), a key goes to the level's rule
// (levelKeyPress: digits in a code that takes only them, Enter looks the level up). The levels
// are the rows of Addresses.cpp; the exits, which differ, stay with their fields.

void TFrmModelo::EdtNomeMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(EdtNomeMunicipioNotificacao);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoEnter() {
    DBEdtDistrito1Enter(DBEdtCodMunicipioNotificacao);
}

void TFrmModelo::EdtUFResidenciaEnter() {
    DBEdtDistrito1Enter(EdtUFResidencia);
}

void TFrmModelo::DBEdtDistritoEnter() {
    DBEdtDistrito1Enter(DBEdtDistrito);
}

void TFrmModelo::DBEdtNomeBairroEnter() {
    DBEdtDistrito1Enter(DBEdtNomeBairro);
}

void TFrmModelo::DBEdtNomeLogradouroEnter() {
    DBEdtDistrito1Enter(DBEdtNomeLogradouro);
}

void TFrmModelo::EdtNomeMunicipioNotificacaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioNotificacao, *EdtNomeMunicipioNotificacao, key);
}

void TFrmModelo::DBEdtCodMunicipioNotificacaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioNotificacao, *DBEdtCodMunicipioNotificacao, key);
}

void TFrmModelo::EdtUFResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::UFResidencia, *EdtUFResidencia, key);
}

void TFrmModelo::EdtNomeMunicipioResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioResidencia, *EdtNomeMunicipioResidencia, key);
}

void TFrmModelo::DBEdtCodMunicipioResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioResidencia, *DBEdtCodMunicipioResidencia, key);
}

void TFrmModelo::DBEdtDistritoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Distrito, *DBEdtDistrito, key);
}

void TFrmModelo::DBEdtCodDistritoResidenciaKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Distrito, *DBEdtCodDistritoResidencia, key);
}

void TFrmModelo::DBEdtNomeBairroKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Bairro, *DBEdtNomeBairro, key);
}

void TFrmModelo::DBEdtCodBairroKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Bairro, *DBEdtCodBairro, key);
}

void TFrmModelo::EdtNomePaisKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Pais, *EdtNomePais, key);
}

void TFrmModelo::DBEdtCodPaisKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::Pais, *DBEdtCodPais, key);
}

} // namespace notification
