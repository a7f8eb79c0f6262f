#include "app/ScenarioMessageBoxes.h"

namespace app {

QString ScenarioMessageBoxes::escapeLineBreaks(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\n"));
    return text;
}

QString ScenarioMessageBoxes::describe(const Shown& shown) {
    QString line = title(shown.kind) + QLatin1String(": ") + escapeLineBreaks(shown.text);
    if (shown.answer)
        line += *shown.answer ? QStringLiteral(" -> Sim") : QStringLiteral(" -> Não");
    return line;
}

bool ScenarioMessageBoxes::show(Kind kind, const QString& text) {
    try {
        const bool answer = RecordingMessageBoxes::show(kind, text);
        out_ << describe(shown().last()) << Qt::endl;
        return answer;
    } catch (const common::UnansweredConfirmation&) {
        out_ << describe(shown().last()) << Qt::endl;
        throw;
    }
}

} // namespace app
