#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"
#include "ui/Keys.h"

namespace notification {

namespace {

enum class LookupOrigin {
    UFNotificacao,
    MunicipioNotificacao,
    UnidadeNotificacao,
    UFResidencia,
    MunicipioResidencia,
    Distrito,
    Pais,
    Bairro,
    Logradouro,
    Geocampo1,
    Geocampo2,
};

// The field pair behind each lookup origin, the field after it and the lookup's button.
struct PlaceFields {
    LookupOrigin place;
    const char* origin;
    const char* otherOrigin; // nullptr: only the name edit looks up
    ui::Edit* TFrmModelo::*name;
    ui::Edit* TFrmModelo::*code;
    ui::Edit* TFrmModelo::*next;
    ui::Control* TFrmModelo::*button;
};

const PlaceFields places[] = {
    {LookupOrigin::UFNotificacao, "EdtUFNotificacao", "DBEdtUFNotificacao",
     &TFrmModelo::EdtUFNotificacao, &TFrmModelo::DBEdtUFNotificacao,
     &TFrmModelo::EdtNomeMunicipioNotificacao, &TFrmModelo::SpdBtnConsultaUF},
    {LookupOrigin::MunicipioNotificacao, "EdtNomeMunicipioNotificacao",
     "DBEdtCodMunicipioNotificacao", &TFrmModelo::EdtNomeMunicipioNotificacao,
     &TFrmModelo::DBEdtCodMunicipioNotificacao, &TFrmModelo::EdtNomeUnidadeNotificacao,
     &TFrmModelo::SpdBtnConsultaMunicipio},
    {LookupOrigin::UnidadeNotificacao, "EdtNomeUnidadeNotificacao", "DBEdtCodUnidadeNotificacao",
     &TFrmModelo::EdtNomeUnidadeNotificacao, &TFrmModelo::DBEdtCodUnidadeNotificacao,
     &TFrmModelo::DBEdtDataSintomas, &TFrmModelo::SpdBtnConsultaUnidade},
    {LookupOrigin::UFResidencia, "EdtUFResidencia", nullptr, &TFrmModelo::EdtUFResidencia,
     &TFrmModelo::DBEdtUFResidencia, &TFrmModelo::EdtNomeMunicipioResidencia,
     &TFrmModelo::SpdBtnConsultaUF},
    {LookupOrigin::MunicipioResidencia, "EdtNomeMunicipioResidencia", "DBEdtCodMunicipioResidencia",
     &TFrmModelo::EdtNomeMunicipioResidencia, &TFrmModelo::DBEdtCodMunicipioResidencia,
     &TFrmModelo::DBEdtDistrito, &TFrmModelo::SpdBtnConsultaMunicipio},
    {LookupOrigin::Distrito, "DBEdtDistrito", "DBEdtCodDistritoResidencia",
     &TFrmModelo::DBEdtDistrito, &TFrmModelo::DBEdtCodDistritoResidencia,
     &TFrmModelo::DBEdtNomeBairro, &TFrmModelo::SpdBtnConsultaDistrito},
    {LookupOrigin::Pais, "EdtNomePais", "DBEdtCodPais", &TFrmModelo::EdtNomePais,
     &TFrmModelo::DBEdtCodPais, &TFrmModelo::EdtNomePais, &TFrmModelo::SpdBtnConsultaPais},
    {LookupOrigin::Bairro, "DBEdtNomeBairro", "DBEdtCodBairro", &TFrmModelo::DBEdtNomeBairro,
     &TFrmModelo::DBEdtCodBairro, &TFrmModelo::DBEdtNomeLogradouro,
     &TFrmModelo::SpdBtnConsultaBairro},
    {LookupOrigin::Logradouro, "DBEdtNomeLogradouro", "DBEdtCodLogradouro",
     &TFrmModelo::DBEdtNomeLogradouro, &TFrmModelo::DBEdtCodLogradouro,
     &TFrmModelo::EdtNumeroResidencia, &TFrmModelo::SpdBtnConsultaLogradouro},
    {LookupOrigin::Geocampo1, "EdtGeocampo1", "DBEdtGeocampo1", &TFrmModelo::EdtGeocampo1,
     &TFrmModelo::DBEdtGeocampo1, &TFrmModelo::EdtGeocampo2, &TFrmModelo::SpdBtnGeocampo1},
    {LookupOrigin::Geocampo2, "EdtGeocampo2", "DBEdtGeocampo2", &TFrmModelo::EdtGeocampo2,
     &TFrmModelo::DBEdtGeocampo2, &TFrmModelo::EdtReferencia, &TFrmModelo::SpdBtnGeocampo2},
};

// nullptr for an origin that names no place field.
const PlaceFields* placeOf(const QString& origin) {
    for (const PlaceFields& fields : places) {
        if (origin == QLatin1String(fields.origin) ||
            (fields.otherOrigin != nullptr && origin == QLatin1String(fields.otherOrigin))) {
            return &fields;
        }
    }
    return nullptr;
}

} // namespace

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaKeyPress(QChar& key) {
    if (ScrollBox1->isEnabled() && ScrollBox2->isEnabled()) {
        enableTopRow({}, true);
    }
    if (key == ui::keys::Esc) {
        PageControl1->setEnabled(true);
        ScrollBox1->setEnabled(true);
        escapeMainGrid();
    } else if (key == ui::keys::Enter) {
        TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaDblClick();
    }
}

void TFrmModelo::FramSelecionaPrincipalDBGrdSelecionaDblClick() {
    enableAroundMainGrid(true);
    PageControl1->setActivePage(*TabSheet1);
    pickInMainGrid();
    FramSelecionaPrincipal->hide();
}

// The current row into the field pair of the lookup and on to the next field; an empty grid
// clears the pair instead and returns to it.
void TFrmModelo::pickInMainGrid() {
    const PlaceFields* fields = placeOf(CampoConsulta);
    if (fields == nullptr) {
        return;
    }
    const LookupOrigin place = fields->place;
    ui::Edit& name = *(this->*fields->name);
    ui::Edit& code = *(this->*fields->code);
    const data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    const bool refreshesFrames = place == LookupOrigin::MunicipioResidencia ||
                                 place == LookupOrigin::Bairro || place == LookupOrigin::Logradouro;

    if (selecao.isActive() && !selecao.isEmpty()) {
        name.setText(selecao.text(1));
        code.setText(selecao.text(0));
        if (place == LookupOrigin::UnidadeNotificacao) {
            EdtCodCnes->setText(selecao.text(2));
        } else if (place == LookupOrigin::UFResidencia) {
            DBEdtCodPais->setText(QStringLiteral("1"));
            DBEdtCodPaisExit(this);
        }
        if (refreshesFrames) {
            ShapeBairro_Logradouro();
        }
        setFocus(*(this->*fields->next));
        return;
    }

    // A neighbourhood or street keeps its name: typed freely, without a code.
    if (place != LookupOrigin::Bairro && place != LookupOrigin::Logradouro) {
        name.setText(QString());
    }
    code.setText(QString());
    if (place == LookupOrigin::UnidadeNotificacao) {
        EdtCodCnes->setText(QString());
    } else if (place == LookupOrigin::UFResidencia) {
        EdtNomePais->setText(QString());
        DBEdtCodPais->setText(QString());
    }
    if (refreshesFrames) {
        ShapeBairro_Logradouro();
    }
    setFocus(name);
}

// The residence country is left alone whichever UF was escaped from.
void TFrmModelo::escapeMainGrid() {
    const PlaceFields* fields = placeOf(CampoConsulta);
    if (fields == nullptr) {
        return;
    }
    ui::Edit& name = *(this->*fields->name);
    name.setText(QString());
    (this->*fields->code)->setText(QString());
    if (fields->place == LookupOrigin::UnidadeNotificacao) {
        EdtCodCnes->setText(QString());
        Editus->setText(QString());
    }
    FramSelecionaPrincipal->hide();
    (this->*fields->button)->setEnabled(true);
    PageControl1->setActivePage(*TabSheet1);
    setFocus(name);
}

} // namespace notification
