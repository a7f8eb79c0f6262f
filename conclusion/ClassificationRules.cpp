#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "ui/Services.h"

namespace conclusion {

namespace {

const QString descartado = QStringLiteral("2");

} // namespace

// A stored "8" may stay as it is, but cannot be typed anew. Only a real change of the
// classification opens or closes the fields that depend on it.
void TFrmConclusao::DBdtClassificacaoFinalExit() {
    const QString classificacao = DBdtClassificacaoFinal->text();
    const bool unchanged = classificacao == ValorEntrada;
    const QString opcoes =
        CarregandoRegistro || unchanged ? QStringLiteral("*1*2*8*") : QStringLiteral("*1*2*");
    if (!ui::OpcaoValida(*DBdtClassificacaoFinal, opcoes, boxes_)) {
        return;
    }
    if (unchanged || CarregandoRegistro) {
        return;
    }
    if (classificacao == descartado) {
        discardCase();
    } else {
        for (ui::Control* field :
             {DBdtCasoAutoctone, EdtNomeUFInfeccao, EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao,
              DBdtCodMunicipioInfeccao, DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao,
              DBdtCodBairroInfeccao, DBdtDoencaTrabalho}) {
            field->setEnabled(true);
        }
    }
    DBdtDataEncerramento->setEnabled(FichaAberta);
}

// A discarded case has no autochthony, no place of infection and no work relation.
void TFrmConclusao::discardCase() {
    for (ui::Edit* field :
         {DBdtCasoAutoctone, EdtNomeUFInfeccao, DBdtCodUFInfeccao, DBdtCodPaisInfeccao,
          EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao,
          DBdtNomeDistritoInfeccao, DBdtCodDistritoInfeccao, DBdtNomeBairroInfeccao,
          DBdtCodBairroInfeccao, DBdtDoencaTrabalho}) {
        field->setText(QString());
    }
    for (ui::Control* field :
         {DBdtCasoAutoctone, EdtNomeUFInfeccao, EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao,
          DBdtCodMunicipioInfeccao, DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao,
          DBdtCodBairroInfeccao, DBdtDoencaTrabalho}) {
        field->setEnabled(false);
    }
}

// The fields between the criterion and the evolution are closed for a discarded case.
void TFrmConclusao::DBdtCriterioConfirmacaoExit() {
    if (ui::OpcaoValida(*DBdtCriterioConfirmacao, QStringLiteral("*1*2*"), boxes_) &&
        DBdtClassificacaoFinal->text() == descartado) {
        setFocus(*DBdtEvolucaoCaso);
    }
}

void TFrmConclusao::DBdtDoencaTrabalhoExit() {
    ui::OpcaoValida(*DBdtDoencaTrabalho, QStringLiteral("*1*2*9*"), boxes_);
}

// "2" and "3" are the outcomes with a date of death; a discarded case cannot have died of it.
void TFrmConclusao::DBdtEvolucaoCasoExit() {
    if (!ui::OpcaoValida(*DBdtEvolucaoCaso, QStringLiteral("*1*2*3*9*"), boxes_)) {
        return;
    }
    const QString evolucao = DBdtEvolucaoCaso->text();
    const QString classificacao = DBdtClassificacaoFinal->text();
    if (evolucao == QLatin1String("2") &&
        (classificacao == descartado || classificacao.isEmpty())) {
        boxes_.MsgAtencao(QStringLiteral("Opção inválida para caso descartado!"));
        setFocus(*DBdtEvolucaoCaso);
        return;
    }
    if (evolucao == QLatin1String("2") || evolucao == QLatin1String("3")) {
        DBdtDataObito->setEnabled(true);
        setFocus(*DBdtDataObito);
    } else {
        DBdtDataObito->setText(QString());
        DBdtDataObito->setEnabled(false);
        setFocus(*DBdtDataEncerramento);
    }
}

} // namespace conclusion
