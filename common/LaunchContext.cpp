#include "common/LaunchContext.h"

#include <algorithm>

namespace common {

namespace {

// The cuts use 1-based positions and a forgiving copy, so that a malformed argument yields empty
// or shortened values instead of failing.

// 1-based position of the first c in s, 0 when absent.
int find(QChar c, const QString& s) {
    return static_cast<int>(s.indexOf(c)) + 1;
}

// count characters from the 1-based position from; a from below 1 counts as 1, a count past the
// end stops at the end, a count below 1 gives the empty text.
QString copy(const QString& s, int from, int count) {
    const int start = std::max(from, 1);
    const int length = static_cast<int>(s.size());
    if (count < 1 || start > length) {
        return {};
    }
    return s.mid(start - 1, std::min(count, length - start + 1));
}

int length(const QString& s) {
    return static_cast<int>(s.size());
}

// Cuts the text before the first '&' of r and leaves r after it.
QString cutField(QString& r) {
    const QString field = copy(r, 1, find(u'&', r) - 1);
    r = copy(r, find(u'&', r) + 1, length(r));
    return field;
}

} // namespace

void parseLaunchArgument(const QString& argument, LaunchContext& context) {
    const QString& p = argument;
    QString t = copy(p, find(u'*', p), length(p));
    context.NivelAcesso = copy(t, find(u'@', t) + 1, length(t));
    context.ModoOperacao = copy(t, find(u'*', t) + 1, find(u'+', t) - 2);
    t = copy(t, find(u'+', t) + 1, length(t));

    context.TopoJanela = copy(t, 1, find(u'-', t) - 1);
    t = copy(t, find(u'-', t) + 1, length(t));

    context.EsquerdaJanela = copy(t, 1, find(u'#', t) - 1);
    t = copy(t, find(u'#', t), length(t));
    QString r = copy(t, find(u'#', t) + 1, length(t));

    context.CodigoAgravo = cutField(r);
    context.ParamMunicipioNotificacao = cutField(r);
    context.ParamNumeroNotificacao = cutField(r);
    context.ParamDataNotificacao = copy(r, find(u'&', r) + 1, find(u'@', r) - 1);
}

bool runLaunchCheck(const QStringList& arguments, LaunchContext& context, MessageBoxes& boxes) {
    if (arguments.isEmpty()) {
        boxes.MsgInformacao(QStringLiteral("Este módulo é parte integrante do sistema KORVA NET e "
                                           "só pode ser aberto pelo mesmo!"));
        return false;
    }
    for (const QString& argument : arguments) {
        parseLaunchArgument(argument, context);
    }
    if (context.ModoOperacao.isEmpty()) {
        context.ModoOperacao = QStringLiteral("APPEND");
    }
    return true;
}

LaunchContext& launchContext() {
    static LaunchContext context;
    return context;
}

} // namespace common
