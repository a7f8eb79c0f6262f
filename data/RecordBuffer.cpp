#include "data/RecordBuffer.h"

#include "data/Connection.h"
#include "data/Placeholders.h"
#include "data/RecordBufferRow.h"
#include "data/ServerDates.h"

namespace data {

RecordBuffer::RecordBuffer(Connection& connection, QString name, QObject* parent)
    : QObject(parent), connection_(connection), name_(std::move(name)) {}

RecordBuffer::~RecordBuffer() = default;

void RecordBuffer::setSql(const QStringList& lines) {
    sql_ = lines;
    params_.clear();
}

void RecordBuffer::clearSql() {
    sql_.clear();
    params_.clear();
}

void RecordBuffer::addSql(const QString& line) {
    sql_.append(line);
}

void RecordBuffer::setParam(const QString& name, const Value& value) {
    for (auto& param : params_) {
        if (param.first.compare(name, Qt::CaseInsensitive) == 0) {
            param.second = value;
            return;
        }
    }
    params_.append({name, value});
}

void RecordBuffer::open() {
    if (isActive()) {
        close();
    }
    const BoundStatement statement = boundStatement();
    runFirstPage(statement.sql, statement.params);
}

BoundStatement RecordBuffer::boundStatement() const {
    QList<QPair<QString, Value>> params = params_;
    for (auto& [name, value] : params) {
        if (name.startsWith(QLatin1String("dt_"), Qt::CaseInsensitive)) {
            value = serverDate(value);
        }
    }
    return bindPlaceholders(sql_.join(QLatin1Char('\n')), params);
}

void RecordBuffer::runFirstPage(const QString& sql, const QList<Value>& params) {
    ++generation_;
    const Result result = connection_.exec(sql, params);
    const int columnCount = result.columnCount();
    columns_.reserve(columnCount);
    for (int c = 0; c < columnCount; ++c) {
        columns_.append({result.columnName(c), result.columnTable(c), result.columnTableNumber(c)});
    }
    indexColumns();
    addPage(result);
    state_ = State::Browse;
    current_ = rows_.isEmpty() ? -1 : 0;
    pastEnd_ = false;
    emit changed();
}

void RecordBuffer::close() {
    ++generation_;
    const bool wasActive = isActive();
    state_ = State::Inactive;
    columns_.clear();
    columnIndex_.clear();
    rows_.clear();
    pages_.clear();
    paging_.reset();
    log_.clear();
    unposted_.reset();
    current_ = -1;
    currentBeforeAppend_ = -1;
    pastEnd_ = false;
    if (wasActive) {
        emit changed();
    }
}

int RecordBuffer::rowCount() const {
    return int(rows_.size());
}

void RecordBuffer::setCurrentRow(int row) {
    requireActive();
    if (row < 0 || !fetchUpTo(row)) {
        throw BufferError(QStringLiteral("%1: row %2 out of range").arg(name_).arg(row));
    }
    post();
    current_ = row;
    pastEnd_ = false;
    emit changed();
}

void RecordBuffer::first() {
    requireActive();
    post();
    current_ = rows_.isEmpty() ? -1 : 0;
    pastEnd_ = false;
    emit changed();
}

void RecordBuffer::next() {
    requireActive();
    post();
    if (fetchUpTo(current_ + 1)) {
        ++current_;
    } else {
        pastEnd_ = true;
    }
    emit changed();
}

bool RecordBuffer::atEnd() const {
    return pastEnd_ || rows_.isEmpty();
}

QStringList RecordBuffer::columnNames() const {
    QStringList names;
    names.reserve(columns_.size());
    for (const Column& column : columns_) {
        names.append(column.name);
    }
    return names;
}

// Each name as the query spells it leads to the first column of that name in any case.
void RecordBuffer::indexColumns() {
    columnIndex_.clear();
    for (const Column& column : columns_) {
        if (!columnIndex_.contains(column.name)) {
            columnIndex_.insert(column.name, columnIndex(column.name));
        }
    }
}

int RecordBuffer::columnIndex(const QString& column) const {
    const auto spelled = columnIndex_.constFind(column);
    if (spelled != columnIndex_.constEnd()) {
        return *spelled;
    }
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name.compare(column, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

int RecordBuffer::requireColumn(const QString& column) const {
    const int index = columnIndex(column);
    if (index < 0) {
        throw BufferError(QStringLiteral("%1: column %2 not found").arg(name_, column));
    }
    return index;
}

Value RecordBuffer::cell(int row, int column) const {
    if (row < 0 || row >= rows_.size()) {
        return std::nullopt;
    }
    const Slot& slot = rows_[row];
    return slot.row ? slot.row->values[column] : resultValue(slot, column);
}

Value RecordBuffer::resultValue(const Slot& slot, int column) const {
    return pages_[slot.page]->value(slot.source, column);
}

RecordBuffer::Row& RecordBuffer::materialize(int row) {
    Slot& slot = rows_[row];
    if (!slot.row) {
        slot.row = std::make_shared<Row>();
        slot.row->values.reserve(columns_.size());
        for (int c = 0; c < columns_.size(); ++c) {
            slot.row->values.append(resultValue(slot, c));
        }
        slot.row->read = slot.row->values;
    }
    return *slot.row;
}

int RecordBuffer::rowIndex(const std::shared_ptr<Row>& row) const {
    for (int i = 0; i < rows_.size(); ++i) {
        if (rows_[i].row == row) {
            return i;
        }
    }
    return -1;
}

void RecordBuffer::requireActive() const {
    if (!isActive()) {
        throw BufferError(QStringLiteral("%1: the buffer is not open").arg(name_));
    }
}

QString RecordBuffer::text(const QString& column) const {
    return value(column).value_or(QString());
}

QString RecordBuffer::text(int position) const {
    if (position < 0 || position >= columns_.size()) {
        throw BufferError(QStringLiteral("%1: no column at position %2").arg(name_).arg(position));
    }
    return cell(current_, position).value_or(QString());
}

Value RecordBuffer::value(const QString& column) const {
    return cell(current_, requireColumn(column));
}

int RecordBuffer::integer(const QString& column) const {
    const Value v = value(column);
    if (!v) {
        return 0;
    }
    bool ok = false;
    const int number = v->trimmed().toInt(&ok);
    if (!ok) {
        throw BufferError(
            QStringLiteral("%1: '%2' of column %3 is not an integer").arg(name_, *v, column));
    }
    return number;
}

QDate RecordBuffer::date(const QString& column) const {
    const Value v = value(column);
    if (!v) {
        return {};
    }
    // A timestamp reads as "dd/mm/yyyy hh:mm:ss": the date is its first ten characters.
    const QDate date = QDate::fromString(v->left(10), QStringLiteral("dd/MM/yyyy"));
    if (!date.isValid()) {
        throw BufferError(
            QStringLiteral("%1: '%2' of column %3 is not a date").arg(name_, *v, column));
    }
    return date;
}

bool RecordBuffer::isNull(const QString& column) const {
    return !value(column).has_value();
}

void RecordBuffer::setText(const QString& column, const QString& text) {
    setValue(column, text);
}

void RecordBuffer::setValue(const QString& column, const Value& value) {
    requireActive();
    const int index = requireColumn(column);
    if (state_ == State::Browse) {
        edit();
    }
    materialize(current_).values[index] = value;
    emit changed();
}

void RecordBuffer::setDate(const QString& column, const QDate& date) {
    setValue(column,
             date.isValid() ? Value(date.toString(QStringLiteral("dd/MM/yyyy"))) : std::nullopt);
}

void RecordBuffer::clear(const QString& column) {
    setValue(column, std::nullopt);
}

// A grid reads every cell it paints through here: the text is a share of the page, without the
// NULL test and the copy a Value costs.
QString RecordBuffer::textAt(int row, int position) const {
    if (position < 0 || position >= columns_.size() || row < 0 || row >= rows_.size()) {
        return {};
    }
    const Slot& slot = rows_[row];
    if (slot.row) {
        return slot.row->values[position].value_or(QString());
    }
    return pages_[slot.page]->text(slot.source, position);
}

void RecordBuffer::append() {
    requireActive();
    post();
    auto row = std::make_shared<Row>();
    row->values.resize(columns_.size());
    currentBeforeAppend_ = current_;
    rows_.append({0, -1, std::move(row)});
    current_ = rowCount() - 1;
    pastEnd_ = false;
    state_ = State::Insert;
    emit changed();
}

void RecordBuffer::edit() {
    requireActive();
    if (state_ != State::Browse) {
        return;
    }
    if (rows_.isEmpty()) {
        append();
        return;
    }
    unposted_ = materialize(current_).values;
    state_ = State::Edit;
    emit changed();
}

void RecordBuffer::post() {
    if (state_ != State::Edit && state_ != State::Insert) {
        return;
    }
    if (beforePost_) {
        beforePost_(*this);
    }
    const std::shared_ptr<Row>& row = rows_[current_].row;
    if (state_ == State::Insert) {
        row->pending = Row::Pending::Insert;
    } else if (row->pending == Row::Pending::None) {
        row->pending = Row::Pending::Update;
    }
    logChange(row);
    unposted_.reset();
    state_ = State::Browse;
    emit changed();
}

void RecordBuffer::cancel() {
    if (state_ == State::Insert) {
        rows_.removeAt(current_);
        current_ = rows_.isEmpty() ? -1 : qBound(0, currentBeforeAppend_, rowCount() - 1);
    } else if (state_ == State::Edit) {
        rows_[current_].row->values = *unposted_;
    } else {
        return;
    }
    unposted_.reset();
    state_ = State::Browse;
    emit changed();
}

void RecordBuffer::remove() {
    requireActive();
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (rows_.isEmpty()) {
        throw BufferError(QStringLiteral("%1: no row to delete").arg(name_));
    }
    if (state_ == State::Edit) {
        rows_[current_].row->values = *unposted_;
        unposted_.reset();
        state_ = State::Browse;
    }
    materialize(current_);
    const std::shared_ptr<Row> row = rows_.takeAt(current_).row;
    if (row->pending == Row::Pending::Insert) {
        dropFromLog(row);
    } else {
        row->pending = Row::Pending::Delete;
        logChange(row);
    }
    current_ = rows_.isEmpty() ? -1 : qMin(current_, rowCount() - 1);
    emit changed();
}

int RecordBuffer::changeCount() const {
    return int(log_.size());
}

void RecordBuffer::setBeforePost(std::function<void(RecordBuffer&)> rule) {
    beforePost_ = std::move(rule);
}

void RecordBuffer::logChange(const std::shared_ptr<Row>& row) {
    if (!log_.contains(row)) {
        log_.append(row);
    }
}

void RecordBuffer::dropFromLog(const std::shared_ptr<Row>& row) {
    log_.removeOne(row);
}

// Rows not yet changed are only places in the result; changed rows are copied, and the copied
// log points at the copies.
void RecordBuffer::copyRows(const QList<Slot>& rows, const QList<std::shared_ptr<Row>>& log,
                            QList<Slot>& rowsCopy, QList<std::shared_ptr<Row>>& logCopy) {
    QHash<const Row*, std::shared_ptr<Row>> copies;
    const auto copyOf = [&copies](const std::shared_ptr<Row>& row) {
        auto& copy = copies[row.get()];
        if (!copy) {
            copy = std::make_shared<Row>(*row);
        }
        return copy;
    };
    rowsCopy.clear();
    for (const Slot& slot : rows) {
        rowsCopy.append({slot.page, slot.source, slot.row ? copyOf(slot.row) : nullptr});
    }
    logCopy.clear();
    for (const auto& row : log) {
        logCopy.append(copyOf(row));
    }
}

std::shared_ptr<const RecordBuffer::Snapshot> RecordBuffer::snapshot() const {
    auto kept = std::make_shared<Snapshot>();
    kept->sql = sql_;
    kept->params = params_;
    kept->state = state_;
    kept->current = current_;
    kept->pastEnd = pastEnd_;
    kept->columns = columns_;
    kept->pages = pages_;
    kept->paging = paging_;
    kept->unposted = unposted_;
    kept->currentBeforeAppend = currentBeforeAppend_;
    copyRows(rows_, log_, kept->rows, kept->log);
    return kept;
}

// The rows are copied again, so that the snapshot stays as it was.
void RecordBuffer::restore(const Snapshot& kept) {
    sql_ = kept.sql;
    params_ = kept.params;
    state_ = kept.state;
    current_ = kept.current;
    pastEnd_ = kept.pastEnd;
    columns_ = kept.columns;
    indexColumns();
    pages_ = kept.pages;
    paging_ = kept.paging;
    unposted_ = kept.unposted;
    currentBeforeAppend_ = kept.currentBeforeAppend;
    copyRows(kept.rows, kept.log, rows_, log_);
    emit changed();
}

void RecordBuffer::restoreKeepingChanges(const Snapshot& stored, const Snapshot& typed) {
    const QList<Value> now = currentValues();
    restore(typed);
    const QList<Value> before = currentValues();
    restore(stored);
    const QStringList names = columnNames();
    if (now.size() != before.size() || now.size() != names.size() || current_ < 0) {
        return;
    }
    for (int column = 0; column < names.size(); ++column) {
        if (now[column] != before[column]) {
            setValue(names[column], now[column]);
        }
    }
}

QList<Value> RecordBuffer::currentValues() const {
    QList<Value> values;
    if (current_ < 0) {
        return values;
    }
    for (const QString& column : columnNames()) {
        values.append(value(column));
    }
    return values;
}

} // namespace data
