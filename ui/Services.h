#pragma once

#include <QString>

namespace common {
class MessageBoxes;
}

namespace ui {

class Control;

// True when the text, without surrounding blanks, is not empty. Otherwise warns "Campo de
// preenchimento obrigatório: <caption>" (or "Campo de preenchimento obrigatório!" without a
// caption), gives the control the focus when it can take it, and returns false.
bool CampoObrigatorio(Control& edit, const QString& caption, common::MessageBoxes& boxes);

// True when the text is empty or listed in the valid-option set ("*1*2*9*"). Otherwise shows the
// error "Opção inválida!", focuses the control, empties it and returns false.
bool OpcaoValida(Control& edit, const QString& set, common::MessageBoxes& boxes);

// True when the text is blank, or a date not before 01/01/1900, which is then rewritten as
// "dd/mm/yyyy". Otherwise empties the control, warns "Data inválida!", focuses it and returns
// false.
bool ValidaData(Control& edit, common::MessageBoxes& boxes);

// Formats a date while it is typed ("0103" -> "01/03") and puts the caret at the end.
void MascaraData(Control& edit);

// Sets a property by name from its text. Only "Color" (a decimal Windows colour value) is
// known; a name the control lacks does nothing, a colour that is not a number throws.
void SetaPropriedade(Control& control, const QString& property, const QString& value);

} // namespace ui
