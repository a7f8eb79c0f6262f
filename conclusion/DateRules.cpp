#include "common/Clock.h"
#include "common/Dates.h"
#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "ui/Services.h"

namespace conclusion {

namespace {

constexpr int later = 1;
constexpr int laterOrEqual = 3;

QString afterToday(const QString& date) {
    return QStringLiteral("A Data (") + date +
           QStringLiteral(") não pode ser posterior à data de hoje ( ") +
           common::formatDate(common::Clock::today()) + QStringLiteral(").");
}

bool isAfterToday(const QString& date) {
    return common::ComparaDatas(date, common::formatDate(common::Clock::today()), later);
}

} // namespace

// A date after today leaves the record at once; a date out of order stays to be corrected.
void TFrmConclusao::DBdtDataInvestigacaoExit(ui::Control* Sender) {
    PageControl1->setActivePage(*TabSheet2);
    const auto refuseFuture = [this](ui::Edit& box) {
        if (!isAfterToday(box.text())) {
            return false;
        }
        boxes_.MsgAtencao(afterToday(box.text()));
        box.setText(QString());
        setFocus(box);
        return true;
    };

    if (Sender == DBdtDataInvestigacao) {
        if (DBEdtNumeroNotificacao->text().isEmpty() ||
            !ui::CampoObrigatorio(*DBdtDataInvestigacao, QStringLiteral("Data de Investigação"),
                                  boxes_)) {
            return;
        }
        const QString notificacao = DBEdtDataNotificacao->text();
        if (!common::ComparaDatas(DBdtDataInvestigacao->text(), notificacao, laterOrEqual)) {
            boxes_.MsgAtencao(
                QStringLiteral(
                    "Data de Investigação deve ser maior ou igual à Data de Notificação(") +
                notificacao + QStringLiteral(")."));
            setFocus(*DBdtDataInvestigacao);
            return;
        }
        refuseFuture(*DBdtDataInvestigacao);
    } else if (Sender == DBdtDataEncerramento) {
        const QString encerramento = DBdtDataEncerramento->text();
        const QString investigacao = DBdtDataInvestigacao->text();
        if (!encerramento.isEmpty() &&
            !common::ComparaDatas(encerramento, investigacao, laterOrEqual)) {
            boxes_.MsgAtencao(
                QStringLiteral("Data de Encerramento deve ser maior ou igual à Data de "
                               "Investigação (") +
                investigacao + QStringLiteral(")."));
            setFocus(*DBdtDataEncerramento);
            return;
        }
        if (refuseFuture(*DBdtDataEncerramento)) {
            return;
        }
        if (encerramento.isEmpty() && !DBdtClassificacaoFinal->text().isEmpty()) {
            boxes_.MsgInformacao(
                QStringLiteral("O campo data de encerramento é de preenchimento obrigatório!"));
            setFocus(*DBdtDataEncerramento);
        }
    } else if (Sender == DBdtDataObito) {
        const QString obito = DBdtDataObito->text();
        const QString sintomas = DBEdtDataSintomas->text();
        if (!obito.isEmpty() && !common::ComparaDatas(obito, sintomas, laterOrEqual)) {
            boxes_.MsgAtencao(QStringLiteral("Data de Óbito deve ser maior ou igual à Data dos "
                                             "Primeiros Sintomas (") +
                              sintomas + QStringLiteral(")."));
            setFocus(*DBdtDataObito);
            return;
        }
        refuseFuture(*DBdtDataObito);
    }
}

void TFrmConclusao::DBdtDataInvestigacaoKeyUp(ui::Control* Sender) {
    ui::MascaraData(*Sender);
}

} // namespace conclusion
