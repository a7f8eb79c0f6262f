#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

namespace notification {

void TFrmModelo::BtBtnCancelarClick() {
    if (selectionGridVisible() || !ScrollBox1->isEnabled() || !ScrollBox2->isEnabled()) {
        return;
    }
    // What was typed is thrown away: the field being left checks, looks up and saves nothing.
    abandonFocus();
    dm_.ClntDtStNotificacao.cancel();

    for (ui::Edit* field : {Editus, EdtCodCnes, DBEdtDistrito, DBEdtNomeLogradouro}) {
        field->setText(QString());
    }
    FramSelecionaPrincipal->hide();
    ShapeBairro->setVisible(false);
    ShapeLogradouro->setVisible(false);
    LblLogradouroResidencia->setVisible(true);
    LblBairroResidencia->setVisible(true);

    for (ui::Control* field :
         {EdtUFResidencia, DBEdtUFResidencia, EdtNomeMunicipioResidencia,
          DBEdtCodMunicipioResidencia, DBEdtDistrito, DBEdtCodDistritoResidencia, DBEdtNomeBairro,
          DBEdtCodBairro, DBEdtNomeLogradouro, DBEdtCodLogradouro, EdtNumeroResidencia,
          EdtComplemento, EdtReferencia, MskEdtCEP, EdtDDD, EdtTelefone, DBEdtZona, EdtNomePais}) {
        field->setEnabled(true);
    }

    Nova_Notificacao();
    PageControl1->setActivePage(*TabSheet1);
    TabSheet2->setTabVisible(TipoAgravo != QLatin1String("AGUDA"));
    setFocus(*DBEdtNumeroNotificacao);
}

// The items of the menu print the form in the two layouts. The highlighter stays: without it
// the field left before printing would go on being drawn as the focused one.
void TFrmModelo::BtBtnImprimirClick() {
    PopupMenu1->popup();
}

} // namespace notification
