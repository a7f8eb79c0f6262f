#include "common/Clock.h"
#include "common/Dates.h"
#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "ui/Services.h"

namespace conclusion {

namespace {

QString afterToday(const QString& date) {
    return QStringLiteral("A Data (") + date +
           QStringLiteral(") não pode ser posterior à data de hoje ( ") +
           common::formatDate(common::Clock::today()) + QStringLiteral(").");
}

bool isAfterToday(const QString& date) {
    return common::ComparaDatas(date, common::formatDate(common::Clock::today()),
                                common::DateRelation::Later);
}

} // namespace

// Investigation not before notification, closing not before investigation, death not before the
// first symptoms. An empty closing or death date passes; an empty investigation date does not.
bool TFrmConclusao::refuseDateOutOfOrder(ui::Edit& field) {
    const auto refuse = [&](const QString& earlier, const QString& warning) {
        if (common::ComparaDatas(field.text(), earlier, common::DateRelation::LaterOrEqual)) {
            return false;
        }
        boxes_.MsgAtencao(warning + earlier + QStringLiteral(")."));
        setFocus(field);
        return true;
    };
    if (&field == DBdtDataInvestigacao) {
        return refuse(DBEdtDataNotificacao->text(),
                      QStringLiteral("Data de Investigação deve ser maior ou igual à Data de "
                                     "Notificação("));
    }
    if (field.text().isEmpty()) {
        return false;
    }
    if (&field == DBdtDataEncerramento) {
        return refuse(DBdtDataInvestigacao->text(),
                      QStringLiteral("Data de Encerramento deve ser maior ou igual à Data de "
                                     "Investigação ("));
    }
    if (&field == DBdtDataObito) {
        return refuse(DBEdtDataSintomas->text(),
                      QStringLiteral("Data de Óbito deve ser maior ou igual à Data dos "
                                     "Primeiros Sintomas ("));
    }
    return false;
}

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
                                  boxes_) ||
            refuseDateOutOfOrder(*DBdtDataInvestigacao)) {
            return;
        }
        refuseFuture(*DBdtDataInvestigacao);
    } else if (Sender == DBdtDataEncerramento) {
        if (refuseDateOutOfOrder(*DBdtDataEncerramento) || refuseFuture(*DBdtDataEncerramento)) {
            return;
        }
        if (DBdtDataEncerramento->text().isEmpty() && !DBdtClassificacaoFinal->text().isEmpty()) {
            boxes_.MsgInformacao(
                QStringLiteral("O campo data de encerramento é de preenchimento obrigatório!"));
            setFocus(*DBdtDataEncerramento);
        }
    } else if (Sender == DBdtDataObito) {
        if (!refuseDateOutOfOrder(*DBdtDataObito)) {
            refuseFuture(*DBdtDataObito);
        }
    }
}

void TFrmConclusao::DBdtDataInvestigacaoKeyUp(ui::Control* Sender) {
    ui::MascaraData(*Sender);
}

} // namespace conclusion
