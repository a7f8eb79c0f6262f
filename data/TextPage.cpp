#include "data/TextPage.h"

#include "data/Connection.h"

#include <QStringDecoder>
#include <algorithm>
#include <emmintrin.h>
#include <libpq-fe.h>
#include <vector>

namespace data {

namespace {

// Codes, names and dates are mostly ASCII, which widens eight bytes at a time; the decoder, with
// its per-call cost, takes the rest.
QChar* appendUtf8(QStringDecoder& utf8, QChar* out, const char* text, qsizetype size) {
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text + i));
        if (_mm_movemask_epi8(eight) != 0) {
            return utf8.appendToBuffer(out, QByteArrayView(text, size));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_unpacklo_epi8(eight, _mm_setzero_si128()));
    }
    for (; i < size; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte >= 0x80) {
            return utf8.appendToBuffer(out, QByteArrayView(text, size));
        }
        out[i] = QChar(char16_t(byte));
    }
    return out + size;
}

} // namespace

TextPage::TextPage(const Result& result)
    : rows_(result.rowCount()), columns_(result.columnCount()) {
    auto* const raw = const_cast<PGresult*>(result.handle());
    const qsizetype cells = qsizetype(rows_) * columns_;
    starts_.reserve(cells + 1);
    // UTF-8 never has fewer bytes than UTF-16 code units: the cells' byte lengths and a NUL each
    // are room enough, allocated once. Only a date the program rewrites may ask for more.
    qsizetype room = cells + 1;
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            room += PQgetlength(raw, r, c);
        }
    }
    block_.resize(room);
    QChar* begin = block_.data();
    qsizetype used = 0;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const auto makeRoom = [&](qsizetype size) {
        if (used + size + 1 > room) {
            room = std::max(room * 2, used + size + 1);
            block_.resize(room);
            begin = block_.data();
        }
    };
    std::vector<bool> dates(columns_);
    for (int c = 0; c < columns_; ++c) {
        dates[c] = result.rewritesDates(c);
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            if (dates[c] && !PQgetisnull(raw, r, c)) {
                // A date in the server's style is rewritten in the program's form.
                const QString date = result.text(r, c);
                makeRoom(date.size());
                starts_.push_back(used);
                std::copy(date.cbegin(), date.cend(), begin + used);
                used += date.size();
                begin[used++] = QChar(u'\0');
                continue;
            }
            const int length = PQgetlength(raw, r, c);
            makeRoom(length);
            if (length > 0) {
                starts_.push_back(used);
                used = appendUtf8(utf8, begin + used, PQgetvalue(raw, r, c), length) - begin;
            } else {
                starts_.push_back(PQgetisnull(raw, r, c) ? ~used : used);
            }
            begin[used++] = QChar(u'\0');
        }
    }
    starts_.push_back(used);
    block_.truncate(used);
    // Text beyond ASCII takes fewer units than bytes; give back what a copy is worth.
    if (block_.capacity() - used > used / 8) {
        block_.squeeze();
    }
}

bool TextPage::isNull(int row, int column) const {
    return starts_[cell(row, column)] < 0;
}

Value TextPage::value(int row, int column) const {
    const qsizetype index = cell(row, column);
    if (starts_[index] < 0) {
        return std::nullopt;
    }
    const qsizetype start = starts_[index];
    return QString(block_.constData() + start, startOf(starts_[index + 1]) - start - 1);
}

} // namespace data
