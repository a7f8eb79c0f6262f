#include "SaveTestSupport.h"
#include "conclusion/TFrmConclusao.h"

namespace {

using conclusion::TFrmConclusao;
using notification::FormProbe;
using State = data::RecordBuffer::State;

const QString conclusionColumns =
    QStringLiteral("dt_investigacao, tp_classificacao_final, tp_criterio_confirmacao, "
                   "tp_autoctone_residencia, co_uf_infeccao, co_pais_infeccao, "
                   "co_municipio_infeccao, co_distrito_infeccao, co_bairro_infeccao, "
                   "no_bairro_infeccao, st_doenca_trabalho, tp_evolucao_caso, dt_obito, "
                   "dt_encerramento, ds_observacao");

// A box of the investigation page and the text the user leaves in it.
using Typed = QList<std::pair<ui::Edit * TFrmConclusao::*, QString>>;

const Typed fullPlace = {
    {&TFrmConclusao::DBdtDataInvestigacao, "11/03/2009"},
    {&TFrmConclusao::DBdtClassificacaoFinal, "1"},
    {&TFrmConclusao::DBdtCriterioConfirmacao, "1"},
    {&TFrmConclusao::DBdtCasoAutoctone, "2"},
    {&TFrmConclusao::EdtNomeUFInfeccao, "SP"},
    {&TFrmConclusao::DBdtCodUFInfeccao, "35"},
    {&TFrmConclusao::EdtNomePaisInfeccao, "BRASIL"},
    {&TFrmConclusao::DBdtCodPaisInfeccao, "1"},
    {&TFrmConclusao::EdtNomeMunicipioInfeccao, "SAO PAULO"},
    {&TFrmConclusao::DBdtCodMunicipioInfeccao, "355030"},
    {&TFrmConclusao::DBdtNomeDistritoInfeccao, "PINHEIROS"},
    {&TFrmConclusao::DBdtCodDistritoInfeccao, "355030003"},
    {&TFrmConclusao::DBdtNomeBairroInfeccao, "JARDIM PAULISTA"},
    {&TFrmConclusao::DBdtCodBairroInfeccao, "2001"},
    {&TFrmConclusao::DBdtDoencaTrabalho, "2"},
    {&TFrmConclusao::DBdtEvolucaoCaso, "1"},
    {&TFrmConclusao::DBdtDataEncerramento, "12/03/2009"},
    {&TFrmConclusao::DBMemo1, "CASO DE VIAGEM"},
};

// The notification page typed as the notification save tests type it, saved from this window,
// and the user agreeing to investigate the case.
class ConclusionSaveTest : public notificationtest::SaveTest {
protected:
    TFrmConclusao& investigating() {
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 12), QTime(10, 0)));
        form.reset();
        context = common::LaunchContext();
        form = std::make_unique<TFrmConclusao>(*dm, boxes, context,
                                               QStringList{launchArgument("A90")});
        form->show();
        auto& f = static_cast<TFrmConclusao&>(*form);
        fill(f);
        f.setFocus(*f.DBEdtZona);
        boxes.clearShown();
        boxes.queueAnswer(true);
        f.click(*f.BtBtnSalvar);
        EXPECT_EQ(shownTexts(),
                  QStringList({saved, "Confirmação: Deseja fazer a investigação do caso?"}));
        EXPECT_TRUE(f.record().ModoInvestigacao);
        boxes.clearShown();
        notificationColumns = notificationPart();
        return f;
    }

    static void type(TFrmConclusao& f, const Typed& typed) {
        for (const auto& [box, text] : typed) {
            (f.*box)->setText(text);
        }
    }

    // The stored row without its conclusion, as JSON.
    QString notificationPart() const {
        return db.scalar("select (to_jsonb(n) - string_to_array(replace('" + conclusionColumns +
                         "', ' ', ''), ','))::text from dbkorva.tb_notificacao n");
    }

    QString storedConclusion() const {
        return db.scalar("select row(" + conclusionColumns + ")::text from dbkorva.tb_notificacao");
    }

    QString notificationColumns;
};

