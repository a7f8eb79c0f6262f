#pragma once

#include "reports/ReportModel.h"

#include <QDateTime>

namespace reports {

// The report form of the economic layout: one page (RLReport1) of captions and values in plain
// text, the notification and then the section "Dados Complementares do Caso", printed whether
// or not the case has a conclusion. No pictures.
class TFrmPreviewConclusaoNEW {
public:
    // issued: the moment the footer prints.
    explicit TFrmPreviewConclusaoNEW(const QDateTime& issued);

    Report RLReport1;

    Document document() const { return Document{{RLReport1}}; }

    // The value labels of the conclusion section, in the order of conclusionControls().
    static const QStringList& conclusionLabels();
};

} // namespace reports
