// The scrambler is its own inverse's inverse for any text and touches only its alphabet; Soundex
// codes and phonetic keys keep their shape for any name.
#include "FuzzSupport.h"
#include "common/PhoneticKey.h"
#include "common/Scrambler.h"
#include "common/Soundex.h"

using namespace fuzzsupport;

namespace {

bool inAlphabet(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

void checkScrambler(const QString& text) {
    const QString scrambled = common::Criptografa(text);
    FUZZ_CHECK_EQ(common::Descriptografa(scrambled), text);
    FUZZ_CHECK_EQ(common::Criptografa(common::Descriptografa(text)), text);
    FUZZ_CHECK(scrambled.size() == text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        FUZZ_CHECK(inAlphabet(text[i]) ? inAlphabet(scrambled[i]) : scrambled[i] == text[i]);
    }
}

void checkSoundex(const QString& name, int length) {
    const QString code = common::Soundex(name, length);
    if (name.isEmpty()) {
        FUZZ_CHECK(code.isEmpty());
        return;
    }
    FUZZ_CHECK(code.size() == length);
    const QChar first = name.front();
    FUZZ_CHECK(code.front() == (first >= u'a' && first <= u'z' ? first.toUpper() : first));
    for (qsizetype i = 1; i < code.size(); ++i) {
        FUZZ_CHECK(code[i] >= u'0' && code[i] <= u'6');
    }
}

void checkPhoneticKey(const QString& name) {
    const QString key = common::ChaveFonetica(name);
    if (!name.contains(u' ')) {
        FUZZ_CHECK_EQ(key, name);
        return;
    }
    FUZZ_CHECK(!key.contains(u' '));
    FUZZ_CHECK(key.size() < name.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const int length = in.ConsumeIntegralInRange(1, 40);
    const QString text = in.ConsumeBool() ? units(in, 300) : fuzzsupport::text(in, 300);
    checkScrambler(text);
    checkSoundex(text, length);
    checkPhoneticKey(text);
    return 0;
}
