#include "ui/ColumnLink.h"

#include "data/RecordBuffer.h"

namespace ui {

ColumnLink::~ColumnLink() {
    unbind();
}

void ColumnLink::bind(data::RecordBuffer* buffer, const QString& column,
                      std::function<void()> refresh) {
    unbind();
    buffer_ = buffer;
    column_ = column;
    if (buffer != nullptr) {
        connection_ =
            QObject::connect(buffer, &data::RecordBuffer::changed, buffer, [this, refresh] {
                if (!writing_) {
                    refresh();
                }
            });
    }
    refresh();
}

void ColumnLink::unbind() {
    QObject::disconnect(connection_);
    buffer_.clear();
    column_.clear();
}

bool ColumnLink::isWritable() const {
    return !buffer_.isNull() && buffer_->isActive() && buffer_->columnIndex(column_) >= 0;
}

data::Value ColumnLink::read() const {
    return isWritable() ? buffer_->value(column_) : data::Value();
}

void ColumnLink::write(const data::Value& value) {
    if (!isWritable() || buffer_->value(column_) == value) {
        return;
    }
    writing_ = true;
    try {
        buffer_->setValue(column_, value);
    } catch (...) {
        writing_ = false;
        throw;
    }
    writing_ = false;
}

} // namespace ui
