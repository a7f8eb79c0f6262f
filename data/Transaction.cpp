#include "data/Transaction.h"

#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "data/RecordBufferRow.h"

#include <stdexcept>

namespace data {

struct Transaction::Kept {
    RecordBuffer* buffer;
    std::shared_ptr<const RecordBuffer::Snapshot> snapshot;
};

Transaction::Transaction(Connection& connection) : connection_(connection) {
    if (connection_.transaction_ != nullptr) {
        throw std::logic_error("a user action's transaction is already running");
    }
    connection_.begin();
    connection_.transaction_ = this;
}

Transaction::~Transaction() {
    if (!finished_) {
        rollBack();
    }
}

void Transaction::keep(RecordBuffer& buffer) {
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
    } catch (const DatabaseError&) {
        rollBack();
        throw;
    }
    finished_ = true;
    connection_.transaction_ = nullptr;
    for (const auto& action : afterCommit_) {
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
