#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/LikePattern.h"
#include "notification/TFrmModelo.h"

namespace notification {

namespace {

// The code and the text shown for a locality: its category's acronym, a blank and its name.
QString geocampoSelect(const data::TableCatalogue& tables) {
    return "select co_seq_localidade, cast(sg_categoria || ' ' || no_localidade as varchar(200))"
           " as localidade from " +
           tables[data::Table::Localidade] + " loc , " + tables[data::Table::CategoriaLocalidade] +
           " cat " + " where loc.co_categoria      = cat.co_seq_categoria ";
}

// The last condition and the order: the typed text, else the code.
void addSearch(data::RecordBuffer& selecao, const QString& text, const QString& code) {
    if (!text.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and no_localidade like :no_localidade"));
        selecao.setParam(QStringLiteral("no_localidade"), likePattern(text));
        addLikeLowerBound(selecao, QStringLiteral("no_localidade"), text);
    } else if (!code.trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_seq_localidade like :co_seq_localidade"));
        selecao.setParam(QStringLiteral("co_seq_localidade"), likePattern(code));
    }
    selecao.addSql(QStringLiteral(" order by no_localidade, co_seq_localidade"));
}

} // namespace

// Geocampo 1 lies within the street or, without a street, within the neighbourhood.
void TFrmModelo::SpdBtnGeocampo1Click(ui::Control*) {
    if (launch_.UsaLocalidade != QLatin1String("1")) {
        return;
    }
    if (!DBEdtUFResidencia->text().isEmpty() && EdtNomeMunicipioResidencia->text().isEmpty()) {
        refuseGeocampo(*EdtGeocampo1, QStringLiteral("Selecione o Município de Residência!"),
                       *EdtNomeMunicipioResidencia);
        return;
    }
    data::RecordBuffer& selecao =
        beginGeocampoLookup(*EdtGeocampo1, QStringLiteral(" and cat.no_categoria     <> 'BAIRRO'"));
    const QString acima =
        !DBEdtCodLogradouro->text().isEmpty() ? DBEdtCodLogradouro->text() : DBEdtCodBairro->text();
    if (!acima.isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_localidade_bairro = :co_localidade_bairro"));
        selecao.setParam(QStringLiteral("co_localidade_bairro"), acima);
    }
    takeGeocampoMatch(*EdtGeocampo1, *DBEdtGeocampo1, QStringLiteral("GEOCAMPO1"));
}

// Geocampo 2 lies within geocampo 1, of any category.
void TFrmModelo::SpdBtnGeocampo2Click(ui::Control*) {
    if (launch_.UsaLocalidade != QLatin1String("1")) {
        return;
    }
    if (EdtGeocampo1->text().isEmpty() && DBEdtGeocampo1->text().isEmpty()) {
        refuseGeocampo(*EdtGeocampo2, QStringLiteral("Selecione o Geocampo1!"), *EdtGeocampo1);
        return;
    }
    data::RecordBuffer& selecao = beginGeocampoLookup(*EdtGeocampo2, QString());
    if (!DBEdtGeocampo1->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_localidade_bairro = :co_localidade_bairro"));
        selecao.setParam(QStringLiteral("co_localidade_bairro"), DBEdtGeocampo1->text());
    }
    if (!DBEdtDistrito->text().trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_distrito_vkr = :co_distrito_vkr"));
        selecao.setParam(QStringLiteral("co_distrito_vkr"), DBEdtCodDistritoResidencia->text());
    }
    takeGeocampoMatch(*EdtGeocampo2, *DBEdtGeocampo2, QStringLiteral("GEOCAMPO2"));
}

void TFrmModelo::refuseGeocampo(ui::Edit& geocampo, const QString& message, ui::Edit& above) {
    boxes_.MsgInformacao(message);
    geocampo.setText(QString());
    if (above.canFocus()) {
        PageControl1->setActivePage(*TabSheet1);
        setFocus(above);
    }
}

// The localities of the residence's federal unit and municipality.
data::RecordBuffer& TFrmModelo::beginGeocampoLookup(ui::Edit& geocampo,
                                                    const QString& categoryCondition) {
    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelecionaPrincipal->setTop(geocampo.geometry().top() + EdtGeocampo1->geometry().height());
    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({geocampoSelect(dm_.tables()) + categoryCondition});
    if (!DBEdtUFResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_uf_ibge        = :co_uf_ibge"));
        selecao.setParam(QStringLiteral("co_uf_ibge"), DBEdtUFResidencia->text());
    }
    if (!EdtNomeMunicipioResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_municipio_ibge = :co_municipio_ibge"));
        selecao.setParam(QStringLiteral("co_municipio_ibge"), DBEdtCodMunicipioResidencia->text());
    }
    return selecao;
}

// Geocampos are no lookup registers: the match goes into their edits.
void TFrmModelo::takeGeocampoMatch(ui::Edit& text, ui::Edit& code, const QString& title) {
    data::RecordBuffer& selecao = dm_.ClntDtStSeleciona;
    addSearch(selecao, text.text(), code.text());
    openLookup(selecao);
    if (selecao.rowCount() == 1) {
        text.setText(selecao.text(1));
        code.setText(selecao.text(0));
    } else if (!CarregandoRegistro) {
        PageControl1->setActivePage(*TabSheet1);
        showLookupGrid(*FramSelecionaPrincipal,
                       {QStringLiteral("CÓDIGO"), QStringLiteral("co_seq_localidade"), title,
                        QStringLiteral("localidade")});
    }
}

} // namespace notification
