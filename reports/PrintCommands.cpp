#include "reports/PrintCommands.h"

#include "common/Clock.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "reports/CaseValues.h"
#include "reports/Preview.h"
#include "reports/TFrmPreviewConclusao.h"
#include "reports/TFrmPreviewConclusaoNEW.h"

#include <QDir>
#include <algorithm>

namespace reports {

namespace {

QImage loadPicture(const QString& folder, const char* name) {
    const QString path = common::findPicture(folder, QLatin1String(name));
    QImage picture;
    if (path.isEmpty() || !picture.load(path)) {
        throw PictureNotLoaded(path.isEmpty() ? QDir(folder).filePath(QLatin1String(name)) : path);
    }
    return picture;
}

} // namespace

PictureNotLoaded::PictureNotLoaded(const QString& path)
    : std::runtime_error("cannot load the picture " + path.toStdString()), path_(path) {}

Document normalLayout(const ui::Form& form, data::TDMConsulta& dm,
                      const common::LaunchContext& launch, const QString& pictureFolder) {
    TFrmPreviewConclusao preview(common::Clock::now());
    preview.RLReport1.picture(QStringLiteral("RLImage1")).picture =
        loadPicture(pictureFolder, NotificationPicture);
    copyNotificationValues(preview.RLReport1, form);
    PictureItem& paper = preview.RLReport2.picture(QStringLiteral("RLImage2"));
    paper.picture = loadPicture(pictureFolder, ConclusionPicture);
    // The investigation page's drawing goes on down to the remarks box, which this page prints
    // under the picture by itself: only the part above it, as tall as the box is for its width.
    paper.part = QRect(0, 0, paper.picture.width(),
                       std::min(paper.picture.height(),
                                paper.picture.width() * paper.box.height() / paper.box.width()));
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

void printNormal(const ui::Form& form, data::TDMConsulta& dm, const common::LaunchContext& launch,
                 common::MessageBoxes& boxes, const QString& pictureFolder) {
    Document document;
    try {
        document = normalLayout(form, dm, launch, pictureFolder);
    } catch (const PictureNotLoaded& error) {
        boxes.MsgErro(QStringLiteral("Não foi possível carregar a imagem %1. Nada foi impresso.")
                          .arg(QDir::toNativeSeparators(error.path())));
        return;
    }
    Preview::current().show(document);
}

void printEconomic(const ui::Form& form, data::TDMConsulta& dm,
                   const common::LaunchContext& launch) {
    Preview::current().show(economicLayout(form, dm, launch));
}

} // namespace reports
