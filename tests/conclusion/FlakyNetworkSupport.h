#pragma once

#include "FaultyRelay.h"
#include "OwnServerSaveTest.h"
#include "common/Scrambler.h"
#include "conclusion/TFrmConclusao.h"
#include "ui/Edit.h"
#include "ui/WaitIndicator.h"

namespace conclusiontest {

using conclusion::TFrmConclusao;
using testsupport::FaultyRelay;

// The four writes of the window, each the way a user makes it.
enum class Write {
    NewWithNamesakes, // a new notification of a patient with a possible duplicate, in a week the
                      // unit had declared negative
    LoadedWithChange, // a stored notification opened, one field changed, saved
    Conclusion,       // a stored notification with its conclusion opened, the conclusion changed
    Deletion,         // a stored notification opened and deleted
};

// The window's connection goes through a relay that breaks the link on demand. Every write
// starts from the same database rows and ends, when undisturbed, with the same questions
// answered no: the module ends.
class FlakyNetwork : public notificationtest::OwnServerSaveTest {
protected:
    static constexpr const char* writtenTables[] = {"tb_notificacao", "tb_notificacao_negativa",
                                                    "tb_notificacao_exclusao_neg",
                                                    "tb_notificacao_exclusao"};

    void SetUp() override {
        OwnServerSaveTest::SetUp();
        relay = std::make_unique<FaultyRelay>(testsupport::TestDatabase::host() + "/.s.PGSQL." +
                                              QString::number(testsupport::TestDatabase::port()));
    }

    void TearDown() override {
        waits.reset();
        OwnServerSaveTest::TearDown();
        relay.reset();
    }

    // The connection and query modules through the relay, with these bounds in the profile.
    void openThroughRelay(const QString& bounds) {
        waits.reset();
        form.reset();
        dm.reset();
        conexao.reset();
        writeProfile(FaultyRelay::host(), QString::number(relay->port()), db.name(), bounds);
        openModules();
        // What the connection reads once about the tables it writes, read now: every write then
        // sends the same statements.
        for (const char* table : writtenTables) {
            conexao->SQLCnctnKorvaNet().tableInfo(
                db.scalar(QStringLiteral("select 'dbkorva.%1'::regclass::oid").arg(table))
                    .toUInt());
        }
    }

    // The write's rows stored, the window opened and typed, up to the button that writes.
    TFrmConclusao& prepare(Write write,
                           const QString& bounds = QStringLiteral(
                               "LockTimeout=2\nStatementTimeout=5\nNetworkTimeout=5")) {
        for (const char* table : writtenTables) {
            db.exec(QStringLiteral("delete from dbkorva.") + table);
        }
        // One connection for every write of a test, as one window makes them one after another.
        if (!conexao || bounds != bounds_) {
            openThroughRelay(bounds);
            bounds_ = bounds;
        }
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 12), QTime(10, 0)));
        TFrmConclusao& f = write == Write::NewWithNamesakes ? typeNew() : openStored(write);
        boxes.clearShown();
        queueAnswers(write);
        return f;
    }

    // The answers the write's questions get: no investigation, no next notification; yes to the
    // deletion.
    void queueAnswers(Write write) {
        switch (write) {
        case Write::NewWithNamesakes:
        case Write::LoadedWithChange:
            boxes.queueAnswer(false);
            boxes.queueAnswer(false);
            break;
        case Write::Conclusion:
            boxes.queueAnswer(false);
            break;
        case Write::Deletion:
            boxes.queueAnswer(true);
            break;
        }
    }

    static void act(Write write, TFrmConclusao& f) {
        f.click(write == Write::Deletion ? *f.BtBtnExcluir : *f.BtBtnSalvar);
    }

    // The user presses the write's button again, and answers its questions again.
    void again(Write write, TFrmConclusao& f) {
        boxes.clearShown();
        if (write == Write::Deletion) {
            queueAnswers(write);
        }
        act(write, f);
    }

    // Every row the writes touch, in a fixed order.
    QString database() const {
        QString rows;
        for (const char* table : writtenTables) {
            rows += db.scalar(QStringLiteral("select coalesce(string_agg(t::text, E'\\n' order by"
                                             " t::text), '') from dbkorva.") +
                              table + " t") +
                    "\n--\n";
        }
        return rows;
    }

    // What the window shows in its edits, by name.
    static QStringList typed(const TFrmConclusao& f) {
        QStringList texts;
        for (ui::Control* control : f.controls()) {
            if (const auto* edit = dynamic_cast<const ui::Edit*>(control)) {
                texts.append(edit->name() + "=" + edit->text());
            }
        }
        return texts;
    }

    int nextStatement() const { return int(relay->statements().size()) + 1; }

    // The boxes shown since the write's button was pressed, after the deletion's own question.
    QStringList boxesOf(Write write) const {
        QStringList texts = shownTexts();
        if (write == Write::Deletion && !texts.isEmpty() &&
            texts.first() == QStringLiteral("Confirmação: Confirma exclusão da Notificação?")) {
            texts.removeFirst();
        }
        return texts;
    }

    std::unique_ptr<FaultyRelay> relay;
    std::unique_ptr<ui::WaitIndicator> waits;

