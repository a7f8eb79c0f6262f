#include "conclusion/TFrmConclusao.h"

namespace conclusion {

// In the installation's own municipality a neighbourhood of infection should come from the
// register: one typed without a code is framed in red.
void TFrmConclusao::Marca_Bairro_Infeccao() {
    const QString municipio = DBdtCodMunicipioInfeccao->text();
    bool framed = false;
    bool captioned = true;
    if (municipio != MunicipioInstalacao) {
        framed = !municipio.isEmpty();
        captioned = municipio.isEmpty();
    } else {
        framed = !DBdtNomeBairroInfeccao->text().trimmed().isEmpty() &&
                 DBdtCodBairroInfeccao->text().isEmpty();
    }
    ShpBairroInfeccao->setVisible(framed);
    LblBairroInfeccao->setVisible(captioned);
}

} // namespace conclusion
