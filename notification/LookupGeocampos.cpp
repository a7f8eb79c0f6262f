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
        boxes_.MsgInformacao(QStringLiteral("Selecione o Município de Residência!"));
        EdtGeocampo1->setText(QString());
        if (EdtNomeMunicipioResidencia->canFocus()) {
            PageControl1->setActivePage(*TabSheet1);
            setFocus(*EdtNomeMunicipioResidencia);
        }
        return;
    }
    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelecionaPrincipal->setTop(EdtGeocampo1->geometry().top() +
                                   EdtGeocampo1->geometry().height());

    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({geocampoSelect(dm_.tables()) + " and cat.no_categoria     <> 'BAIRRO'"});
    if (!DBEdtUFResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_uf_ibge        = :co_uf_ibge"));
        selecao.setParam(QStringLiteral("co_uf_ibge"), DBEdtUFResidencia->text());
    }
    if (!EdtNomeMunicipioResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_municipio_ibge = :co_municipio_ibge"));
        selecao.setParam(QStringLiteral("co_municipio_ibge"), DBEdtCodMunicipioResidencia->text());
    }
    const QString acima =
        !DBEdtCodLogradouro->text().isEmpty() ? DBEdtCodLogradouro->text() : DBEdtCodBairro->text();
    if (!acima.isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_localidade_bairro = :co_localidade_bairro"));
        selecao.setParam(QStringLiteral("co_localidade_bairro"), acima);
    }
    addSearch(selecao, EdtGeocampo1->text(), DBEdtGeocampo1->text());
    openLookup(selecao);

    if (selecao.rowCount() == 1) {
        EdtGeocampo1->setText(selecao.text(1));
        DBEdtGeocampo1->setText(selecao.text(0));
    } else if (!CarregandoRegistro) {
        PageControl1->setActivePage(*TabSheet1);
        showLookupGrid(*FramSelecionaPrincipal, QStringLiteral("CÓDIGO"),
                       QStringLiteral("co_seq_localidade"), QStringLiteral("GEOCAMPO1"),
                       QStringLiteral("localidade"));
    }
}

// Geocampo 2 lies within geocampo 1, of any category.
void TFrmModelo::SpdBtnGeocampo2Click(ui::Control*) {
    if (launch_.UsaLocalidade != QLatin1String("1")) {
        return;
    }
    if (EdtGeocampo1->text().isEmpty() && DBEdtGeocampo1->text().isEmpty()) {
        boxes_.MsgInformacao(QStringLiteral("Selecione o Geocampo1!"));
        EdtGeocampo2->setText(QString());
        if (EdtGeocampo1->canFocus()) {
            PageControl1->setActivePage(*TabSheet1);
            setFocus(*EdtGeocampo1);
        }
        return;
    }
    FramSelecionaPrincipal->DBGrdSeleciona.setBuffer(&dm_.ClntDtStSeleciona);
    FramSelecionaPrincipal->setTop(EdtGeocampo2->geometry().top() +
                                   EdtGeocampo1->geometry().height());

    data::RecordBuffer& selecao = beginLookup();
    selecao.setSql({geocampoSelect(dm_.tables())});
    if (!DBEdtGeocampo1->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_localidade_bairro = :co_localidade_bairro"));
        selecao.setParam(QStringLiteral("co_localidade_bairro"), DBEdtGeocampo1->text());
    }
    if (!DBEdtUFResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_uf_ibge        = :co_uf_ibge"));
        selecao.setParam(QStringLiteral("co_uf_ibge"), DBEdtUFResidencia->text());
    }
    if (!EdtNomeMunicipioResidencia->text().isEmpty()) {
        selecao.addSql(QStringLiteral(" and loc.co_municipio_ibge = :co_municipio_ibge"));
        selecao.setParam(QStringLiteral("co_municipio_ibge"), DBEdtCodMunicipioResidencia->text());
    }
    if (!DBEdtDistrito->text().trimmed().isEmpty()) {
        selecao.addSql(QStringLiteral(" and co_distrito_vkr = :co_distrito_vkr"));
        selecao.setParam(QStringLiteral("co_distrito_vkr"), DBEdtCodDistritoResidencia->text());
    }
    addSearch(selecao, EdtGeocampo2->text(), DBEdtGeocampo2->text());
    openLookup(selecao);

    if (selecao.rowCount() == 1) {
        EdtGeocampo2->setText(selecao.text(1));
        DBEdtGeocampo2->setText(selecao.text(0));
    } else if (!CarregandoRegistro) {
        PageControl1->setActivePage(*TabSheet1);
        showLookupGrid(*FramSelecionaPrincipal, QStringLiteral("CÓDIGO"),
                       QStringLiteral("co_seq_localidade"), QStringLiteral("GEOCAMPO2"),
                       QStringLiteral("localidade"));
    }
}

} // namespace notification
