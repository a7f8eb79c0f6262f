#pragma once

#include "data/RecordBuffer.h"
#include "data/Value.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <functional>

namespace ui {

// The tie between a data-bound control and one column of a record buffer's current row. The
// control refreshes on every change of the buffer, except the changes it writes itself, so the
// two never update each other in a loop.
class ColumnLink {
public:
    ColumnLink() = default;
    ~ColumnLink();
    ColumnLink(const ColumnLink&) = delete;
    ColumnLink& operator=(const ColumnLink&) = delete;

    // refresh runs now and after every change of the buffer not written through this link.
    void bind(data::RecordBuffer* buffer, const QString& column, std::function<void()> refresh);
    void unbind();

    bool isBound() const { return !buffer_.isNull(); }
    data::RecordBuffer* buffer() const { return buffer_.data(); }
    QString column() const { return column_; }

    // The buffer is open and returns the column.
    bool isWritable() const;
    // The column of the current row; NULL when the buffer is closed or empty.
    data::Value read() const;
    // Writes the value into the current row; the buffer itself starts an edit (an append when
    // it is empty). Nothing when the link is not writable or the column already holds the value.
    void write(const data::Value& value);

private:
    QPointer<data::RecordBuffer> buffer_;
    QString column_;
    QMetaObject::Connection connection_;
    bool writing_ = false;
};

} // namespace ui
