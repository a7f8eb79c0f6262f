#include "app/ScenarioRunner.h"

#include "app/ScenarioKeys.h"
#include "app/ScenarioTarget.h"
#include "common/Clock.h"
#include "common/Dates.h"
#include "data/Connection.h"
#include "data/RecordBuffer.h"
#include "reports/Renderer.h"
#include "ui/Form.h"
#include "ui/FramSeleciona.h"
#include "ui/PageControl.h"

#include <QDir>
#include <stdexcept>

namespace app {

namespace {

class ScenarioError : public std::runtime_error {
public:
    explicit ScenarioError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

ui::Form& formOf(ScenarioTarget& target) {
    ui::Form* form = target.form();
    if (!form)
        throw ScenarioError(QStringLiteral("no window is open"));
    return *form;
}

ui::Control& controlOf(ScenarioTarget& target, const QString& name) {
    try {
        return formOf(target).control(name.trimmed());
    } catch (const ui::UnknownControl&) {
        throw ScenarioError(QStringLiteral("no control named '%1'").arg(name.trimmed()));
    }
}

// The grid of the selection frame that is showing.
ui::Grid& visibleGrid(ui::Form& form) {
    for (ui::Control* control : form.controls()) {
        auto* frame = dynamic_cast<ui::TFramSeleciona*>(control);
        if (frame && frame->isShowing())
            return frame->DBGrdSeleciona;
    }
    throw ScenarioError(QStringLiteral("no selection grid is visible"));
}

ui::TabSheet& tabSheetOf(ScenarioTarget& target, const QString& name) {
    auto* page = dynamic_cast<ui::TabSheet*>(&controlOf(target, name));
    if (!page)
        throw ScenarioError(QStringLiteral("'%1' is not a tab sheet").arg(name.trimmed()));
    return *page;
}

QString firstCell(data::Connection& connection, const QString& sql) {
    const data::Result result = connection.exec(sql);
    if (result.rowCount() == 0 || result.columnCount() == 0)
        return QString();
    return result.text(0, 0);
}

} // namespace

ScenarioRunner::ScenarioRunner(ScenarioTarget& target, QTextStream& out)
    : target_(target), out_(out), boxes_(out) {}

int ScenarioRunner::run(const ScenarioScript& script) {
    if (!script.error.isEmpty()) {
        out_ << script.error << Qt::endl;
        return 1;
    }
    for (const ScenarioStep& step : script.steps) {
        try {
            if (step.verb == QLatin1String("expect"))
                check(step);
            else
                perform(step);
        } catch (const std::exception& error) {
            const QString what = QString::fromUtf8(error.what());
            out_ << QStringLiteral("line %1: %2")
                        .arg(step.line)
                        .arg(ScenarioMessageBoxes::escapeLineBreaks(what))
                 << Qt::endl;
            return 1;
        }
    }
    return failed_ ? 1 : 0;
}

void ScenarioRunner::perform(const ScenarioStep& step) {
    const QString& argument = step.argument;
    if (step.verb == QLatin1String("today")) {
        const QDate date = common::parseDate(argument);
        if (!date.isValid())
            throw ScenarioError(QStringLiteral("not a date: '%1'").arg(argument));
        common::Clock::setFixed(QDateTime(date, QTime(12, 0)));
    } else if (step.verb == QLatin1String("launch")) {
        const QString launchArgument = argument.trimmed();
        target_.launch(launchArgument.isEmpty() ? QStringList() : QStringList{launchArgument},
                       boxes_);
    } else if (step.verb == QLatin1String("answer")) {
        const QString answer = argument.trimmed();
        if (answer != QLatin1String("yes") && answer != QLatin1String("no"))
            throw ScenarioError(QStringLiteral("answer is yes or no, not '%1'").arg(answer));
        boxes_.queueAnswer(answer == QLatin1String("yes"));
    } else if (step.verb == QLatin1String("focus")) {
        ui::Control& control = controlOf(target_, argument);
        formOf(target_).setFocus(control);
    } else if (step.verb == QLatin1String("type")) {
        formOf(target_).typeText(argument);
    } else if (step.verb == QLatin1String("key")) {
        const std::optional<ScenarioKey> key = parseScenarioKey(argument);
        if (!key)
            throw ScenarioError(QStringLiteral("unknown key '%1'").arg(argument.trimmed()));
        pressScenarioKey(formOf(target_), *key, clipboard_);
    } else if (step.verb == QLatin1String("paste")) {
        formOf(target_).paste(argument);
    } else if (step.verb == QLatin1String("click")) {
        ui::Control& control = controlOf(target_, argument);
        formOf(target_).click(control);
    } else if (step.verb == QLatin1String("dblclick")) {
        ui::Control& control = controlOf(target_, argument);
        formOf(target_).dblClick(control);
    } else if (step.verb == QLatin1String("row")) {
        bool ok = false;
        const int row = argument.trimmed().toInt(&ok);
        if (!ok || !visibleGrid(formOf(target_)).selectRow(row))
            throw ScenarioError(QStringLiteral("no row '%1' in the selection grid").arg(argument));
    } else if (step.verb == QLatin1String("tick")) {
        bool ok = false;
        const int milliseconds = argument.trimmed().toInt(&ok);
        if (!ok || milliseconds < 0)
            throw ScenarioError(QStringLiteral("not a time in milliseconds: '%1'").arg(argument));
        formOf(target_).advanceTime(milliseconds);
    } else if (step.verb == QLatin1String("close")) {
        formOf(target_).close();
    } else if (step.verb == QLatin1String("sql")) {
        data::Connection* connection = target_.connection();
        if (!connection)
            throw ScenarioError(QStringLiteral("not connected to a database"));
        connection->exec(argument);
    } else if (step.verb == QLatin1String("export")) {
        if (!printed_.document())
            throw ScenarioError(QStringLiteral("no document was printed"));
        const QString file = QDir::current().absoluteFilePath(argument.trimmed());
        if (argument.trimmed().isEmpty() || !reports::writePdf(*printed_.document(), file))
            throw ScenarioError(QStringLiteral("cannot write '%1'").arg(file));
    }
}

void ScenarioRunner::check(const ScenarioStep& step) {
    const QString& what = step.what;
    const QString& argument = step.argument;
    if (what == QLatin1String("text") || what == QLatin1String("column")) {
        const qsizetype blank = argument.indexOf(QLatin1Char(' '));
        const QString name = blank < 0 ? argument : argument.left(blank);
        const QString expected = blank < 0 ? QString() : argument.mid(blank + 1);
        QString found;
        if (what == QLatin1String("text")) {
            found = ScenarioMessageBoxes::escapeLineBreaks(controlOf(target_, name).text());
        } else {
            data::RecordBuffer* buffer = target_.notificationBuffer();
            if (!buffer || !buffer->isActive())
                throw ScenarioError(QStringLiteral("the notification buffer is not open"));
            found = buffer->text(name);
        }
        if (found != expected)
            fail(step, QStringLiteral("'%1'").arg(found));
    } else if (what == QLatin1String("focus")) {
        ui::Control& control = controlOf(target_, argument);
        ui::Control* focused = formOf(target_).focused();
        if (focused != &control)
            fail(step, focused ? focused->path() : QStringLiteral("no control focused"));
    } else if (what == QLatin1String("enabled") || what == QLatin1String("disabled")) {
        const bool enabled = controlOf(target_, argument).isEnabled();
        if (enabled != (what == QLatin1String("enabled")))
            fail(step, enabled ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    } else if (what == QLatin1String("visible") || what == QLatin1String("hidden")) {
        const bool visible = controlOf(target_, argument).isVisible();
        if (visible != (what == QLatin1String("visible")))
            fail(step, visible ? QStringLiteral("visible") : QStringLiteral("hidden"));
    } else if (what == QLatin1String("message")) {
        const auto& shown = boxes_.shown();
        if (expectedMessages_ >= shown.size()) {
            fail(step, QStringLiteral("no further message"));
            return;
        }
        const auto& next = shown[expectedMessages_++];
        const QString printed = ScenarioMessageBoxes::describe(next);
        auto withoutAnswer = next;
        withoutAnswer.answer.reset();
        const QString unanswered = ScenarioMessageBoxes::describe(withoutAnswer);
        // An ellipsis at the end matches the box's beginning: its reason line may vary.
        const QChar ellipsis(0x2026);
        const bool matches = argument.endsWith(ellipsis)
                                 ? unanswered.startsWith(argument.chopped(1))
                                 : argument == printed || argument == unanswered;
        if (!matches)
            fail(step, printed);
    } else if (what == QLatin1String("no-message")) {
        const auto& shown = boxes_.shown();
        if (expectedMessages_ < shown.size())
            fail(step, ScenarioMessageBoxes::describe(shown[expectedMessages_]));
    } else if (what == QLatin1String("sql")) {
        const qsizetype arrow = argument.indexOf(QLatin1String(" => "));
        if (arrow < 0)
            throw ScenarioError(QStringLiteral("expect sql needs 'QUERY => VALUE'"));
        data::Connection* connection = target_.connection();
        if (!connection)
            throw ScenarioError(QStringLiteral("not connected to a database"));
        const QString found = firstCell(*connection, argument.left(arrow));
        if (found != argument.mid(arrow + 4))
            fail(step, QStringLiteral("'%1'").arg(found));
    } else if (what == QLatin1String("pages")) {
        if (!printed_.document()) {
            fail(step, QStringLiteral("no document printed"));
            return;
        }
        const QString pages = QString::number(printed_.document()->pages.size());
        if (pages != argument.trimmed())
            fail(step, pages);
    } else if (what == QLatin1String("terminated")) {
        if (!target_.hasTerminated())
            fail(step, QStringLiteral("the module is still running"));
    } else if (what == QLatin1String("running")) {
        if (target_.hasTerminated())
            fail(step, QStringLiteral("the module has ended"));
    } else if (what == QLatin1String("tab")) {
        const qsizetype blank = argument.indexOf(QLatin1Char(' '));
        const QString state = blank < 0 ? QString() : argument.mid(blank + 1).trimmed();
        if (state != QLatin1String("shown") && state != QLatin1String("hidden"))
            throw ScenarioError(QStringLiteral("expect tab needs 'NAME shown' or 'NAME hidden'"));
        const bool shown = tabSheetOf(target_, argument.left(blank)).isTabVisible();
        if (shown != (state == QLatin1String("shown")))
            fail(step, shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    } else if (what == QLatin1String("page")) {
        ui::TabSheet& page = tabSheetOf(target_, argument);
        ui::TabSheet* active = page.pageControl().activePage();
        if (active != &page)
            fail(step, active ? active->name() : QStringLiteral("no page"));
    }
}

void ScenarioRunner::fail(const ScenarioStep& step, const QString& found) {
    failed_ = true;
    out_ << QStringLiteral("line %1: expected %2 %3, found %4")
                .arg(step.line)
                .arg(step.what, step.argument, found)
         << Qt::endl;
}

} // namespace app
