#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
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
    leaveGeocampo(*levelOf(LookupOrigin::Geocampo1));
}

void TFrmModelo::EdtGeocampo2Exit() {
    leaveGeocampo(*levelOf(LookupOrigin::Geocampo2));
}

// A changed text loses the old code first: at home only a locality of the register is kept
// (the grid offers the candidates); elsewhere the text stays without a code, so is not stored.
void TFrmModelo::leaveGeocampo(const AddressLevel& level) {
    if (!keepsLocalities() || CarregandoRegistro || !changedSinceEntry(*level.name)) {
        return;
    }
    level.code->setText(QString());
    if (level.name->text().isEmpty()) {
        return;
    }
    if (DBEdtCodMunicipioResidencia->text() == MunicipioInstalacao) {
        if (level.kind == PlaceKind::Geocampo1) {
            SpdBtnGeocampo1Click(level.name);
        } else {
            SpdBtnGeocampo2Click(level.name);
        }
        if (level.code->text().isEmpty()) {
            level.name->setText(QString());
        }
    }
}

// Geocampo 1 lies within the street or, without a street, within the neighbourhood.
void TFrmModelo::SpdBtnGeocampo1Click(ui::Control* Sender) {
    if (!keepsLocalities()) {
        return;
    }
    if (!DBEdtUFResidencia->text().isEmpty() && EdtNomeMunicipioResidencia->text().isEmpty()) {
        refuseGeocampo(*EdtGeocampo1, QStringLiteral("Selecione o Município de Residência!"),
                       *EdtNomeMunicipioResidencia);
        return;
    }
    lookUpGeocampo(*levelOf(LookupOrigin::Geocampo1), Sender);
}

// Geocampo 2 lies within geocampo 1, of any category.
void TFrmModelo::SpdBtnGeocampo2Click(ui::Control* Sender) {
    if (!keepsLocalities()) {
        return;
    }
    if (EdtGeocampo1->text().isEmpty() && DBEdtGeocampo1->text().isEmpty()) {
        refuseGeocampo(*EdtGeocampo2, QStringLiteral("Selecione o Geocampo1!"), *EdtGeocampo1);
        return;
    }
    lookUpGeocampo(*levelOf(LookupOrigin::Geocampo2), Sender);
}

void TFrmModelo::refuseGeocampo(ui::Edit& geocampo, const QString& message, ui::Edit& above) {
    boxes_.MsgInformacao(message);
    geocampo.setText(QString());
    if (above.canFocus()) {
        refocusOnNotificationPage(above);
    }
}

// A geographic field lies within the residence's federal unit, its municipality once named, the
// district named (the second field only) and the locality above it: the first field's street or,
// without one, its neighbourhood; the second field's first. Its grid opens just below it.
void TFrmModelo::lookUpGeocampo(const AddressLevel& level, ui::Control* Sender) {
    Scope scope;
    scope.inactiveToo = CarregandoRegistro;
    if (!DBEdtUFResidencia->text().isEmpty()) {
        scope.uf = DBEdtUFResidencia->text();
    }
    if (!EdtNomeMunicipioResidencia->text().isEmpty()) {
        scope.municipio = DBEdtCodMunicipioResidencia->text();
    }
    if (level.kind == PlaceKind::Geocampo2 && !DBEdtDistrito->text().trimmed().isEmpty()) {
        scope.distrito = DBEdtCodDistritoResidencia->text();
    }
    const AddressLevel& above = *levelOf(level.above);
    QString locality = above.code->text();
    if (locality.isEmpty() && level.kind == PlaceKind::Geocampo1) {
        locality = levelOf(above.above)->code->text();
    }
    if (!locality.isEmpty()) {
        scope.locality = locality;
    }
    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelecionaPrincipal->setTop(level.name->geometry().top() +
                                   EdtGeocampo1->geometry().height());
    const Matches found = queryLevel(level, Sender, scope);
    if (!found.one() && !CarregandoRegistro) {
        PageControl1->setActivePage(*TabSheet1);
    }
    takeMatches(level, found, Sender);
}

} // namespace notification
