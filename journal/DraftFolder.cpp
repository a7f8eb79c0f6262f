#include "journal/DraftFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace journal {

namespace {

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// A disease code is a short ICD code; anything else in it is not let into a file name.
QString fileSafe(const QString& disease) {
    QString safe;
    for (const QChar c : disease) {
        const bool allowed = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
                             (c >= u'0' && c <= u'9') || c == u'.';
        safe += allowed ? c : QChar(u'_');
    }
    return safe;
}

} // namespace

DraftFolder::DraftFolder(QString folder, const QString& disease)
    : folder_(std::move(folder)),
      path_(QDir(folder_).filePath(QStringLiteral("draft-%1.json").arg(fileSafe(disease)))) {}

DraftFolder::~DraftFolder() = default;

bool DraftFolder::lock() {
    QDir dir(folder_);
    if (!dir.exists()) {
        // The user's own drafts: nobody else may list them.
        if (!dir.mkpath(QStringLiteral("."))) {
            return false;
        }
        QFile::setPermissions(folder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
    }
    lock_ = std::make_unique<QLockFile>(path_ + QStringLiteral(".lock"));
    // Only a dead holder makes the lock stale, however long a window stays open.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock()) {
        lock_.reset();
        return false;
    }
    return true;
}

bool DraftFolder::exists() const {
    return QFile::exists(path_);
}

std::optional<Draft> DraftFolder::read() const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return fromJson(file.readAll());
}

bool DraftFolder::write(const Draft& draft, QString& reason) {
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(ownerOnly)) {
        reason = file.errorString();
        return false;
    }
    file.write(toJson(draft));
    if (!file.commit()) {
        reason = file.errorString();
        return false;
    }
    return true;
}

void DraftFolder::remove() {
    QFile::remove(path_);
}

QString DraftFolder::setAside() {
    const QString aside = path_ + QDateTime::currentDateTime().toString(
                                      QStringLiteral(".'unreadable'-yyyyMMdd-HHmmsszzz"));
    return QFile::rename(path_, aside) ? aside : QString();
}

} // namespace journal
