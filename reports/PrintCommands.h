#pragma once

#include "reports/ReportModel.h"

namespace common {
struct LaunchContext;
} // namespace common
namespace data {
class TDMConsulta;
}
namespace ui {
class Form;
}

namespace reports {

// The case the conclusion window shows, laid out for printing. Each layout is built here and
// nowhere else; the report form lives only while its layout is built.
//
// Normal: the notification page on the paper notification form, and the conclusion page on the
// paper conclusion form when the case has a conclusion (see hasConclusion).
Document normalLayout(const ui::Form& form, data::TDMConsulta& dm,
                      const common::LaunchContext& launch);
// Economic: one page, the conclusion section always present.
Document economicLayout(const ui::Form& form, data::TDMConsulta& dm,
                        const common::LaunchContext& launch);

// The print commands of the print menu: the layout, shown in the current preview (modal).
void printNormal(const ui::Form& form, data::TDMConsulta& dm, const common::LaunchContext& launch);
void printEconomic(const ui::Form& form, data::TDMConsulta& dm,
                   const common::LaunchContext& launch);

} // namespace reports
