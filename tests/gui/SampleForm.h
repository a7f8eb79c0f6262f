#pragma once

#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/PageControl.h"
#include "ui/PopupMenu.h"
#include "ui/Timer.h"

#include <QString>

namespace guitest {

// A small notification window: the top buttons, two status boxes, a page control whose pages
// are scroll boxes over a background picture, a few edits of each kind, a shape, a memo, a
// popup menu and a timer, laid out like the real form.
struct SampleForm {
    SampleForm();

    // Writes the background picture as "notificacao.bmp" (lower case, while the form asks for
    // "Notificacao.bmp").
    static bool writePicture(const QString& folder);

    ui::Form form{QStringLiteral("FrmAmostra")};
    ui::Control& salvar;
    ui::Control& sair;
    ui::CheckBox& duplicidade;
    ui::Control& fluxoRetorno;
    ui::PageControl& pages;
    ui::TabSheet& notificacao;
    ui::TabSheet& investigacao;
    ui::Control& scroll1;
    ui::Control& picture;
    ui::Control& nomeLabel;
    ui::Edit& numero;
    ui::Edit& nome;
    ui::Edit& sexo;
    ui::Control& shape;
    ui::Edit& cep;
    ui::Control& scroll2;
    ui::Edit& observacao;
    ui::Edit& dataInvestigacao;
    ui::PopupMenu& menu;
    ui::MenuItem& economico;
    ui::MenuItem& normal;
    ui::Timer& timer;
};

} // namespace guitest
