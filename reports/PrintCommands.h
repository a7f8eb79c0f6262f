#pragma once

#include "common/PictureFiles.h"
#include "reports/ReportModel.h"

#include <QString>
#include <stdexcept>

namespace common {
class MessageBoxes;
struct LaunchContext;
} // namespace common
namespace data {
class TDMConsulta;
}
namespace ui {
class Form;
}

namespace reports {

// A picture of the normal layout that is missing or cannot be read.
class PictureNotLoaded : public std::runtime_error {
public:
    explicit PictureNotLoaded(const QString& path);
    QString path() const { return path_; }

private:
    QString path_;
};

// The pictures of the normal layout, looked up in the picture folder without regard to case.
inline constexpr char NotificationPicture[] = "notificacao.bmp";
inline constexpr char ConclusionPicture[] = "NotifConclusao.bmp";

// The case the conclusion window shows, laid out for printing. Each layout is built here and
// nowhere else; the report form lives only while its layout is built.
//
// Normal: the notification page over the paper notification form, and the conclusion page over
// the paper conclusion form when the case has a conclusion (see hasConclusion). Throws
// PictureNotLoaded before anything is printed when a picture cannot be loaded.
Document normalLayout(const ui::Form& form, data::TDMConsulta& dm,
                      const common::LaunchContext& launch, const QString& pictureFolder);
// Economic: one page, the conclusion section always present.
Document economicLayout(const ui::Form& form, data::TDMConsulta& dm,
                        const common::LaunchContext& launch);

// The print commands of the print menu: the layout, shown in the current preview (modal).
// A picture that cannot be loaded stops the normal layout with an error box; nothing is shown.
void printNormal(const ui::Form& form, data::TDMConsulta& dm, const common::LaunchContext& launch,
                 common::MessageBoxes& boxes,
                 const QString& pictureFolder = common::defaultPictureFolder());
void printEconomic(const ui::Form& form, data::TDMConsulta& dm,
                   const common::LaunchContext& launch);

} // namespace reports
