#pragma once

#include "data/Value.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace data {

struct BoundStatement;
class Connection;
class Result;
class TextPage;
class Transaction;

// A record buffer used in a way its rows or columns do not allow: a fault of the program, not of
// the database, so no DatabaseError. The user is not told of it.
class BufferError : public std::logic_error {
public:
    explicit BufferError(const QString& message) : std::logic_error(message.toStdString()) {}
};

// An in-memory copy of the rows of one query, with a current row, an edit state and a change
// log that apply() writes back to the table the query reads, each change as one INSERT, UPDATE or
// DELETE. A changed or deleted row is identified by all the values it had when read.
//
// The SQL text is a list of lines joined by line breaks. Values never go into the text: a line
// names them as :name placeholders and setParam() binds them; they reach the server as
// bound parameters of one PQexecParams call. Placeholder and column names match without regard
// to case. setSql() and clearSql() also forget the bound values. A placeholder named dt_...
// holds a date (or a timestamp) as the program writes it, "dd/mm/yyyy": it is sent in an order
// the server reads the same whatever its date style, as are the values of a table's date columns
// when changes are applied.
//
// Moving the current row, appending or applying first posts an unposted change, and writing to a
// browsing buffer starts an edit (on an empty buffer, an append). Reading a field of an empty
// buffer gives NULL.
class RecordBuffer : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    RecordBuffer(Connection& connection, QString name, QObject* parent = nullptr);
    ~RecordBuffer() override;

    QString name() const { return name_; }

    // SQL text. Callers close the buffer before changing it.
    void setSql(const QStringList& lines);
    void clearSql();
    void addSql(const QString& line);
    QStringList sql() const { return sql_; }
    void setParam(const QString& name, const Value& value);
    QList<QPair<QString, Value>> params() const { return params_; }

    // open() runs the query; every row is held; the first row is current; state Browse. An open
    // buffer is closed first, dropping its changes. A placeholder without a value, or a failing
    // query, throws DatabaseError and leaves the buffer closed.
    void open();
    // Drops the rows and every change not yet applied; state Inactive.
    void close();
    // Like open(), but only the first rows are fetched; the rest follow, a page at a time, as
    // they are asked for: fetchMore(), fetchAll(), or moving past the last row fetched with
    // next() or setCurrentRow(). Each page runs the query again with a limit and an offset, so
    // pages come on the one connection whatever ran in between, a transaction included. The
    // query's order must be total (a unique last key), or rows of equal keys could repeat or
    // go missing between pages. rowCount() counts the rows fetched so far: it tells none, one
    // or more as soon as the buffer is open.
    void openPaged(int firstRows);
    bool canFetchMore() const;
    void fetchMore();
    void fetchAll();
    bool isActive() const { return state_ != State::Inactive; }
    State state() const { return state_; }

    int rowCount() const;
    bool isEmpty() const { return rowCount() == 0; }
    int currentRow() const { return current_; } // -1 on an empty or closed buffer
    void setCurrentRow(int row); // fetches up to the row; throws BufferError when out of range
    void first();
    void next();
    bool atEnd() const; // true past the last row (and on an empty buffer)

    QStringList columnNames() const;
    int columnIndex(const QString& column) const; // -1 when the query does not return it

    // Field access on the current row. An unknown column throws BufferError.
    QString text(const QString& column) const; // NULL reads as ""
    QString text(int position) const;
    Value value(const QString& column) const;
    int integer(const QString& column) const; // throws on a non-number; NULL reads as 0
    QDate date(const QString& column) const;  // invalid QDate for NULL; throws on a non-date
    bool isNull(const QString& column) const;
    // Writing puts a browsing buffer into Edit state first.
    void setText(const QString& column, const QString& text);
    void setValue(const QString& column, const Value& value);
    void setDate(const QString& column, const QDate& date); // an invalid date writes NULL
    void clear(const QString& column);

    // A row of the grid, any row fetched, without moving the current row.
    QString textAt(int row, int position) const;

    void append(); // a new empty row becomes current; state Insert
    void edit();   // state Edit on the current row
    void post();   // runs the before-post rule, logs the change; state Browse
    void cancel(); // drops the unposted change of the current row
    void remove(); // deletes the current row and logs the deletion
    int changeCount() const;

    // Writes every logged change in one transaction, with a savepoint per row. A row that fails,
    // or whose statement matches no row or more than one, raises updateError and stays in the
    // log; the others commit, raise afterUpdate and leave it. Never throws for a failed row.
    // Returns the number of rows that failed.
    //
    // The table is the one every table column of the result comes from (a query whose columns
    // come from no table or from several cannot be applied); only its columns are written. An
    // UPDATE sets every writable column of that table that the query returns; an INSERT writes
    // those that are not NULL, so the table's defaults fill the rest. An empty text written to a
    // column whose type is not a character type is sent as NULL. The row identity is
    // "column = value" for each read column, or "column IS NULL" where it was read as NULL.
    // After a row is written, the buffer holds the values the server stored (defaults and
    // triggers included) as both current and read values, so a later apply finds the row again.
    // When the connection is already inside a transaction, apply works within it and leaves
    // the commit to its owner. Within a user action's Transaction, the first row that fails
    // throws DatabaseError instead (RowChanged when no row held the values read), and the
    // afterUpdate events wait for the commit.
    int apply();

    // The rows, change log, current row, state and query of the buffer, to go back to when the
    // action that wrote them did not commit (see data/Transaction.h).
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot() const;
    void restore(const Snapshot& snapshot);
    // Goes back to stored, carrying over the changes made to the current row since the buffer
    // held typed: an action found stored after all keeps what the user typed after it.
    void restoreKeepingChanges(const Snapshot& stored, const Snapshot& typed);
    // Changes whenever the buffer is opened or closed: another record has been put in it.
    quint64 generation() const { return generation_; }

    void setBeforePost(std::function<void(RecordBuffer&)> rule);

