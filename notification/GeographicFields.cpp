#include "common/LaunchContext.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

// The register is searched only for residents of the places it covers.
bool TFrmModelo::geocampoLooksUp() const {
    const QString municipio = DBEdtCodMunicipioResidencia->text();
    return municipio == DBEdtCodMunicipioNotificacao->text() || municipio == MunicipioInstalacao;
}

void TFrmModelo::EdtGeocampo1KeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtGeocampo1->text().isEmpty() && geocampoLooksUp()) {
        SpdBtnGeocampo1Click(EdtGeocampo1);
    }
}

void TFrmModelo::EdtGeocampo2KeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtGeocampo2->text().isEmpty() && geocampoLooksUp()) {
        SpdBtnGeocampo2Click(EdtGeocampo2);
    }
}

void TFrmModelo::EdtGeocampo1Exit() {
    leaveGeocampo(*EdtGeocampo1, *DBEdtGeocampo1, &TFrmModelo::SpdBtnGeocampo1Click);
}

void TFrmModelo::EdtGeocampo2Exit() {
    leaveGeocampo(*EdtGeocampo2, *DBEdtGeocampo2, &TFrmModelo::SpdBtnGeocampo2Click);
}

// A changed text loses the old code first: at home only a locality of the register is kept
// (the grid offers the candidates); elsewhere the text stays without a code, so is not stored.
void TFrmModelo::leaveGeocampo(ui::Edit& text, ui::Edit& code,
                               void (TFrmModelo::*lookup)(ui::Control*)) {
    if (launch_.UsaLocalidade != QLatin1String("1") || CarregandoRegistro ||
        text.text() == ValorEntrada) {
        return;
    }
    code.setText(QString());
    if (text.text().isEmpty()) {
        return;
    }
    if (DBEdtCodMunicipioResidencia->text() == MunicipioInstalacao) {
        (this->*lookup)(&text);
        if (code.text().isEmpty()) {
            text.setText(QString());
        }
    }
}

} // namespace notification
