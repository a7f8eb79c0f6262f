#pragma once

#include "common/RecordingMessageBoxes.h"

#include <QTextStream>

namespace app {

// Records every box like RecordingMessageBoxes and prints it as it is shown:
// "TITLE: TEXT", a confirmation as "TITLE: TEXT -> Sim" or "-> Não", line breaks as \n.
class ScenarioMessageBoxes : public common::RecordingMessageBoxes {
public:
    explicit ScenarioMessageBoxes(QTextStream& out) : out_(out) {}

    // The printed form of a recorded box.
    static QString describe(const Shown& shown);
    // A line break inside a message prints as \n, so every report stays on one line.
    static QString escapeLineBreaks(QString text);

protected:
    bool show(Kind kind, const QString& text) override;

private:
    QTextStream& out_;
};

} // namespace app
