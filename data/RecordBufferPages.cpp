#include "data/Connection.h"
#include "data/Placeholders.h"
#include "data/RecordBuffer.h"
#include "data/RecordBufferRow.h"
#include "data/TextPage.h"

namespace data {

namespace {

// Pages grow, so that scrolling through a long list costs a few statements, and stop growing,
// so that no single scroll waits long.
constexpr int largestPage = 3200;

} // namespace

void RecordBuffer::addPage(const Result& result) {
    auto page = std::make_shared<const TextPage>(result);
    const int count = page->rowCount();
    const int index = int(pages_.size());
    rows_.reserve(rows_.size() + count);
    for (int r = 0; r < count; ++r) {
        rows_.append({index, r, nullptr});
    }
    pages_.push_back(std::move(page));
}

void RecordBuffer::openPaged(int firstRows) {
    if (isActive()) {
        close();
    }
    const BoundStatement statement = boundStatement();
    const qsizetype limit = statement.params.size() + 1;
    Paging paging{statement.sql +
                      QStringLiteral("\nlimit $%1 offset $%2").arg(limit).arg(limit + 1),
                  statement.params, qMax(firstRows, 2)};
    paging.params << QString::number(paging.nextPage) << QStringLiteral("0");
    runFirstPage(paging.sql, paging.params);
    paging.fetched = pages_.front()->rowCount();
    paging.complete = paging.fetched < paging.nextPage;
    paging.nextPage = qMin(paging.nextPage * 2, largestPage);
    paging_ = std::move(paging);
}

bool RecordBuffer::canFetchMore() const {
    return paging_ && !paging_->complete;
}

void RecordBuffer::fetchMore() {
    if (!canFetchMore()) {
        return;
    }
    Paging& paging = *paging_;
    QList<Value> params = paging.params;
    params[params.size() - 2] = QString::number(paging.nextPage);
    params[params.size() - 1] = QString::number(paging.fetched);
    const Result page = connection_.exec(paging.sql, params);
    const int count = page.rowCount();
    paging.complete = count < paging.nextPage;
    paging.fetched += count;
    paging.nextPage = qMin(paging.nextPage * 2, largestPage);
    addPage(page);
    emit changed();
}

// The rest in one statement: the user asked for the end of the list.
void RecordBuffer::fetchAll() {
    if (!canFetchMore()) {
        return;
    }
    Paging& paging = *paging_;
    QList<Value> params = paging.params;
    params[params.size() - 2] = std::nullopt; // limit null: no limit
    params[params.size() - 1] = QString::number(paging.fetched);
    const Result page = connection_.exec(paging.sql, params);
    paging.complete = true;
    paging.fetched += page.rowCount();
    addPage(page);
    emit changed();
}

// True when the row exists once the pages up to it are fetched.
bool RecordBuffer::fetchUpTo(int row) {
    while (row >= rowCount() && canFetchMore()) {
        fetchMore();
    }
    return row < rowCount();
}

} // namespace data
