#include "app/ScenarioRunner.h"

#include "PdfText.h"
#include "QtPrinters.h"
#include "app/ScenarioTarget.h"
#include "common/MessageBoxes.h"
#include "reports/Preview.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/Services.h"
#include "ui/Timer.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small window with the rules a scenario exercises: a date that must be valid when left, a
// button that asks before acting, a timer, a second page whose tab a button shows, a button that
// prints two pages, a button that ends the module, and a window that asks before it closes.
class SampleForm : public ui::Form {
public:
    explicit SampleForm(common::MessageBoxes& boxes) : ui::Form("FrmAmostra") {
        auto& name = add<ui::Edit>(ui::Kind::Edit, "EdtNome");
        name.setMaxLength(5);
        name.setCharCase(ui::CharCase::Upper);
        auto& date = add<ui::Edit>(ui::Kind::Edit, "EdtData");
        date.onExit = [&date, &boxes] { ui::ValidaData(date, boxes); };
        date.onKeyUp = [&date](QChar) { ui::MascaraData(date); };
        auto& result = add<ui::Control>(ui::Kind::Label, "LblResultado");
        auto& save = add<ui::Control>(ui::Kind::SpeedButton, "BtBtnSalvar");
        save.onClick = [&boxes, &result] {
            result.setText(boxes.MsgConfirmacao("Confirma?\r\nDe verdade?") ? "SIM" : "NAO");
        };
        auto& leave = add<ui::Control>(ui::Kind::SpeedButton, "BtBtnSair");
        leave.onClick = [this] {
            requestTerminate();
            setCaption("saindo");
        };
        auto& print = add<ui::Control>(ui::Kind::SpeedButton, "BtBtnImprimir");
        print.onClick = [] {
            reports::Document document;
            for (const char* value : {"PRIMEIRA", "SEGUNDA"}) {
                reports::Report page;
                addText(page.addBand("RLBand1", QRect(20, 38, 748, 100)), value, value, 10, 10, 90);
                document.pages << page;
            }
            reports::Preview::current().show(document);
        };
        auto& timer = add<ui::Timer>("Timer1");
        timer.setInterval(100);
        timer.onTimer = [&result] { result.setText(result.text() + "."); };
        onCloseQuery = [&boxes](bool& canClose) { canClose = boxes.MsgConfirmacao("Fechar?"); };
        auto& pages = add<ui::PageControl>("PageControl1");
        add<ui::TabSheet>("TabSheet1", pages);
        auto& second = add<ui::TabSheet>("TabSheet2", pages);
        second.setTabVisible(false);
        auto& show = add<ui::Control>(ui::Kind::SpeedButton, "BtBtnMostrar");
        show.onClick = [&second] { second.setTabVisible(true); };
    }
};

class SampleTarget : public app::ScenarioTarget {
public:
    void launch(const QStringList& arguments, common::MessageBoxes& boxes) override {
        if (arguments.isEmpty()) {
            boxes.MsgInformacao("Sem argumentos");
            ended_ = true;
            return;
        }
        form_ = std::make_unique<SampleForm>(boxes);
    }
    ui::Form* form() override { return form_.get(); }
    data::RecordBuffer* notificationBuffer() override { return nullptr; }
    data::Connection* connection() override { return nullptr; }
    bool hasTerminated() const override { return ended_ || (form_ && form_->isTerminated()); }

private:
    std::unique_ptr<SampleForm> form_;
    bool ended_ = false;
};

struct Outcome {
    int status;
    QStringList lines;
};

Outcome run(const QString& scenario) {
    SampleTarget target;
    QString printed;
    QTextStream out(&printed);
    app::ScenarioRunner runner(target, out);
    const int status = runner.run(app::parseScenario(scenario));
    out.flush();
    return {status, printed.split('\n', Qt::SkipEmptyParts)};
}

TEST(ScenarioRunner, DrivesTheFormAndChecksWhatTheUserWouldSee) {
    const Outcome outcome = run("launch X*APPEND+0-0#A90&&&@1\n"
                                "focus EdtNome\n"
                                "type silvana\n"
                                "expect text EdtNome SILVA\n"
                                "focus EdtData\n"
                                "type 0103\n"
                                "expect text EdtData 01/03\n"
                                "key Tab\n"
                                "expect message Atenção: Data inválida!\n"
                                "expect focus EdtData\n"
                                "expect text EdtData \n"
                                "type 01022009\n"
                                "key Tab\n"
                                "expect no-message\n"
                                "expect text EdtData 01/02/2009\n"
                                "answer yes\n"
                                "click BtBtnSalvar\n"
                                "expect message Confirmação: Confirma?\\nDe verdade?\n"
                                "expect text LblResultado SIM\n"
                                "tick 250\n"
                                "expect text LblResultado SIM..\n"
                                "click BtBtnSair\n"
                                "expect terminated\n");
    EXPECT_EQ(outcome.status, 0) << outcome.lines.join('\n').toStdString();
    EXPECT_EQ(outcome.lines, QStringList({"Atenção: Data inválida!",
                                          "Confirmação: Confirma?\\nDe verdade? -> Sim"}));
}