signals:
    // Any change of rows, current row, values or state: data-bound controls refresh.
    void changed();
    // row: the position of the written row in the buffer, -1 for a deleted row.
    void afterUpdate(int row);
    void updateError(int row, const QString& message);

private:
    struct Row;
    struct Column {
        QString name;
        unsigned table = 0;  // OID of the table the column comes from, 0 for none
        int tableNumber = 0; // its attribute number there
    };
    struct Outcome;
    class Writer;
    // A row of the buffer. Until it is first changed, a row is only its place in one of the
    // query's pages, which the buffer keeps.
    struct Slot {
        int page = 0;
        int source = -1;          // the row within that page
        std::shared_ptr<Row> row; // set once the row is changed (or for an appended row)
    };
    struct Paging {
        QString sql; // the bound statement with its limit and offset parameters
        QList<Value> params;
        int nextPage = 0;
        qsizetype fetched = 0; // rows of the query fetched so far
        bool complete = false;
    };

    // The SQL text with its placeholders numbered and their values.
    BoundStatement boundStatement() const;
    int requireColumn(const QString& column) const;
    void indexColumns();
    Value cell(int row, int column) const;
    Value resultValue(const Slot& slot, int column) const;
    void runFirstPage(const QString& sql, const QList<Value>& params);
    void addPage(const Result& result);
    bool fetchUpTo(int row);
    Row& materialize(int row);
    int rowIndex(const std::shared_ptr<Row>& row) const;
    void requireActive() const;
    void logChange(const std::shared_ptr<Row>& row);
    void dropFromLog(const std::shared_ptr<Row>& row);
    void finishApply(const QList<Outcome>& outcomes);
    static void copyRows(const QList<Slot>& rows, const QList<std::shared_ptr<Row>>& log,
                         QList<Slot>& rowsCopy, QList<std::shared_ptr<Row>>& logCopy);
    // apply() inside a user action's transaction.
    void applyWithin(Transaction& transaction);
    // The written rows take the stored values and leave the log.
    void settle(const QList<Outcome>& outcomes);
    // The values of the current row; none on an empty or closed buffer.
    QList<Value> currentValues() const;

    Connection& connection_;
    QString name_;
    QStringList sql_;
    QList<QPair<QString, Value>> params_;
    State state_ = State::Inactive;
    int current_ = -1;
    bool pastEnd_ = false;
    std::function<void(RecordBuffer&)> beforePost_;
    QList<Column> columns_;
    // Every bound control reads its column on each change of the buffer: by name, in one step.
    QHash<QString, int> columnIndex_;
    std::vector<std::shared_ptr<const TextPage>> pages_; // one, or one per page fetched
    std::optional<Paging> paging_;
    QList<Slot> rows_;
    QList<std::shared_ptr<Row>> log_;      // rows with a change to write, in the order logged
    std::optional<QList<Value>> unposted_; // the current row's values before the unposted edit
    int currentBeforeAppend_ = -1;
    quint64 generation_ = 0;
};

} // namespace data
