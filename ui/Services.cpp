#include "ui/Services.h"

#include "common/Dates.h"
#include "common/MessageBoxes.h"
#include "common/OptionSet.h"
#include "ui/Edit.h"
#include "ui/Form.h"

#include <algorithm>
#include <stdexcept>

namespace ui {

bool CampoObrigatorio(Control& edit, const QString& caption, common::MessageBoxes& boxes) {
    if (!edit.text().trimmed().isEmpty()) {
        return true;
    }
    boxes.MsgAtencao(caption.isEmpty()
                         ? QStringLiteral("Campo de preenchimento obrigatório!")
                         : QStringLiteral("Campo de preenchimento obrigatório: ") + caption);
    edit.form().setFocus(edit);
    return false;
}

bool OpcaoValida(Control& edit, const QString& set, common::MessageBoxes& boxes) {
    const QString text = edit.text();
    if (text.isEmpty() || common::isListedOption(text, set)) {
        return true;
    }
    boxes.MsgErro(QStringLiteral("Opção inválida!"));
    edit.form().setFocus(edit);
    edit.setText(QString());
    return false;
}

bool ValidaData(Control& edit, common::MessageBoxes& boxes) {
    const QString text = edit.text();
    if (text.trimmed().isEmpty()) {
        return true;
    }
    if (!common::isAcceptedDate(text)) {
        edit.setText(QString());
        boxes.MsgAtencao(QStringLiteral("Data inválida!"));
        edit.form().setFocus(edit);
        return false;
    }
    edit.setText(common::formatDate(common::parseDate(text)));
    return true;
}

// The caret keeps its place among the digits, so that a date mended in the middle goes on there.
void MascaraData(Control& edit) {
    auto* box = dynamic_cast<Edit*>(&edit);
    const QString before = edit.text();
    const QString masked = common::MascaraDataTexto(before);
    if (box == nullptr) {
        edit.setText(masked);
        return;
    }
    if (masked == before) {
        if (box->caret() == before.size()) {
            box->moveCaretToEnd();
        }
        return;
    }
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QString typed = before.left(box->caret());
    const auto digits = std::count_if(typed.begin(), typed.end(), isDigit);
    box->setText(masked);
    int caret = 0;
    for (qsizetype seen = 0; caret < masked.size() && seen < digits; ++caret) {
        seen += isDigit(masked[caret]) ? 1 : 0;
    }
    box->setCaret(caret);
}

void SetaPropriedade(Control& control, const QString& property, const QString& value) {
    if (property.compare(QStringLiteral("Color"), Qt::CaseInsensitive) != 0) {
        return;
    }
    bool isNumber = false;
    const int color = value.trimmed().toInt(&isNumber);
    if (!isNumber) {
        throw std::invalid_argument(
            ("'" + value + "' is not a valid colour for " + control.name()).toStdString());
    }
    control.setColor(color);
}

} // namespace ui