TEST(ScenarioRunner, AFailedExpectationNamesItsLineAndWhatWasFoundAndTheRunGoesOn) {
    const Outcome outcome = run("launch X\n"
                                "answer no\n"
                                "click BtBtnSalvar\n"
                                "expect text LblResultado SIM\n"
                                "expect message Confirmação: Outra coisa\n"
                                "expect terminated\n"
                                "expect text LblResultado NAO\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lines,
              QStringList({"Confirmação: Confirma?\\nDe verdade? -> Não",
                           "line 4: expected text LblResultado SIM, found 'NAO'",
                           "line 5: expected message Confirmação: Outra coisa, found "
                           "Confirmação: Confirma?\\nDe verdade? -> Não",
                           "line 6: expected terminated , found the module is still running"}));
}

TEST(ScenarioRunner, CloseAsksTheWindowWhichStaysOpenWhenItRefuses) {
    const Outcome outcome = run("launch X\n"
                                "answer no\n"
                                "close\n"
                                "expect message Confirmação: Fechar? -> Não\n"
                                "answer yes\n"
                                "click BtBtnSalvar\n"
                                "expect text LblResultado SIM\n"
                                "answer yes\n"
                                "close\n"
                                "expect terminated\n");
    EXPECT_EQ(outcome.status, 0) << outcome.lines.join('\n').toStdString();
    EXPECT_EQ(outcome.lines, QStringList({"Confirmação: Fechar? -> Não",
                                          "Confirmação: Confirma?\\nDe verdade? -> Sim",
                                          "Confirmação: Fechar? -> Sim"}));
}

TEST(ScenarioRunner, SeesTheTabsAndThePagesAsTheUserDoes) {
    const Outcome outcome = run("launch X\n"
                                "expect tab TabSheet2 hidden\n"
                                "click TabSheet2\n"
                                "expect page TabSheet1\n"
                                "click BtBtnMostrar\n"
                                "expect tab TabSheet2 shown\n"
                                "click TabSheet2\n"
                                "expect page TabSheet2\n"
                                "expect running\n"
                                "expect page TabSheet1\n"
                                "expect tab TabSheet2 hidden\n"
                                "click BtBtnSair\n"
                                "expect running\n");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lines,
              QStringList({"line 10: expected page TabSheet1, found TabSheet2",
                           "line 11: expected tab TabSheet2 hidden, found shown",
                           "line 13: expected running , found the module has ended"}));
}

TEST(ScenarioRunner, AMessageEndingInAnEllipsisMatchesTheBeginningOfTheBox) {
    const struct {
        const char* expected;
        int status;
    } cases[] = {
        {"Confirmação: Confirma?\\n…", 0},
        {"Confirmação: Confirma?\\nDe…", 0},
        {"Confirmação: …", 0},
        {"Confirmação: Confirma?\\nDe verdade?…", 0},
        {"Confirmação: Outra…", 1},
        // Without the ellipsis the whole text must match.
        {"Confirmação: Confirma?\\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const Outcome outcome = run(QString("launch X\nanswer no\nclick BtBtnSalvar\n"
                                            "expect message %1\n")
                                        .arg(QString::fromUtf8(c.expected)));
        EXPECT_EQ(outcome.status, c.status) << outcome.lines.join('\n').toStdString();
    }
}

TEST(ScenarioRunner, ABareLaunchStartsWithoutArguments) {
    const Outcome outcome = run("launch\n"
                                "expect message Informação: Sem argumentos\n"
                                "expect terminated\n");
    EXPECT_EQ(outcome.status, 0) << outcome.lines.join('\n').toStdString();
}

TEST(ScenarioRunner, ActionsThatCannotBePerformedEndTheRun) {
    struct Case {
        const char* scenario;
        const char* lastLine;
    };
    const Case cases[] = {
        {"launch X\nclick BtBtnSalvar\nexpect text LblResultado SIM\n",
         "line 2: confirmation without a queued answer: Confirma?"},
        {"launch X\nfocus EdtInexistente\n", "line 2: no control named 'EdtInexistente'"},
        {"launch X\nkey F5\n", "line 2: unknown key 'F5'"},
        {"launch X\nrow 0\n", "line 2: no selection grid is visible"},
        {"focus EdtNome\n", "line 1: no window is open"},
        {"launch X\nexpect sql select 1 => 1\n", "line 2: not connected to a database"},
        {"launch X\nsql delete from t\n", "line 2: not connected to a database"},
        {"launch X\nexpect page EdtNome\n", "line 2: 'EdtNome' is not a tab sheet"},
        {"launch X\nexpect tab TabSheet2 open\n", "line 2: expect tab needs 'NAME shown'"},
        {"launch X\nexport ficha.pdf\n", "line 2: no document was printed"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = run(c.scenario);
        EXPECT_EQ(outcome.status, 1) << c.scenario;
        ASSERT_FALSE(outcome.lines.isEmpty()) << c.scenario;
        EXPECT_TRUE(outcome.lines.last().startsWith(c.lastLine))
            << outcome.lines.last().toStdString();
    }
}

// A print command opens nothing: the runner keeps its document, counts its pages and writes it
// as a PDF relative to the current folder.
TEST(ScenarioRunner, KeepsThePrintedDocumentToCountAndExport) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "app_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const Outcome outcome = run("launch X\n"
                                "expect pages 2\n"
                                "click BtBtnImprimir\n"
                                "expect pages 2\n"
                                "expect pages 1\n"
                                "export ficha.pdf\n");
    QDir::setCurrent(previous);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.lines, QStringList({"line 2: expected pages 2, found no document printed",
                                          "line 5: expected pages 1, found 2"}));
    const auto pdf = reporttest::readPdf(folder.filePath("ficha.pdf"));
    EXPECT_EQ(pdf.pages, 2);
    EXPECT_NE(pdf.find(1, "SEGUNDA"), nullptr);
}

} // namespace
