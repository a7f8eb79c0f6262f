#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

// "%" alone only asked for the list of the register: it is dropped, not kept as a name.
bool dropPercent(ui::Edit& name) {
    if (name.text() != QLatin1String("%")) {
        return false;
    }
    name.setText(QString());
    return true;
}

} // namespace

// The register holds the places of the installation's municipality only: elsewhere every
// neighbourhood and street is typed freely; at home, one typed without a code of the register.
void TFrmModelo::ShapeBairro_Logradouro() {
    const QString municipio = DBEdtCodMunicipioResidencia->text();
    if (municipio != MunicipioInstalacao) {
        const bool filled = !municipio.isEmpty();
        if (filled) {
            dropPercent(*DBEdtNomeBairro);
            dropPercent(*DBEdtNomeLogradouro);
        }
        ShapeBairro->setVisible(filled);
        ShapeLogradouro->setVisible(filled);
    } else {
        const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
        const auto typedFreely = [&](ui::Edit& name, const QString& codeColumn) {
            return !name.text().trimmed().isEmpty() && notificacao.text(codeColumn).isEmpty() &&
                   !dropPercent(name);
        };
        ShapeBairro->setVisible(
            typedFreely(*DBEdtNomeBairro, QStringLiteral("co_bairro_residencia")));
        ShapeLogradouro->setVisible(
            typedFreely(*DBEdtNomeLogradouro, QStringLiteral("co_logradouro_residencia")));
    }
    LblBairroResidencia->setVisible(true);
    LblLogradouroResidencia->setVisible(true);
}

} // namespace notification
