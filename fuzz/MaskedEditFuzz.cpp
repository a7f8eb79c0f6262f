// Masked edits: whatever keys are typed into whatever mask, the text holds only digits, never
// more than the mask has places or the maximum length allows, and the shown text keeps the
// mask's shape with the typed digits in its places.
#include "FuzzSupport.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <algorithm>

using namespace fuzzsupport;

namespace {

bool isPlace(QChar c) {
    return c == u'9' || c == u'0';
}

QChar someKey(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0:
        return QChar(u'0' + in.ConsumeIntegralInRange(0, 9));
    case 1:
        return QChar(8); // Backspace
    case 2:
        return QChar(in.ConsumeIntegralInRange<char16_t>(0, 127));
    default:
        return QChar(in.ConsumeIntegral<char16_t>());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    ui::Form form(QStringLiteral("FrmMascara"));
    auto& edit = form.add<ui::Edit>(ui::Kind::MaskedEdit, QStringLiteral("MskEdt"));
    QString mask = textOver(in, QStringLiteral("90.-/() ;_ab"), 16);
    if (mask.isEmpty()) {
        mask = QStringLiteral("99");
    }
    edit.setMask(mask);
    const int maxLength = in.ConsumeIntegralInRange(0, 12);
    edit.setMaxLength(maxLength);
    edit.setCharCase(in.ConsumeBool() ? ui::CharCase::Upper : ui::CharCase::Normal);
    form.setFocus(edit);

    const QString pattern = mask.section(u';', 0, 0);
    const auto places = static_cast<int>(std::count_if(pattern.begin(), pattern.end(), isPlace));
    while (in.remaining_bytes() > 0) {
        form.pressKey(someKey(in));
        const QString typed = edit.text();
        for (const QChar c : typed) {
            FUZZ_CHECK(c >= u'0' && c <= u'9');
        }
        FUZZ_CHECK(typed.size() <= places);
        if (maxLength > 0) {
            FUZZ_CHECK(typed.size() <= maxLength);
        }
        const QString shown = edit.displayText();
        FUZZ_CHECK(shown.size() == pattern.size());
        qsizetype next = 0;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (!isPlace(pattern[i])) {
                FUZZ_CHECK(shown[i] == pattern[i]);
            } else if (next < typed.size()) {
                FUZZ_CHECK(shown[i] == typed[next++]);
            }
        }
    }
    return 0;
}
