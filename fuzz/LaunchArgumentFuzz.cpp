// The launch argument: any text is cut without failing and every value is a piece of it; an
// argument put together from values without separators gives those values back.
#include "FuzzSupport.h"
#include "common/LaunchContext.h"

using namespace fuzzsupport;

namespace {

const QString separatorFree = QStringLiteral("ABCXYZabcxyz0123456789/ .,:;_=!?ÇÃçã\t");

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    common::LaunchContext context;
    if (in.ConsumeBool()) {
        const QString argument = text(in, 512);
        common::parseLaunchArgument(argument, context);
        for (const QString* value :
             {&context.ModoOperacao, &context.TopoJanela, &context.EsquerdaJanela,
              &context.CodigoAgravo, &context.ParamMunicipioNotificacao,
              &context.ParamNumeroNotificacao, &context.ParamDataNotificacao,
              &context.NivelAcesso}) {
            FUZZ_CHECK(argument.contains(*value));
        }
        return 0;
    }
    QString parts[9];
    for (QString& part : parts) {
        part = textOver(in, separatorFree, 12);
    }
    const QString argument = parts[0] + u'*' + parts[1] + u'+' + parts[2] + u'-' + parts[3] + u'#' +
                             parts[4] + u'&' + parts[5] + u'&' + parts[6] + u'&' + parts[7] + u'@' +
                             parts[8];
    common::parseLaunchArgument(argument, context);
    FUZZ_CHECK_EQ(context.ModoOperacao, parts[1]);
    FUZZ_CHECK_EQ(context.TopoJanela, parts[2]);
    FUZZ_CHECK_EQ(context.EsquerdaJanela, parts[3]);
    FUZZ_CHECK_EQ(context.CodigoAgravo, parts[4]);
    FUZZ_CHECK_EQ(context.ParamMunicipioNotificacao, parts[5]);
    FUZZ_CHECK_EQ(context.ParamNumeroNotificacao, parts[6]);
    FUZZ_CHECK_EQ(context.ParamDataNotificacao, parts[7]);
    FUZZ_CHECK_EQ(context.NivelAcesso, parts[8]);
    return 0;
}