private:
    QString bounds_;

    TFrmConclusao& launchWith(const QString& argument) {
        form.reset();
        context = common::LaunchContext();
        form = std::make_unique<TFrmConclusao>(*dm, boxes, context, QStringList{argument});
        form->show();
        return static_cast<TFrmConclusao&>(*form);
    }

    TFrmConclusao& typeNew() {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, ds_chave_fonetica, dt_nascimento, tp_sexo,"
                " tp_duplicidade) values ('A90', '0000001', '2009-02-01', '530010', 'ANAÑU',"
                " '1980-06-15', 'M', '1')");
        db.exec("insert into dbkorva.tb_notificacao_negativa (co_municipio_notificacao,"
                " co_unidade_notificacao, nu_notificacao, dt_notificacao, ds_semana_notificacao)"
                " values ('530010', 10001, '0000091', '2009-03-09', '200910')");
        TFrmConclusao& f = launchWith(launchArgument(QStringLiteral("A90")));
        fill(f);
        f.DBEdtNumeroNotificacao->setText("0001234");
        // As the dates' exit rules leave them.
        f.DBdtSemanaEpidemiologicaNotificacao->setText("200910");
        f.DBdtSemanaEpidemiologicaPrimeirosSintomas->setText("200910");
        f.setFocus(*f.DBEdtZona);
        return f;
    }

    TFrmConclusao& openStored(Write write) {
        db.exec("insert into dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao,"
                " co_municipio_notificacao, co_uf_notificacao, co_unidade_notificacao,"
                " no_nome_paciente, tp_sexo, tp_raca_cor, dt_nascimento, nu_idade,"
                " dt_diagnostico_sintoma, co_uf_residencia, co_municipio_residencia,"
                " co_pais_residencia, tp_zona_residencia, tp_fluxo_retorno) values ('A90',"
                " '0000123', '2009-03-05', '530010', '53', '10001', '" +
                common::Criptografa("JOAO DA SILVA") +
                "', 'M', '1', '1979-03-01', '4030', '2009-03-01', '53', '530010', '1', '1',"
                " '0')");
        if (write == Write::Conclusion) {
            db.exec("update dbkorva.tb_notificacao set dt_investigacao = '2009-03-06',"
                    " tp_classificacao_final = '2'");
        }
        TFrmConclusao& f = launchWith(QStringLiteral("X*EDIT+0-0#A90&530010&0000123&05/03/2009@1"));
        if (write == Write::LoadedWithChange) {
            f.DBEdtRacaCor->setText("2");
        } else if (write == Write::Conclusion) {
            f.DBMemo1->setText("CASO REVISTO");
        }
        return f;
    }
};

} // namespace conclusiontest
