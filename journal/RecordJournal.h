#pragma once

#include "journal/Draft.h"
#include "journal/DraftFolder.h"

#include <QObject>
#include <QString>
#include <optional>

namespace common {
class MessageBoxes;
struct LaunchContext;
} // namespace common
namespace data {
class RecordBuffer;
}
namespace notification {
class TFrmModelo;
}

namespace journal {

// Keeps a draft of the record being typed in the journal folder, one per disease, so that a
// crash or a power cut loses nothing typed: after every user input that left a field, the typed
// values are written when they changed. The draft goes when its record is saved, replaced by a
// new or a loaded one (cancel), or when the module ends normally (delete, Sair, save on leaving).
//
// start() runs once the window is shown: a draft left by a run that did not end normally is
// offered back first. An EDIT launch of another notification keeps that draft for the next
// APPEND launch and journals nothing itself. A window of the same disease already running with
// the same folder keeps its draft to itself: this one journals nothing.
class RecordJournal : public QObject {
public:
    RecordJournal(const QString& folder, notification::TFrmModelo& form,
                  data::RecordBuffer& notificacao, common::LaunchContext& launch,
                  common::MessageBoxes& boxes);
    ~RecordJournal() override;

    void start();

private:
    // Whether to go on keeping drafts after the offer.
    bool offerLeftDraft();
    void recover(const Draft& draft);
    void openStored(const Draft& draft);
    void attach();
    void inputHandled();
    void keep();
    void forget();
    Draft capture() const;

    notification::TFrmModelo& form_;
    data::RecordBuffer& notificacao_;
    common::LaunchContext& launch_;
    common::MessageBoxes& boxes_;
    DraftFolder folder_;
    Draft baseline_;               // the record as stored, loaded or started
    std::optional<Draft> written_; // the draft on disk
    bool fieldLeft_ = false;
    bool settled_ = false; // a record was started, loaded or stored during the input
    bool writeFailureTold_ = false;
};

} // namespace journal
