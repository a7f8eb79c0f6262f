#pragma once

#include <QString>

namespace notification {

// What belongs to the one record on the form and to no other: the lookup registers, the values
// read from the record or derived for it, and the modes of its loading and its investigation.
// TFrmModelo::beginRecord starts every record (a new one, the one after Cancel or a save, a
// stored one being loaded) from a fresh RecordState, so that nothing of the record before it
// reaches it. A member added here starts afresh with every record by itself.
struct RecordState {
    // The lookup registers: every lookup takes its search values here and returns its match.
    QString SiglaUF, CodigoUF;
    QString NomeMunicipio, CodigoMunicipio;
    QString NomeUnidade, CodigoUnidade, CodigoCnes;
    QString NomeDistrito, CodigoDistrito;
    QString NomeBairro, CodigoBairro;
    QString NomeLogradouro, CodigoLogradouro;
    QString NomePais, CodigoPais;

    QString IdadeCalculada;
    QString UnidadeIdadeCalculada;
    QString NumeroChave, DataChave, MunicipioChave;
    QString Importado;
    QString TipoSistema;
    QString UltimaUnidade;
    bool ModoInvestigacao = false;
    bool CarregandoRegistro = false;
    // The last save reached the database and was refused there (not by a check of the page).
    bool GravacaoRecusada = false;
};

} // namespace notification
