#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"

namespace conclusion {

namespace {

const QString Caption = QStringLiteral("Notificação/Conclusão");

} // namespace

void TFrmConclusao::wireCaption() {
    connect(this, &ui::Form::inputHandled, this, [this] { showCaseInCaption(); });
    connect(&dm_.ClntDtStNotificacao, &data::RecordBuffer::changed, this,
            [this] { showCaseInCaption(); });
    connect(lblNomeAgravo, &ui::Control::changed, this, [this] { showCaseInCaption(); });
}

// "Notificação/Conclusão - Dengue (A90) - nº 0000123 *": the disease, the number typed or
// loaded, and a star while Sair would offer to save.
void TFrmConclusao::showCaseInCaption() {
    QString caption = Caption;
    if (!lblNomeAgravo->text().isEmpty()) {
        caption += QStringLiteral(" - %1 (%2)").arg(lblNomeAgravo->text(), lblCodAgravo->text());
    }
    if (!DBEdtNumeroNotificacao->text().isEmpty()) {
        caption += QStringLiteral(" - nº ") + DBEdtNumeroNotificacao->text();
    }
    if (offersToSave()) {
        caption += QStringLiteral(" *");
    }
    setCaption(caption);
}

} // namespace conclusion
