#include "reports/PrintCommands.h"

#include "common/Clock.h"
#include "data/QueryModule.h"
#include "reports/CaseValues.h"
#include "reports/Preview.h"
#include "reports/TFrmPreviewConclusao.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

namespace reports {

Document normalLayout(const ui::Form& form, data::TDMConsulta& dm,
                      const common::LaunchContext& launch) {
    TFrmPreviewConclusao preview(common::Clock::now());
    copyNotificationValues(preview.RLReport1, form);
    preview.RLReport2Chained = hasConclusion(form, dm.ClntDtStNotificacao);
    copyConclusionValues(preview.RLReport2, form, TFrmPreviewConclusao::conclusionLabels());
    RLReport1BeforePrint(preview.RLReport1, dm, launch);
    return preview.document();
}

Document economicLayout(const ui::Form& form, data::TDMConsulta& dm,
                        const common::LaunchContext& launch) {
    TFrmPreviewConclusaoNEW preview(common::Clock::now());
    copyNotificationValues(preview.RLReport1, form);
    copyConclusionValues(preview.RLReport1, form, TFrmPreviewConclusaoNEW::conclusionLabels());
    RLReport1BeforePrint(preview.RLReport1, dm, launch);
    return preview.document();
}

void printNormal(const ui::Form& form, data::TDMConsulta& dm, const common::LaunchContext& launch) {
    Preview::current().show(normalLayout(form, dm, launch));
}

void printEconomic(const ui::Form& form, data::TDMConsulta& dm,
                   const common::LaunchContext& launch) {
    Preview::current().show(economicLayout(form, dm, launch));
}

} // namespace reports
