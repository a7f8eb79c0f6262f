#include "common/PictureFiles.h"

#include <QCoreApplication>
#include <QDir>

namespace common {

namespace {

// The entry of the folder named like name without regard to case; empty when there is none.
QString findEntry(const QString& folder, const QString& name, QDir::Filters filters) {
    if (name.isEmpty()) {
        return {};
    }
    const QDir dir(folder);
    const QStringList entries = dir.entryList(filters);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0) {
            return dir.filePath(entry);
        }
    }
    return {};
}

} // namespace

QString pictureFolderIn(const QString& programFolder) {
    const QString name = QStringLiteral("imagens");
    const QString found = findEntry(programFolder, name, QDir::Dirs | QDir::NoDotAndDotDot);
    return found.isEmpty() ? QDir(programFolder).filePath(name) : found;
}

QString defaultPictureFolder() {
    return pictureFolderIn(QCoreApplication::applicationDirPath());
}

QString findPicture(const QString& folder, const QString& fileName) {
    QString name = fileName.trimmed();
    name.replace(u'\\', u'/');
    return findEntry(folder, name.section(u'/', -1), QDir::Files);
}

} // namespace common
