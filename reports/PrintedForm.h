#pragma once

#include "reports/ReportModel.h"

namespace reports {

// The paper forms of the normal layout, drawn from the places of the printed values themselves:
// each value gets a box around its place and width, with the caption the paper prints for it.
// Run once the band's items are at their places.
void addNotificationForm(Band& title);
void addConclusionForm(Band& title);

} // namespace reports
