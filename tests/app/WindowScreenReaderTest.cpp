#include "TestDatabase.h"
#include "WindowTestSupport.h"
#include "gui/QtMessageBoxes.h"
#include "ui/Keys.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QTest>

// The form is driven through its inputs, as the view drives it, and the view keeps the Qt focus
// with the form's. Run by tests/support/with_screen_reader.sh: a private X server and session bus,
// and a listener that writes, as a screen reader hears them, the objects the accessibility bus
// announces as focused to the file $KORVA_ATSPI_LOG.

namespace {

class WindowScreenReader : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("KORVA_ATSPI_LOG"))
            << "run through tests/support/with_screen_reader.sh";
    }

    // The focus lines heard since the mark.
    QStringList heard() const {
        QFile log(qEnvironmentVariable("KORVA_ATSPI_LOG"));
        if (!log.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts).mid(mark_);
    }
    void markHeard() { mark_ = static_cast<int>(heard().size()) + mark_; }

    // Waits until the last focus heard is the line; false after a few seconds.
    bool hears(const QString& line) const {
        return QTest::qWaitFor(
            [&] {
                const QStringList lines = heard();
                return !lines.isEmpty() && lines.last() == line;
            },
            5000);
    }

    // Closes the next message box with its OK button once the reader has heard the box take the
    // focus: a box closed before it is heard gives the field nothing to be heard again after.
    void closeTheNextBoxOnceHeard(QString& seen) {
        windowtest::whenModalOpens<QMessageBox>([this, &seen](QMessageBox& box) {
            seen = box.text();
            const bool heardTheBox = QTest::qWaitFor(
                [&] {
                    const QStringList lines = heard();
                    return !lines.isEmpty() && lines.last().startsWith("push button|");
                },
                5000);
            EXPECT_TRUE(heardTheBox) << heard().join(" / ").toStdString();
            box.buttons().first()->click();
        });
    }

    gui::QtMessageBoxes realBoxes;
    int mark_ = 0;
};

TEST_F(WindowScreenReader, AfterAMessageBoxTheFieldIsHeardAgainAndEveryMoveAfterIt) {
    ui::Form* opened = openWindow(QStringLiteral("X*APPEND+120-80#A90&&&@1"), &realBoxes);
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    EXPECT_TRUE(hears("text|Nº da Notificação")) << heard().join(" / ").toStdString();

    form.typeText("123");
    form.pressKey(ui::keys::Tab);
    ASSERT_EQ(form.focused(), &form.control("DBEdtDataNotificacao"));
    EXPECT_TRUE(hears("text|Data da Notificação")) << heard().join(" / ").toStdString();

    // A date that is no date: the box, and the field is the one heard again after it.
    markHeard();
    QString warning;
    closeTheNextBoxOnceHeard(warning);
    form.typeText("99999999");
    EXPECT_EQ(warning, "Data inválida!");
    EXPECT_EQ(form.focused(), &form.control("DBEdtDataNotificacao"));
    EXPECT_TRUE(hears("text|Data da Notificação")) << heard().join(" / ").toStdString();

    markHeard();
    form.typeText("05032009");
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.focused(), &form.control("EdtUFNotificacao"));
    EXPECT_TRUE(hears("text|UF de Notificação")) << heard().join(" / ").toStdString();
}

} // namespace
