#pragma once

#include "reports/ReportModel.h"

#include <QString>
#include <QStringList>
#include <span>

namespace common {
struct LaunchContext;
}
namespace data {
class RecordBuffer;
class TDMConsulta;
} // namespace data
namespace ui {
class Form;
}

namespace reports {

// What the printed form reads from the window. Every value is the text of a control of the
// conclusion window, found by its name, so a page prints what the window shows.

// A printed value: the label of the layout and the control of the window whose text it carries.
struct PrintedValue {
    const char* label;
    const char* control;
};

// The value labels of the notification, named alike in both layouts, and their controls. The
// personal texts come from the edits that show them in clear, never from their scrambled columns.
std::span<const PrintedValue> notificationValues();

// Copies each control of notificationValues() into its label.
void copyNotificationValues(Report& report, const ui::Form& form);

// The conclusion controls in the order both layouts list their value labels; the last is the
// remarks memo.
const QStringList& conclusionControls();

// Copies the conclusion controls into the labels, one for one.
void copyConclusionValues(Report& report, const ui::Form& form, const QStringList& labels);

// The conclusion page is printed when the investigation date box is not empty (typed and not
// yet saved counts), or the record holds a closing date, or a stored investigation date.
bool hasConclusion(const ui::Form& form, const data::RecordBuffer& notificacao);

// Prepares the notification page: reads the disease row of the printed disease code into the
// selection buffer, which stays open on it, and captions the first-symptoms headings by the
// disease.
void RLReport1BeforePrint(Report& report, data::TDMConsulta& dm,
                          const common::LaunchContext& launch);

} // namespace reports
