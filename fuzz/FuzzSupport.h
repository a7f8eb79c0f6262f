#pragma once

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

// A broken property ends the run like a crash, so that libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? void() : fuzzsupport::fail(#condition, __FILE__, __LINE__))
#define FUZZ_CHECK_EQ(actual, expected)                                                            \
    ((actual) == (expected) ? void()                                                               \
                            : fuzzsupport::failEqual(#actual " == " #expected, __FILE__, __LINE__, \
                                                     (actual), (expected)))

namespace fuzzsupport {

[[noreturn]] inline void fail(const char* property, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: property broken: %s\n", file, line, property);
    std::abort();
}

[[noreturn]] inline void failEqual(const char* property, const char* file, int line,
                                   const QString& actual, const QString& expected) {
    std::fprintf(stderr, "  actual:   \"%s\"\n  expected: \"%s\"\n", actual.toUtf8().constData(),
                 expected.toUtf8().constData());
    fail(property, file, line);
}

// Bytes as UTF-8 text; invalid sequences become replacement characters.
inline QString text(FuzzedDataProvider& in, std::size_t maxBytes) {
    return QString::fromStdString(in.ConsumeRandomLengthString(maxBytes));
}

// Any UTF-16 code units, lone surrogates and NULs included.
inline QString units(FuzzedDataProvider& in, std::size_t maxUnits) {
    QString result;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, maxUnits);
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        result.append(QChar(in.ConsumeIntegral<char16_t>()));
    }
    return result;
}

// Characters picked from an alphabet.
inline QString textOver(FuzzedDataProvider& in, const QString& alphabet, std::size_t maxLength) {
    QString result;
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, maxLength);
    for (std::size_t i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        result.append(alphabet.at(in.ConsumeIntegralInRange<qsizetype>(0, alphabet.size() - 1)));
    }
    return result;
}

} // namespace fuzzsupport
