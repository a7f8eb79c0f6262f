#pragma once

#include <QList>
#include <functional>
#include <memory>

namespace data {

class Connection;
class RecordBuffer;

// The one transaction of a user action that writes through several record buffers (a save, a
// deletion): everything the action writes is stored, or nothing is.
//
// While it runs, RecordBuffer::apply writes within it and throws at the first row that fails,
// and the buffers' afterUpdate events wait for the commit. When the transaction does not commit
// (an exception leaves the action, or commit() fails), it is rolled back and every kept buffer
// goes back to its rows, change log, current row and state as they were when it was kept: the
// user's record stays as typed, ready for another attempt.
//
// A COMMIT whose answer is lost is asked about again (Connection::commit). When the server
// cannot tell, the action is remembered as unsettled: its buffers go back as after any failure,
// and the next Transaction on the connection asks again before it begins. Stored after all, the
// earlier action is finished as a success (its buffers as it stored them, carrying over what was
// typed since, and its after-commit steps run) and the new one writes nothing; not stored, the
// new one begins; still not known, it fails with OutcomeUnknown. An unsettled action whose
// record has left its buffer (another record opened or started) is forgotten.
class Transaction {
public:
    // Begins the transaction; a connection the server dropped meanwhile is opened again first.
    // One at a time on a connection.
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // True when, instead of beginning, it finished an earlier action found stored: the caller
    // writes nothing now, and the action ends as the earlier one's success.
    bool finishedEarlierAction() const { return finishedEarlier_; }

    // The buffer returns to its present contents if the transaction does not commit. A buffer
    // kept twice keeps its first contents. The first buffer kept holds the action's record.
    void keep(RecordBuffer& buffer);
    // Runs once the transaction has committed, in the order given.
    void afterCommit(std::function<void()> action);

    // Throws DatabaseError when the commit fails; the transaction is then rolled back.
    void commit();

private:
    struct Kept;
    void rollBack();
    void settleEarlierAction();
    void rememberUnsettled();
    void runAfterCommit(const QList<std::function<void()>>& actions);

    Connection& connection_;
    bool finished_ = false;
    bool finishedEarlier_ = false;
    QList<std::shared_ptr<Kept>> kept_;
    QList<std::function<void()>> afterCommit_;
};

} // namespace data
