#pragma once

#include <QString>

namespace data {

class TDMConsulta;

// The level a notification's return flow goes to: "Município" when the municipalities of
// notification and residence differ (without reading the database), "Distrito" when the unit's
// district differs from the district of residence, otherwise "". Uses ClntDtStUsuario and
// ClntDtStDistrito; their query errors reach the caller.
QString NivelFluxoRetorno(TDMConsulta& dm, int unidade, const QString& municipioNotificacao,
                          const QString& municipioResidencia, const QString& distritoResidencia);

} // namespace data
