#pragma once

#include <QString>

namespace common {

// The folder "imagens" inside programFolder, its name matched without regard to case; the path
// spelt "imagens" when the folder holds no such entry.
QString pictureFolderIn(const QString& programFolder);

// The picture folder beside the executable.
QString defaultPictureFolder();

// The path of the file in folder whose name equals the picture's file name without regard to
// case ("Notificacao.bmp" finds "notificacao.bmp"); any folder part of the name, written with
// '/' or '\', is dropped. Empty when the folder holds no such file.
QString findPicture(const QString& folder, const QString& fileName);

} // namespace common
