#pragma once

#include "common/Dates.h"
#include "common/PhoneticKey.h"
#include "common/Scrambler.h"
#include "common/Soundex.h"

#include <QString>

namespace testsupport {

// A personal text as the notification table holds it, as an SQL literal.
inline QString scrambled(const char* plain) {
    return "'" + common::Criptografa(QString::fromLatin1(plain)) + "'";
}

// The insert of a complete notification of A90 (key 0000123, 05/03/2009, 530010), stored as this
// module stores one, with batch numbers that a save must empty; it passes every check of a save.
// Patient JOAO DA SILVA, resident in Brasília (DF, zone 1), return flow "0", no conclusion.
inline QString storedNotificationInsert() {
    const auto week = [](const char* date) {
        return "'" + common::SemanaEpiTexto(common::parseDate(QString::fromLatin1(date))) + "'";
    };
    return "insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
           " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
           " dt_diagnostico_sintoma, ds_semana_notificacao, ds_semana_sintoma, dt_digitacao,"
           " no_nome_paciente, ds_chave_fonetica, ds_soundex, dt_nascimento, nu_idade,"
           " tp_sexo, tp_gestante, tp_raca_cor, tp_escolaridade, no_nome_mae,"
           " co_uf_residencia, co_municipio_residencia, tp_zona_residencia,"
           " co_pais_residencia, tp_notificacao, tp_sistema, tp_fluxo_retorno,"
           " st_fluxo_retorno_recebido, nu_lote_vertical, nu_lote_horizontal,"
           " ds_identificador_registro) values ('A90', '0000123', '2009-03-05', '530010',"
           " '53', '10001', '2009-03-01', " +
           week("05/03/2009") + ", " + week("01/03/2009") + ", '2009-03-05', " +
           scrambled("JOAO DA SILVA") + ", '" + common::ChaveFonetica("JOAO DA SILVA") + "', '" +
           common::Soundex("JOAO DA SILVA", 15) + "', '1979-03-01', '4030', 'M', '6', '1', '09', " +
           scrambled("MARIA DA SILVA") +
           ", '53', '530010', '1', '1', '2', '1', '0', '2', '0000007', '0000008',"
           " '530010001')";
}

// The stored notification as one JSON text, without the batch numbers that every save empties.
inline QString storedNotificationJson() {
    return QStringLiteral("select (to_jsonb(n) - 'nu_lote_vertical' - 'nu_lote_horizontal')::text"
                          " from dbkorva.tb_notificacao n");
}

} // namespace testsupport
