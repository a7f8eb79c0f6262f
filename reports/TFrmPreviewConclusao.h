#pragma once

#include "reports/ReportModel.h"

#include <QDateTime>

namespace reports {

// The report form of the normal layout: the notification page (RLReport1) on the paper
// notification form and the conclusion page (RLReport2) on the paper conclusion form, both forms
// drawn around the printed values' places. Made for one print; its items are empty until the
// print command fills them.
class TFrmPreviewConclusao {
public:
    // issued: the moment every footer prints. Runs FormCreate.
    explicit TFrmPreviewConclusao(const QDateTime& issued);

    Report RLReport1;
    Report RLReport2;
    // The conclusion page prints as the next page of the same document.
    bool RLReport2Chained = false;

    // Every value label of the notification page but RLLblBairro at its printed position and
    // width.
    void TamanhoCampo();

    // RLReport1, then the chained page.
    Document document() const;

    // The value labels of the conclusion page, in the order of conclusionControls().
    static const QStringList& conclusionLabels();

private:
    void FormCreate();
    void createNotificationPage(const QDateTime& issued);
    void createConclusionPage(const QDateTime& issued);
};

} // namespace reports