TEST_F(ConclusionSaveTest, TheStoredRowHoldsExactlyTheConclusionTypedAndTheNotificationAsItWas) {
    struct Case {
        const char* what;
        Typed typed;
        const char* stored;
    };
    const Case cases[] = {
        {"confirmed, with the whole place of infection", fullPlace,
         "(2009-03-11,1,1,2,35,1,355030,355030003,2001,\"JARDIM PAULISTA\",2,1,,2009-03-12,"
         "\"CASO DE VIAGEM\")"},
        {"confirmed, not autochthonous and with no place",
         {{&TFrmConclusao::DBdtDataInvestigacao, "12/03/2009"},
          {&TFrmConclusao::DBdtClassificacaoFinal, "1"},
          {&TFrmConclusao::DBdtCriterioConfirmacao, "2"},
          {&TFrmConclusao::DBdtCasoAutoctone, "3"},
          {&TFrmConclusao::DBdtDoencaTrabalho, "9"},
          {&TFrmConclusao::DBdtEvolucaoCaso, "2"},
          {&TFrmConclusao::DBdtDataObito, "10/03/2009"},
          {&TFrmConclusao::DBdtDataEncerramento, "12/03/2009"}},
         "(2009-03-12,1,2,3,,,,,,,9,2,2009-03-10,2009-03-12,)"},
        {"discarded",
         {{&TFrmConclusao::DBdtDataInvestigacao, "10/03/2009"},
          {&TFrmConclusao::DBdtClassificacaoFinal, "2"},
          {&TFrmConclusao::DBdtCriterioConfirmacao, "1"},
          {&TFrmConclusao::DBdtEvolucaoCaso, "1"},
          {&TFrmConclusao::DBdtDataEncerramento, "11/03/2009"}},
         "(2009-03-10,2,1,,,,,,,,,1,,2009-03-11,)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        db.exec("delete from dbkorva.tb_notificacao");
        TFrmConclusao& f = investigating();
        type(f, c.typed);
        boxes.queueAnswer(false);

        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(),
                  QStringList({saved, "Confirmação: Deseja incluir uma nova notificação deste "
                                      "agravo?"}));
        EXPECT_EQ(storedConclusion(), QString::fromUtf8(c.stored));
        EXPECT_EQ(notificationPart(), notificationColumns);
        EXPECT_EQ(storedCount(), "1");
        EXPECT_TRUE(f.isTerminated());
    }
}

TEST_F(ConclusionSaveTest, TheNextNotificationOfB019LocksSaveAgain) {
    for (const char* disease : {"B01.9", "A90"}) {
        SCOPED_TRACE(disease);
        db.exec("delete from dbkorva.tb_notificacao");
        common::Clock::setFixed(QDateTime(QDate(2009, 3, 12), QTime(10, 0)));
        form.reset();
        context = common::LaunchContext();
        form = std::make_unique<TFrmConclusao>(*dm, boxes, context,
                                               QStringList{launchArgument(disease)});
        form->show();
        auto& f = static_cast<TFrmConclusao&>(*form);
        // As a stored notification of the disease leaves it after loading.
        f.Timer1->setEnabled(false);
        f.BtBtnSalvar->setEnabled(true);
        fill(f);
        f.setFocus(*f.DBEdtZona);
        boxes.clearShown();
        boxes.queueAnswer(false);
        boxes.queueAnswer(true);

        f.click(*f.BtBtnSalvar);

        EXPECT_EQ(shownTexts(),
                  QStringList({saved, "Confirmação: Deseja fazer a investigação do caso?",
                               "Confirmação: Deseja incluir uma nova notificação deste agravo?"}));
        EXPECT_FALSE(f.isTerminated());
        EXPECT_FALSE(f.record().ModoInvestigacao);
        EXPECT_EQ(dm->ClntDtStNotificacao.state(), State::Insert);
        EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet1);
        EXPECT_FALSE(f.TabSheet2->isTabVisible());
        EXPECT_EQ(f.focused(), f.DBEdtNumeroNotificacao);
        f.advanceTime(100);
        EXPECT_EQ(f.BtBtnSalvar->isEnabled(), QLatin1String(disease) != QLatin1String("B01.9"));
    }
}

