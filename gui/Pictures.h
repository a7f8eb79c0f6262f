#pragma once

#include "common/PictureFiles.h"

#include <QPixmap>
#include <QString>

namespace gui {

// Where the pictures are found: see common/PictureFiles.h.
using common::defaultPictureFolder;
using common::findPicture;
using common::pictureFolderIn;

// The picture, or a null pixmap when the file is missing or cannot be read.
QPixmap loadPicture(const QString& folder, const QString& fileName);

} // namespace gui
