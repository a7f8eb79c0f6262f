#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "ui/Keys.h"

#include <optional>

namespace conclusion {

std::optional<TFrmConclusao::InfectionLevel> TFrmConclusao::infectionOrigin() const {
    static const QList<std::pair<QStringList, InfectionLevel>> origins = {
        {{"EdtNomeUFInfeccao", "DBdtCodUFInfeccao"}, InfectionLevel::UF},
        {{"EdtNomePaisInfeccao", "DBdtCodPaisInfeccao"}, InfectionLevel::Pais},
        {{"EdtNomeMunicipioInfeccao", "DBdtCodMunicipioInfeccao"}, InfectionLevel::Municipio},
        {{"DBdtNomeDistritoInfeccao", "DBdtCodDistritoInfeccao"}, InfectionLevel::Distrito},
        {{"DBdtNomeBairroInfeccao", "DBdtCodBairroInfeccao"}, InfectionLevel::Bairro},
    };
    for (const auto& [boxes, level] : origins) {
        if (boxes.contains(CampoConsulta)) {
            return level;
        }
    }
    return std::nullopt;
}

void TFrmConclusao::FramSelInvestigaDBGrdSelecionaDblClick() {
    TFrmModelo::FramSelInvestigaDBGrdSelecionaDblClick();
    PageControl1->setActivePage(*TabSheet2);
    const std::optional<InfectionLevel> origin = infectionOrigin();
    if (!origin) {
        FramSelInvestiga->hide();
        return;
    }

    const ui::Grid& grid = FramSelInvestiga->DBGrdSeleciona;
    const int row = grid.currentRow();
    const bool picked = row >= 0;
    const QString code = picked ? grid.cellText(row, 0) : QString();
    const QString name = picked ? grid.cellText(row, 1) : QString();
    const auto fill = [&](InfectionLevel level) {
        const auto [nameBox, codeBox] = infectionBoxes(level);
        nameBox->setText(name);
        codeBox->setText(code);
    };

    switch (*origin) {
    case InfectionLevel::UF:
        if (!picked) {
            emptyInfection({InfectionLevel::UF, InfectionLevel::Pais});
            setFocus(*EdtNomeUFInfeccao);
            break;
        }
        fill(InfectionLevel::UF);
        DBdtCodPaisInfeccao->setText(QStringLiteral("1"));
        EdtNomePaisInfeccao->setText(QStringLiteral("BRASIL"));
        setFocus(*EdtNomeMunicipioInfeccao);
        break;
    case InfectionLevel::Pais:
        if (!picked) {
            emptyInfection({InfectionLevel::Pais});
        } else {
            fill(InfectionLevel::Pais);
            if (!code.trimmed().isEmpty()) {
                pickedCountry(code);
            }
        }
        setFocus(*EdtNomePaisInfeccao);
        break;
    case InfectionLevel::Municipio:
        if (!picked) {
            emptyInfection({InfectionLevel::Municipio});
            setFocus(*EdtNomeMunicipioInfeccao);
            break;
        }
        fill(InfectionLevel::Municipio);
        Marca_Bairro_Infeccao();
        setFocus(*DBdtNomeDistritoInfeccao);
        break;
    case InfectionLevel::Distrito:
        if (!picked) {
            emptyInfection({InfectionLevel::Distrito});
            setFocus(*DBdtNomeDistritoInfeccao);
            break;
        }
        fill(InfectionLevel::Distrito);
        setFocus(*DBdtNomeBairroInfeccao);
        break;
    case InfectionLevel::Bairro:
        if (!picked) {
            emptyInfection({InfectionLevel::Bairro});
            setFocus(*DBdtNomeBairroInfeccao);
            break;
        }
        fill(InfectionLevel::Bairro);
        Marca_Bairro_Infeccao();
        setFocus(*DBdtDoencaTrabalho);
        break;
    }
    FramSelInvestiga->hide();
}

// Only BRASIL opens the Brazilian levels; another country closes and empties them.
void TFrmConclusao::pickedCountry(const QString& code) {
    if (code.toInt() == 1) {
        if (EdtNomeUFInfeccao->text().isEmpty()) {
            for (ui::Control* box :
                 {EdtNomeUFInfeccao, EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao}) {
                box->setEnabled(true);
            }
        }
        return;
    }
    emptyInfection({InfectionLevel::UF, InfectionLevel::Municipio, InfectionLevel::Distrito,
                    InfectionLevel::Bairro});
    for (ui::Control* box : {EdtNomeUFInfeccao, DBdtCodMunicipioInfeccao, EdtNomeMunicipioInfeccao,
                             DBdtNomeDistritoInfeccao, DBdtNomeBairroInfeccao}) {
        box->setEnabled(false);
    }
}

// Esc gives the lookup up: the level goes back to its name box without the code it had. A
// district or neighbourhood keeps its typed name, which may stand without a code.
void TFrmConclusao::FramSelInvestigaDBGrdSelecionaKeyPress(QChar& key) {
    const std::optional<InfectionLevel> level = infectionOrigin();
    if (!level) {
        return;
    }
    if (key == ui::keys::Enter) {
        FramSelInvestigaDBGrdSelecionaDblClick();
        return;
    }
    if (key != ui::keys::Esc) {
        return;
    }
    const auto [name, code] = infectionBoxes(*level);
    if (*level != InfectionLevel::Distrito && *level != InfectionLevel::Bairro) {
        name->setText(QString());
    }
    code->setText(QString());
    FramSelInvestiga->hide();
    setFocus(*name);
}

} // namespace conclusion
