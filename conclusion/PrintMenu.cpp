#include "common/PictureFiles.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "reports/PrintCommands.h"

namespace conclusion {

void TFrmConclusao::wirePrintMenu() {
    Normal1->onClick = [this] { Normal1Click(); };
    Economico1->onClick = [this] { Economico1Click(); };
}

void TFrmConclusao::Normal1Click() {
    const QString pictures =
        PastaImagensImpressao.isEmpty() ? common::defaultPictureFolder() : PastaImagensImpressao;
    reports::printNormal(*this, dm_, launch_, boxes_, pictures);
}

void TFrmConclusao::Economico1Click() {
    reports::printEconomic(*this, dm_, launch_);
}

} // namespace conclusion