// Every box of the place with its text, to compare before and after a failed save.
QStringList typedTexts(const TFrmConclusao& f) {
    QStringList texts;
    for (const auto& [box, text] : fullPlace) {
        texts << (f.*box)->text();
    }
    return texts;
}

QStringList fullPlaceTexts() {
    QStringList texts;
    for (const auto& [box, text] : fullPlace) {
        texts << text;
    }
    return texts;
}

const QString changedRow =
    QStringLiteral("O registro foi alterado ou excluído por outro usuário "
                   "depois de lido. Cancele e abra a notificação novamente.");

TEST_F(ConclusionSaveTest, AConclusionTheDatabaseRefusesStaysOnItsPageUntilItIsSavedAgain) {
    TFrmConclusao& f = investigating();
    type(f, fullPlace);
    // Another program changes the row after it was read.
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = '111' where true");

    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(), QStringList({"Erro: Erro na Gravação da Notificação\n" + changedRow}));
    EXPECT_FALSE(f.isTerminated());
    EXPECT_TRUE(f.record().ModoInvestigacao);
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
    EXPECT_EQ(typedTexts(f), fullPlaceTexts());
    EXPECT_EQ(storedConclusion(), "(,,,,,,,,,,,,,,)");

    // Once the row is as it was read, the same conclusion goes through.
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = null where true");
    boxes.clearShown();
    boxes.queueAnswer(false);
    f.click(*f.BtBtnSalvar);

    EXPECT_EQ(shownTexts(),
              QStringList({saved, "Confirmação: Deseja incluir uma nova notificação deste "
                                  "agravo?"}));
    EXPECT_EQ(storedConclusion(),
              "(2009-03-11,1,1,2,35,1,355030,355030003,2001,\"JARDIM PAULISTA\",2,1,,2009-03-12,"
              "\"CASO DE VIAGEM\")");
    EXPECT_EQ(dm->ClntDtStNotificacao.changeCount(), 0);
    EXPECT_TRUE(f.isTerminated());
}

TEST_F(ConclusionSaveTest, ClosingTheWindowKeepsItOpenWhileTheSaveOnTheWayOutFails) {
    TFrmConclusao& f = investigating();
    type(f, fullPlace);
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = '111' where true");
    boxes.queueAnswer(true);

    EXPECT_FALSE(f.close());

    EXPECT_EQ(shownTexts(), QStringList({"Confirmação: Deseja salvar a ficha?",
                                         "Erro: Erro na Gravação da Notificação\n" + changedRow}));
    EXPECT_FALSE(f.isTerminated());
    EXPECT_FALSE(FormProbe::Saindo(f)) << "the user stays: the window is no longer being left";
    EXPECT_TRUE(dm->ClntDtStNotificacao.isActive());
    EXPECT_EQ(f.PageControl1->activePage(), f.TabSheet2);
    EXPECT_EQ(typedTexts(f), fullPlaceTexts());

    // The next close saves and leaves without asking for another notification.
    db.exec("update dbkorva.tb_notificacao set nu_cartao_sus = null where true");
    boxes.clearShown();
    boxes.queueAnswer(true);
    EXPECT_TRUE(f.close());

    EXPECT_EQ(shownTexts(), QStringList({"Confirmação: Deseja salvar a ficha?", saved}));
    EXPECT_TRUE(f.isTerminated());
    EXPECT_EQ(storedConclusion(),
              "(2009-03-11,1,1,2,35,1,355030,355030003,2001,\"JARDIM PAULISTA\",2,1,,2009-03-12,"
              "\"CASO DE VIAGEM\")");
}

} // namespace
