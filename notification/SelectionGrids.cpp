#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

// While the main grid has the focus nothing else of the notification page can be used.
void TFrmModelo::enableAroundMainGrid(bool enabled) {
    enableTopRow({PageControl1, ScrollBox1}, enabled);
}

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaEnter() {
    enableAroundMainGrid(false);
}

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaExit() {
    FramSelecionaPrincipal->hide();
    FramSelInvestiga->hide();
    enableAroundMainGrid(true);
    if (lookupOrigin == LookupOrigin::MunicipioNotificacao) {
        VerificaChaveNotificacao();
    }
}

void TFrmModelo::FramSelInvestigaDBGrdSelecionaEnter() {
    Habilita_Controles(false);
}

void TFrmModelo::FramSelInvestigaDBGrdSelecionaKeyPress(QChar& key) {
    if ((ScrollBox1->isEnabled() && ScrollBox2->isEnabled()) || key == ui::keys::Esc ||
        key == ui::keys::Enter) {
        Habilita_Controles(true);
    }
}

void TFrmModelo::FramSelInvestigaDBGrdSelecionaDblClick() {
    PageControl1->setEnabled(true);
    ScrollBox2->setEnabled(true);
}

void TFrmModelo::FramSelInvestigaDBGrdSelecionaExit() {
    FramSelecionaPrincipal->hide();
    FramSelInvestiga->hide();
    Habilita_Controles(true);
}

void TFrmModelo::FramSelInvestigaExit() {
    Habilita_Controles(true);
}

} // namespace notification
