#pragma once

#include "common/MessageBoxes.h"

#include <QString>
#include <QStringList>

namespace common {

// The process-wide values cut from the launch argument and read at start. The launch argument is
// "<unused>*MODE+TOP-LEFT#DISEASE&MUNICIPALITY&NUMBER&DATE@LEVEL", for example
// "X*EDIT+120-80#A90&123456&1234567&05/03/2009@1".
struct LaunchContext {
    QString ModoOperacao;
    QString TopoJanela;
    QString EsquerdaJanela;
    QString CodigoAgravo;
    QString ParamMunicipioNotificacao;
    QString ParamNumeroNotificacao;
    QString ParamDataNotificacao;
    QString NivelAcesso;
    QString CodigoSistema;
    QString UsaLocalidade;
    QString MunicipioInstalacao;
};

// Cuts one argument into the eight launch values, overwriting all of them. A malformed argument is
// not reported: the cuts simply yield empty or shortened values (without '@' the access level is
// the whole text from the first '*' on; a '-' always ends the window top, so a negative position
// cannot be given).
void parseLaunchArgument(const QString& argument, LaunchContext& context);

// With no argument shows the information box and returns false: the program must end. Otherwise
// parses every argument in order, so the last one wins, then an empty mode becomes "APPEND".
bool runLaunchCheck(const QStringList& arguments, LaunchContext& context, MessageBoxes& boxes);

LaunchContext& launchContext();

} // namespace common
