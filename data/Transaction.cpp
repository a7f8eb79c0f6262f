#include "data/Transaction.h"

#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "data/RecordBufferRow.h"

#include <QScopedValueRollback>
#include <stdexcept>

namespace data {

struct Transaction::Kept {
    RecordBuffer* buffer;
    std::shared_ptr<const RecordBuffer::Snapshot> snapshot;
};

// An action whose COMMIT went unanswered: what its buffers held before it and as it stored
// them, and its after-commit steps.
struct UnsettledAction {
    struct Buffer {
        RecordBuffer* buffer;
        std::shared_ptr<const RecordBuffer::Snapshot> typed;
        std::shared_ptr<const RecordBuffer::Snapshot> stored;
    };
    QString transactionId;
    QList<Buffer> buffers;
    quint64 recordGeneration = 0; // of the first buffer, the action's record
    QList<std::function<void()>> afterCommit;
};

Transaction::Transaction(Connection& connection) : connection_(connection) {
    if (connection_.transaction_ != nullptr) {
        throw std::logic_error("a user action's transaction is already running");
    }
    settleEarlierAction();
    if (finishedEarlier_) {
        finished_ = true;
        return;
    }
    connection_.begin();
    connection_.transaction_ = this;
}

Transaction::~Transaction() {
    if (!finished_) {
        rollBack();
    }
}

void Transaction::settleEarlierAction() {
    const std::shared_ptr<UnsettledAction> earlier = connection_.unsettled_;
    if (!earlier) {
        return;
    }
    if (!earlier->buffers.isEmpty() &&
        earlier->buffers.first().buffer->generation() != earlier->recordGeneration) {
        connection_.unsettled_.reset();
        return;
    }
    switch (connection_.outcomeOf(earlier->transactionId)) {
    case Connection::Outcome::Aborted:
        connection_.unsettled_.reset();
        return;
    case Connection::Outcome::Unknown:
        throw DatabaseError(QStringLiteral("the outcome of an earlier action whose commit went "
                                           "unanswered is still not known"),
                            DatabaseError::Fault::OutcomeUnknown);
    case Connection::Outcome::Committed:
        break;
    }
    connection_.unsettled_.reset();
    for (const UnsettledAction::Buffer& kept : earlier->buffers) {
        if (kept.buffer == earlier->buffers.first().buffer) {
            kept.buffer->restoreKeepingChanges(*kept.stored, *kept.typed);
        } else {
            kept.buffer->restore(*kept.stored);
        }
    }
    finishedEarlier_ = true;
    const QScopedValueRollback<bool> finishing(connection_.finishingUnsettled_, true);
    runAfterCommit(earlier->afterCommit);
}

void Transaction::keep(RecordBuffer& buffer) {
    if (finishedEarlier_) {
        return;
    }
    for (const auto& kept : kept_) {
        if (kept->buffer == &buffer) {
            return;
        }
    }
    kept_.append(std::make_shared<Kept>(Kept{&buffer, buffer.snapshot()}));
}

void Transaction::afterCommit(std::function<void()> action) {
    afterCommit_.append(std::move(action));
}

void Transaction::commit() {
    if (finishedEarlier_) {
        throw std::logic_error("nothing to commit: an earlier action was finished instead");
    }
    // A COMMIT of an aborted transaction reports success but rolls back.
    const Connection::TransactionStatus status = connection_.transactionStatus();
    if (status != Connection::TransactionStatus::InTransaction) {
        rollBack();
        throw status == Connection::TransactionStatus::Failed
            ? DatabaseError(QStringLiteral("the transaction was aborted"))
            : DatabaseError(QStringLiteral("the connection was lost during the transaction"),
                            DatabaseError::Fault::ConnectionLost);
    }
    try {
        connection_.commit();
    } catch (const DatabaseError& error) {
        if (error.fault() == DatabaseError::Fault::OutcomeUnknown) {
            rememberUnsettled();
        }
        rollBack();
        throw;
    }
    finished_ = true;
    connection_.transaction_ = nullptr;
    runAfterCommit(afterCommit_);
}

void Transaction::rememberUnsettled() {
    auto unsettled = std::make_shared<UnsettledAction>();
    unsettled->transactionId = connection_.transactionId();
    for (const auto& kept : kept_) {
        unsettled->buffers.append({kept->buffer, kept->snapshot, kept->buffer->snapshot()});
    }
    if (!kept_.isEmpty()) {
        unsettled->recordGeneration = kept_.first()->buffer->generation();
    }
    unsettled->afterCommit = afterCommit_;
    connection_.unsettled_ = std::move(unsettled);
    ++connection_.unsettledSerial_;
}

void Transaction::runAfterCommit(const QList<std::function<void()>>& actions) {
    for (const auto& action : actions) {
        action();
    }
}

void Transaction::rollBack() {
    finished_ = true;
    connection_.transaction_ = nullptr;
    connection_.rollback();
    for (const auto& kept : kept_) {
        kept->buffer->restore(*kept->snapshot);
    }
}

} // namespace data
