#pragma once

#include "journal/Draft.h"

#include <QString>
#include <memory>

class QLockFile;

namespace journal {

// The file that keeps one disease's draft in the journal folder, readable by its user only.
// Every write goes to a new file that then takes the draft's name, so a crash or a power cut
// leaves either the old draft or the new one, never a mixture.
class DraftFolder {
public:
    DraftFolder(QString folder, const QString& disease);
    ~DraftFolder();
    DraftFolder(const DraftFolder&) = delete;
    DraftFolder& operator=(const DraftFolder&) = delete;

    QString path() const { return path_; }

    // Takes the disease's draft for this process. False while another running window of the
    // same disease holds it; a holder that died does not count.
    bool lock();

    bool exists() const;
    // Nothing when the file cannot be read or holds no draft of this version.
    std::optional<Draft> read() const;
    // False, with the reason, when the draft could not be written.
    bool write(const Draft& draft, QString& reason);
    void remove();
    // Renames an unreadable draft out of the way; the new path, or empty when it could not.
    QString setAside();

private:
    QString folder_;
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace journal
