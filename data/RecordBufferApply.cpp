#include "data/Connection.h"
#include "data/Placeholders.h"
#include "data/RecordBuffer.h"
#include "data/RecordBufferRow.h"
#include "data/ServerDates.h"
#include "data/Transaction.h"

namespace data {

namespace {

// Rolling back to the most recent savepoint of this name undoes exactly the current row.
const QString rowSavepoint = QStringLiteral("buffer_row");

} // namespace

// The result of writing one logged row.
struct RecordBuffer::Outcome {
    std::shared_ptr<Row> row;
    std::optional<QString> error;
    QList<Value> stored; // the row's values after an INSERT or UPDATE, as the server stored them
    DatabaseError::Fault fault = DatabaseError::Fault::Other;
};

// Builds and runs the statement of one logged row against the table the query reads.
class RecordBuffer::Writer {
public:
    // Throws DatabaseError when the query's columns do not come from exactly one table.
    Writer(Connection& connection, const QList<Column>& columns) : connection_(connection) {
        unsigned table = 0;
        for (const Column& column : columns) {
            if (column.table == 0) {
                continue;
            }
            if (table != 0 && column.table != table) {
                throw DatabaseError(QStringLiteral("the query reads more than one table"));
            }
            table = column.table;
        }
        if (table == 0) {
            throw DatabaseError(QStringLiteral("the query reads no table"));
        }
        table_ = connection_.tableInfo(table);
        for (int position = 0; position < columns.size(); ++position) {
            const Column& column = columns[position];
            if (column.table == 0 || !table_.columns.contains(column.tableNumber)) {
                continue;
            }
            const auto seen = std::find_if(written_.begin(), written_.end(), [&](const auto& w) {
                return w.tableNumber == column.tableNumber;
            });
            if (seen != written_.end()) {
                seen->positions.append(position);
            } else {
                written_.append(
                    {column.tableNumber, table_.columns.value(column.tableNumber), {position}});
            }
        }
        QStringList names;
        for (const Written& w : written_) {
            names.append(w.column.name);
        }
        returning_ = QStringLiteral(" RETURNING ") + names.join(QStringLiteral(", "));
    }

    Outcome write(const std::shared_ptr<Row>& row) {
        Outcome outcome{row, std::nullopt, {}};
        try {
            connection_.savepoint(rowSavepoint);
        } catch (const DatabaseError& e) {
            outcome.error = QString::fromStdString(e.what());
            outcome.fault = e.fault();
            return outcome;
        }
        try {
            const BoundStatement statement = statementFor(*row);
            const Result result = connection_.exec(statement.sql, statement.params);
            const int affected = result.affectedRows();
            if (affected == 1) {
                if (row->pending != Row::Pending::Delete) {
                    outcome.stored = storedValues(*row, result);
                }
                return outcome;
            }
            outcome.error = affected == 0
                                ? QStringLiteral("no row holds the values read any more")
                                : QStringLiteral("%1 rows hold the values read").arg(affected);
            outcome.fault = DatabaseError::Fault::RowChanged;
        } catch (const DatabaseError& e) {
            outcome.error = QString::fromStdString(e.what());
            outcome.fault = e.fault();
        }
        try {
            connection_.rollbackToSavepoint(rowSavepoint);
        } catch (const DatabaseError&) {
            // The transaction is lost; apply() finds it aborted and fails the other rows too.
        }
        return outcome;
    }

private:
    struct Written {
        int tableNumber;
        TableInfo::Column column;
        QList<int> positions; // result columns holding it; the first is read and written
    };

    BoundStatement statementFor(const Row& row) const {
        switch (row.pending) {
        case Row::Pending::Insert:
            return insert(row);
        case Row::Pending::Update:
            return update(row);
        case Row::Pending::Delete:
        case Row::Pending::None:
            break;
        }
        BoundStatement statement;
        statement.sql = QStringLiteral("DELETE FROM ") + table_.qualifiedName;
        statement.sql += identity(row, statement.params);
        return statement;
    }

    // An empty text means "no value" for a date or a number: only text columns store "".
    static Value written(const Value& value, const TableInfo::Column& column) {
        if (value && value->isEmpty() && !column.isCharacter) {
            return std::nullopt;
        }
        return sent(value, column);
    }

    static Value sent(const Value& value, const TableInfo::Column& column) {
        return column.isDateTime ? serverDate(value) : value;
    }

    static QString parameter(QList<Value>& params, const Value& value) {
        params.append(value);
        return QLatin1Char('$') + QString::number(params.size());
    }

    BoundStatement insert(const Row& row) const {
        BoundStatement statement;
        QStringList names;
        QStringList values;
        for (const Written& w : written_) {
            const Value value = written(row.values[w.positions.first()], w.column);
            if (value && w.column.writable) {
                names.append(w.column.name);
                values.append(parameter(statement.params, value));
            }
        }
        statement.sql = QStringLiteral("INSERT INTO ") + table_.qualifiedName;
        statement.sql += names.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                                         : QStringLiteral(" (%1) VALUES (%2)")
                                               .arg(names.join(QStringLiteral(", ")),
                                                    values.join(QStringLiteral(", ")));
        statement.sql += returning_;
        return statement;
    }

