#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "ui/Services.h"

namespace conclusion {

// "1": the infection happened where the patient lives, so the residence is the place of
// infection and only district and neighbourhood are typed; "2" or empty: the place is entered;
// "3": the case has no place of infection.
void TFrmConclusao::DBdtCasoAutoctoneExit() {
    TabSheet2->setTabVisible(true);
    PageControl1->setActivePage(*TabSheet2);
    if (DBdtClassificacaoFinal->text() == QLatin1String("1") &&
        !ui::CampoObrigatorio(*DBdtCasoAutoctone,
                              QStringLiteral("o caso é autóctone do municipio de residência?"),
                              boxes_)) {
        return;
    }
    CarregandoRegistro = false;

    const QString autoctone = DBdtCasoAutoctone->text();
    if (ui::OpcaoValida(*DBdtCasoAutoctone, QStringLiteral("*1*2*3*"), boxes_) &&
        autoctone != ValorEntrada) {
        if (autoctone == QLatin1String("1")) {
            DBdtNomeDistritoInfeccao->setEnabled(true);
            DBdtNomeBairroInfeccao->setEnabled(true);
            // A stored place stays as it was loaded.
            if (MunicipioInfeccaoCarregado != QLatin1String("S")) {
                clearInfectionPlace();
            }
            EdtNomeUFInfeccao->setText(EdtUFResidencia->text());
            DBdtCodUFInfeccao->setText(DBEdtUFResidencia->text());
            EdtNomePaisInfeccao->setText(EdtNomePais->text());
            DBdtCodPaisInfeccao->setText(DBEdtCodPais->text());
            EdtNomeMunicipioInfeccao->setText(EdtNomeMunicipioResidencia->text());
            DBdtCodMunicipioInfeccao->setText(DBEdtCodMunicipioResidencia->text());
            for (ui::Control* field : {EdtNomeUFInfeccao, EdtNomePaisInfeccao,
                                       EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao}) {
                field->setEnabled(false);
            }
            setFocus(*DBdtNomeDistritoInfeccao);
        } else if (autoctone == QLatin1String("3")) {
            clearInfectionPlace();
            enableInfectionPlace(false);
            setFocus(*DBdtDoencaTrabalho);
        } else {
            enableInfectionPlace(true);
            setFocus(*EdtNomeUFInfeccao);
        }
    }
    Marca_Bairro_Infeccao();
}

// "1" shows the residence's place closed and district and neighbourhood open; "3" closes the
// place; "2" or empty opens it.
void TFrmConclusao::showStoredAutochthony() {
    TabSheet2->setTabVisible(true);
    const QString autoctone = DBdtCasoAutoctone->text();
    if (autoctone == QLatin1String("1")) {
        enableInfectionPlace(true);
        for (ui::Control* field : {EdtNomeUFInfeccao, EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao,
                                   DBdtCodMunicipioInfeccao}) {
            field->setEnabled(false);
        }
    } else {
        enableInfectionPlace(autoctone != QLatin1String("3"));
    }
    Marca_Bairro_Infeccao();
}

void TFrmConclusao::clearInfectionPlace() {
    for (ui::Edit* field :
         {EdtNomeUFInfeccao, DBdtCodUFInfeccao, EdtNomePaisInfeccao, DBdtCodPaisInfeccao,
          EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao, DBdtNomeDistritoInfeccao,
          DBdtCodDistritoInfeccao, DBdtNomeBairroInfeccao, DBdtCodBairroInfeccao}) {
        field->setText(QString());
    }
}

void TFrmConclusao::enableInfectionPlace(bool enabled) {
    for (ui::Control* field :
         {EdtNomeUFInfeccao, EdtNomePaisInfeccao, EdtNomeMunicipioInfeccao,
          DBdtCodMunicipioInfeccao, DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao}) {
        field->setEnabled(enabled);
    }
}

} // namespace conclusion
