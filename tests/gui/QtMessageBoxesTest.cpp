#include "gui/QtMessageBoxes.h"

#include "CaseNames.h"
#include "GuiTestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = common::MessageBoxes::Kind;

// What the modal box showed, read while it was open.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

// Waits for the next modal message box, records it, and closes it with the button whose text
// is given, or with Esc when the text is empty.
void closeNextBox(const QString& button, Seen& seen) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) {
            seen.buttons.append(b->text());
        }
        if (button.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* b : box->buttons()) {
            if (b->text() == button) {
                b->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << button.toStdString();
        box->reject();
    });
    poll->start(10);
}

struct BoxCase {
    const char* what;
    Kind kind;
    QString answerWith;
    QString title;
    QMessageBox::Icon icon;
    QStringList buttons;
    bool result;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.what;
}

class QtMessageBoxesTest : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override { guitest::application(); }
};

TEST_P(QtMessageBoxesTest, ShowsTheBoxAndReturnsTheAnswer) {
    const BoxCase& c = GetParam();
    gui::QtMessageBoxes boxes;
    Seen seen;
    closeNextBox(c.answerWith, seen);
    bool result = false;
    const QString text = QStringLiteral("Texto da mensagem");
    switch (c.kind) {
    case Kind::Confirmacao:
        result = boxes.MsgConfirmacao(text);
        break;
    case Kind::Atencao:
        boxes.MsgAtencao(text);
        break;
    case Kind::Informacao:
        boxes.MsgInformacao(text);
        break;
    case Kind::Erro:
        boxes.MsgErro(text);
        break;
    }
    EXPECT_EQ(seen.title, c.title) << c.what;
    EXPECT_EQ(seen.text, text) << c.what;
    EXPECT_EQ(seen.icon, c.icon) << c.what;
    EXPECT_EQ(seen.buttons, c.buttons) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
}

const QStringList YesNo{QStringLiteral("Sim"), QStringLiteral("Não")};
const QStringList Ok{QStringLiteral("OK")};

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBoxesTest,
    ::testing::Values(BoxCase{"confirmation, yes", Kind::Confirmacao, "Sim",
                              QStringLiteral("Confirmação"), QMessageBox::Question, YesNo, true},
                      BoxCase{"confirmation, no", Kind::Confirmacao, QStringLiteral("Não"),
                              QStringLiteral("Confirmação"), QMessageBox::Question, YesNo, false},
                      BoxCase{"confirmation, Esc", Kind::Confirmacao, "",
                              QStringLiteral("Confirmação"), QMessageBox::Question, YesNo, false},
                      BoxCase{"warning", Kind::Atencao, "OK", QStringLiteral("Atenção"),
                              QMessageBox::Warning, Ok, false},
                      BoxCase{"information", Kind::Informacao, "OK", QStringLiteral("Informação"),
                              QMessageBox::Information, Ok, false},
                      BoxCase{"error, with the information icon", Kind::Erro, "OK",
                              QStringLiteral("Erro"), QMessageBox::Information, Ok, false}),
    testnames::ByWhat{});

TEST(QtMessageBoxesLineBreaks, ShowsEachLineOfTheText) {
    guitest::application();
    gui::QtMessageBoxes boxes;
    Seen seen;
    closeNextBox("OK", seen);
    boxes.MsgInformacao(QStringLiteral("Primeira linha\r\n Segunda linha"));
    EXPECT_EQ(seen.text, QStringLiteral("Primeira linha\n Segunda linha"));
}

} // namespace