    BoundStatement update(const Row& row) const {
        BoundStatement statement;
        QStringList assignments;
        for (const Written& w : written_) {
            if (w.column.writable) {
                assignments.append(w.column.name + QStringLiteral(" = ") +
                                   parameter(statement.params,
                                             written(row.values[w.positions.first()], w.column)));
            }
        }
        statement.sql = QStringLiteral("UPDATE ") + table_.qualifiedName + QStringLiteral(" SET ") +
                        assignments.join(QStringLiteral(", "));
        statement.sql += identity(row, statement.params);
        statement.sql += returning_;
        return statement;
    }

    // "= value" rather than IS NOT DISTINCT FROM, so that the table's indexes find the row.
    QString identity(const Row& row, QList<Value>& params) const {
        QStringList conditions;
        for (const Written& w : written_) {
            const Value& read = row.read[w.positions.first()];
            conditions.append(read ? w.column.name + QStringLiteral(" = ") +
                                         parameter(params, sent(read, w.column))
                                   : w.column.name + QStringLiteral(" IS NULL"));
        }
        return QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
    }

    QList<Value> storedValues(const Row& row, const Result& result) const {
        QList<Value> stored = row.values;
        for (int i = 0; i < written_.size(); ++i) {
            const Value value = result.value(0, i);
            for (int position : written_[i].positions) {
                stored[position] = value;
            }
        }
        return stored;
    }

    Connection& connection_;
    TableInfo table_;
    QList<Written> written_;
    QString returning_;
};

int RecordBuffer::apply() {
    if (!isActive()) {
        return 0;
    }
    if (Transaction* transaction = connection_.transaction()) {
        applyWithin(*transaction);
        return 0;
    }
    post();
    if (log_.isEmpty()) {
        return 0;
    }
    QList<Outcome> outcomes;
    for (const auto& row : log_) {
        outcomes.append({row, std::nullopt, {}});
    }
    const auto failRemaining = [&outcomes](const QString& message) {
        for (Outcome& outcome : outcomes) {
            if (!outcome.error) {
                outcome.error = message;
            }
        }
    };

    try {
        if (connection_.transactionStatus() == Connection::TransactionStatus::Failed) {
            connection_.rollback(); // an aborted transaction can only end in a rollback anyway
        }
        Writer writer(connection_, columns_);
        const bool ownTransaction =
            connection_.transactionStatus() != Connection::TransactionStatus::InTransaction;
        if (ownTransaction) {
            connection_.begin();
        }
        for (Outcome& outcome : outcomes) {
            outcome = writer.write(outcome.row);
        }
        if (connection_.transactionStatus() != Connection::TransactionStatus::InTransaction) {
            // A COMMIT of an aborted transaction reports success but rolls back.
            failRemaining(QStringLiteral("the transaction was aborted"));
            if (ownTransaction) {
                connection_.rollback();
            }
        } else if (ownTransaction) {
            connection_.commit();
        }
    } catch (const DatabaseError& e) {
        failRemaining(QString::fromStdString(e.what()));
    }
    finishApply(outcomes);
    return int(std::count_if(outcomes.begin(), outcomes.end(),
                             [](const Outcome& outcome) { return outcome.error.has_value(); }));
}

void RecordBuffer::applyWithin(Transaction& transaction) {
    // Before the post: a rollback gives the user back the row being typed.
    transaction.keep(*this);
    post();
    if (log_.isEmpty()) {
        return;
    }
    Writer writer(connection_, columns_);
    QList<Outcome> outcomes;
    for (const auto& row : log_) {
        Outcome outcome = writer.write(row);
        if (outcome.error) {
            throw DatabaseError(*outcome.error, outcome.fault);
        }
        outcomes.append(outcome);
    }
    settle(outcomes);
    emit changed();
    QList<std::shared_ptr<Row>> written;
    for (const Outcome& outcome : outcomes) {
        written.append(outcome.row);
    }
    transaction.afterCommit([this, written] {
        for (const auto& row : written) {
            emit afterUpdate(rowIndex(row));
        }
    });
}

void RecordBuffer::settle(const QList<Outcome>& outcomes) {
    for (const Outcome& outcome : outcomes) {
        if (outcome.error) {
            continue;
        }
        Row& row = *outcome.row;
        if (row.pending != Row::Pending::Delete) {
            row.values = outcome.stored;
            row.read = outcome.stored;
        }
        row.pending = Row::Pending::None;
        dropFromLog(outcome.row);
    }
}

void RecordBuffer::finishApply(const QList<Outcome>& outcomes) {
    settle(outcomes);
    for (const Outcome& outcome : outcomes) {
        const int index = rowIndex(outcome.row);
        if (outcome.error) {
            emit updateError(index, *outcome.error);
        } else {
            emit afterUpdate(index);
        }
    }
    emit changed();
}

} // namespace data
