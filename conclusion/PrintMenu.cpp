#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "reports/PrintCommands.h"

namespace conclusion {

void TFrmConclusao::wirePrintMenu() {
    Normal1->onClick = [this] { Normal1Click(); };
    Economico1->onClick = [this] { Economico1Click(); };
}

void TFrmConclusao::Normal1Click() {
    reports::printNormal(*this, dm_, launch_);
}

void TFrmConclusao::Economico1Click() {
    reports::printEconomic(*this, dm_, launch_);
}

} // namespace conclusion
