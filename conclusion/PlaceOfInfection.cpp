#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"
#include "ui/Keys.h"

namespace conclusion {

bool TFrmConclusao::placeIsEntered(const QString& autoctone) {
    return QString::compare(autoctone.trimmed(), QLatin1String("3")) < 0;
}

void TFrmConclusao::wireConclusionActions() {
    onCloseQuery = [this](bool& CanClose) { FormCloseQuery(CanClose); };
    EdtNomeUFInfeccao->onExit = [this] { EdtNomeUFInfeccaoExit(); };
    EdtNomePaisInfeccao->onExit = [this] { EdtNomePaisInfeccaoExit(); };
    EdtNomeMunicipioInfeccao->onExit = [this] {
        EdtNomeMunicipioInfeccaoExit(EdtNomeMunicipioInfeccao);
    };
    DBdtCodMunicipioInfeccao->onExit = [this] {
        EdtNomeMunicipioInfeccaoExit(DBdtCodMunicipioInfeccao);
    };
    DBdtNomeDistritoInfeccao->onExit = [this] { DBdtNomeDistritoInfeccaoExit(); };
    DBdtNomeBairroInfeccao->onExit = [this] { DBdtNomeBairroInfeccaoExit(); };

    EdtNomeUFInfeccao->onKeyPress = [this](QChar& key) { EdtNomeUFInfeccaoKeyPress(key); };
    EdtNomePaisInfeccao->onKeyPress = [this](QChar& key) { EdtNomePaisInfeccaoKeyPress(key); };
    EdtNomeMunicipioInfeccao->onKeyPress = [this](QChar& key) {
        EdtNomeMunicipioInfeccaoKeyPress(EdtNomeMunicipioInfeccao, key);
    };
    DBdtCodMunicipioInfeccao->onKeyPress = [this](QChar& key) {
        EdtNomeMunicipioInfeccaoKeyPress(DBdtCodMunicipioInfeccao, key);
    };
    DBdtNomeDistritoInfeccao->onKeyPress = [this](QChar& key) {
        DBdtNomeDistritoInfeccaoKeyPress(key);
    };
    DBdtNomeBairroInfeccao->onKeyPress = [this](QChar& key) {
        DBdtNomeBairroInfeccaoKeyPress(key);
    };
}

std::pair<ui::Edit*, ui::Edit*> TFrmConclusao::infectionBoxes(InfectionLevel level) const {
    switch (level) {
    case InfectionLevel::UF:
        return {EdtNomeUFInfeccao, DBdtCodUFInfeccao};
    case InfectionLevel::Pais:
        return {EdtNomePaisInfeccao, DBdtCodPaisInfeccao};
    case InfectionLevel::Municipio:
        return {EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao};
    case InfectionLevel::Distrito:
        return {DBdtNomeDistritoInfeccao, DBdtCodDistritoInfeccao};
    case InfectionLevel::Bairro:
        break;
    }
    return {DBdtNomeBairroInfeccao, DBdtCodBairroInfeccao};
}

// The code boxes are bound: emptying one clears its column.
void TFrmConclusao::emptyInfection(std::initializer_list<InfectionLevel> levels) {
    for (const InfectionLevel level : levels) {
        const auto [name, code] = infectionBoxes(level);
        name->setText(QString());
        code->setText(QString());
    }
}

notification::PlaceKind TFrmConclusao::placeKind(InfectionLevel level) {
    switch (level) {
    case InfectionLevel::UF:
        return notification::PlaceKind::UF;
    case InfectionLevel::Pais:
        return notification::PlaceKind::Pais;
    case InfectionLevel::Municipio:
        return notification::PlaceKind::Municipio;
    case InfectionLevel::Distrito:
        return notification::PlaceKind::Distrito;
    case InfectionLevel::Bairro:
        break;
    }
    return notification::PlaceKind::Bairro;
}

notification::PlaceAddress TFrmConclusao::infectionAddress() const {
    notification::PlaceAddress address;
    for (const InfectionLevel level :
         {InfectionLevel::UF, InfectionLevel::Pais, InfectionLevel::Municipio,
          InfectionLevel::Distrito, InfectionLevel::Bairro}) {
        const auto [name, code] = infectionBoxes(level);
        address[placeKind(level)] = {name, code};
    }
    return address;
}

// The name on screen is the old one when the code box asks.
void TFrmConclusao::lookUpInfection(InfectionLevel level, ui::Control* Sender) {
    const notification::SearchBy by = Sender == infectionBoxes(level).second
                                          ? notification::SearchBy::Code
                                          : notification::SearchBy::Typed;
    lookUpPlace(placeKind(level), infectionAddress(), Sender, by,
                notification::LookupGrid::Investigacao);
}

void TFrmConclusao::warnOnInvestigationPage(const QString& message, ui::Control& field) {
    boxes_.MsgAtencao(message);
    showInvestigationPage();
    if (!CarregandoRegistro) {
        setFocus(field);
    }
}

// While a stored record is shown, its loading decides the page and the focus. A field left
// because the page changes sends the focus nowhere: the move would keep it on this page and stop
// the change. Only a warning keeps the user in the field.
void TFrmConclusao::showInvestigationPage() {
    if (!CarregandoRegistro) {
        PageControl1->setActivePage(*TabSheet2);
    }
}

void TFrmConclusao::focusPlace(ui::Control& field) {
    if (!CarregandoRegistro && !PageControl1->isChangingPage()) {
        setFocus(field);
    }
}

void TFrmConclusao::EdtNomeUFInfeccaoExit() {
    const QString uf = EdtNomeUFInfeccao->text();
    const bool changed = uf != ValorEntrada;
    if (uf.isEmpty()) {
        emptyInfection(
            {InfectionLevel::Municipio, InfectionLevel::Distrito, InfectionLevel::Bairro});
    }
    if (placeIsEntered(DBdtCasoAutoctone->text())) {
        if (DBdtClassificacaoFinal->text() == QLatin1String("1") &&
            !FramSelInvestiga->isVisible() && DBdtCodPaisInfeccao->text() == QLatin1String("1") &&
            uf.trimmed().isEmpty()) {
            warnOnInvestigationPage(
                QStringLiteral("A Unidade Federativa de Conclusão é de preenchimento obrigatório!"),
                *EdtNomeUFInfeccao);
            return;
        }
        if (!uf.trimmed().isEmpty() && changed && !CarregandoRegistro) {
            emptyInfection({InfectionLevel::Pais, InfectionLevel::Municipio,
                            InfectionLevel::Distrito, InfectionLevel::Bairro});
        }
    } else if (changed && !CarregandoRegistro) {
        emptyInfection({InfectionLevel::Pais, InfectionLevel::Municipio, InfectionLevel::Distrito,
                        InfectionLevel::Bairro});
    }

    if (changed && !uf.isEmpty()) {
        lookUpInfection(InfectionLevel::UF, EdtNomeUFInfeccao);
        // A Brazilian federal unit makes the place Brazilian.
        if (!FramSelInvestiga->isVisible() && !DBdtCodUFInfeccao->text().isEmpty()) {
            EdtNomePaisInfeccao->setText(QString());
            DBdtCodPaisInfeccao->setText(QStringLiteral("1"));
            lookUpInfection(InfectionLevel::Pais, EdtNomeUFInfeccao);
            EdtNomePaisInfeccao->setEnabled(false);
        }
    }
    ShapeBairro_Logradouro();
    if (!DBdtCodUFInfeccao->text().isEmpty()) {
        focusPlace(*EdtNomeMunicipioInfeccao);
    }
}

void TFrmConclusao::EdtNomePaisInfeccaoExit() {
    showInvestigationPage();
    if (EdtNomePaisInfeccao->text() != ValorEntrada) {
        DBdtCodPaisInfeccao->setText(QString());
        lookUpInfection(InfectionLevel::Pais, EdtNomePaisInfeccao);
    }

    const QList<ui::Control*> brazilian = {EdtNomeUFInfeccao,        DBdtCodUFInfeccao,
                                           EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao,
                                           DBdtNomeDistritoInfeccao, DBdtCodDistritoInfeccao,
                                           DBdtNomeBairroInfeccao,   DBdtCodBairroInfeccao};
    if (EdtNomePaisInfeccao->text().toUpper() != QLatin1String("BRASIL")) {
        emptyInfection({InfectionLevel::UF, InfectionLevel::Municipio, InfectionLevel::Distrito,
                        InfectionLevel::Bairro});
        for (ui::Control* box : brazilian) {
            box->setEnabled(false);
        }
        focusPlace(*DBdtDoencaTrabalho);
    } else {
        for (ui::Control* box : brazilian) {
            box->setEnabled(true);
        }
        focusPlace(*EdtNomeUFInfeccao);
        showInvestigationPage();
    }

    if (DBdtClassificacaoFinal->text() == QLatin1String("1") &&
        DBdtCasoAutoctone->text() != QLatin1String("3") && !FramSelInvestiga->isVisible() &&
        EdtNomePaisInfeccao->text().trimmed().isEmpty()) {
        warnOnInvestigationPage(
            QStringLiteral("O País de Conclusão é de preenchimento obrigatório!"),
            *EdtNomePaisInfeccao);
    }
}

void TFrmConclusao::EdtNomeMunicipioInfeccaoExit(ui::Control* Sender) {
    const QString texto = Sender->text();
    if (texto.isEmpty()) {
        emptyInfection({InfectionLevel::Distrito, InfectionLevel::Bairro});
    }
    if (texto != ValorEntrada && !CarregandoRegistro) {
        emptyInfection({InfectionLevel::Distrito, InfectionLevel::Bairro});
        lookUpInfection(InfectionLevel::Municipio, Sender);
    }
    ShapeBairro_Logradouro();

    if (DBdtClassificacaoFinal->text() == QLatin1String("1")) {
        if (placeIsEntered(DBdtCasoAutoctone->text())) {
            if (!FramSelInvestiga->isVisible() &&
                DBdtCodPaisInfeccao->text() == QLatin1String("1") &&
                DBdtCodMunicipioInfeccao->text().trimmed().isEmpty()) {
                warnOnInvestigationPage(QStringLiteral("O campo município do local provável de "
                                                       "infecção é de preenchimento obrigatório!"),
                                        *EdtNomeMunicipioInfeccao);
                return;
            }
        } else if (DBdtCodPaisInfeccao->text().toInt() == 1) {
            DBdtNomeDistritoInfeccao->setEnabled(true);
            DBdtNomeBairroInfeccao->setEnabled(true);
            focusPlace(*DBdtNomeDistritoInfeccao);
        } else {
            DBdtNomeDistritoInfeccao->setEnabled(false);
            DBdtNomeBairroInfeccao->setEnabled(false);
            focusPlace(*DBdtDoencaTrabalho);
        }
    }
    if (!DBdtCodMunicipioInfeccao->text().isEmpty()) {
        showInvestigationPage();
        focusPlace(*DBdtNomeDistritoInfeccao);
    }
}

// Only a district the user has just emptied takes the neighbourhood's code: a neighbourhood
// stored without a district keeps it when the empty district is merely passed through.
void TFrmConclusao::DBdtNomeDistritoInfeccaoExit() {
    showInvestigationPage();
    const QString nome = DBdtNomeDistritoInfeccao->text();
    if (!nome.isEmpty() && nome != ValorEntrada) {
        emptyInfection({InfectionLevel::Bairro});
        lookUpInfection(InfectionLevel::Distrito, DBdtNomeDistritoInfeccao);
    }
    if (nome.isEmpty() && nome != ValorEntrada) {
        emptyInfection({InfectionLevel::Distrito});
        DBdtCodBairroInfeccao->setText(QString());
    }
}

void TFrmConclusao::DBdtNomeBairroInfeccaoExit() {
    showInvestigationPage();
    const QString nome = DBdtNomeBairroInfeccao->text();
    if (!nome.isEmpty() && nome != ValorEntrada) {
        lookUpInfection(InfectionLevel::Bairro, DBdtNomeBairroInfeccao);
    }
    if (nome.isEmpty()) {
        emptyInfection({InfectionLevel::Bairro});
    }
}

// In ordinary entry the form's own Enter handling has moved on and consumed the key first.
void TFrmConclusao::EdtNomeUFInfeccaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomeUFInfeccao->text().isEmpty()) {
        lookUpInfection(InfectionLevel::UF, EdtNomeUFInfeccao);
    }
}

void TFrmConclusao::EdtNomePaisInfeccaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !EdtNomePaisInfeccao->text().isEmpty()) {
        lookUpInfection(InfectionLevel::Pais, EdtNomePaisInfeccao);
    }
}

void TFrmConclusao::EdtNomeMunicipioInfeccaoKeyPress(ui::Control* Sender, QChar& key) {
    if (key == ui::keys::Enter && !Sender->text().isEmpty()) {
        lookUpInfection(InfectionLevel::Municipio, Sender);
    }
}

void TFrmConclusao::DBdtNomeDistritoInfeccaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !DBdtNomeDistritoInfeccao->text().isEmpty()) {
        lookUpInfection(InfectionLevel::Distrito, DBdtNomeDistritoInfeccao);
    }
}

void TFrmConclusao::DBdtNomeBairroInfeccaoKeyPress(QChar& key) {
    if (key == ui::keys::Enter && !DBdtNomeBairroInfeccao->text().isEmpty()) {
        lookUpInfection(InfectionLevel::Bairro, DBdtNomeBairroInfeccao);
    }
}

// The red frame asks for the neighbourhood's code where the register of neighbourhoods is the
// installation's own.
void TFrmConclusao::ShapeBairro_Logradouro() {
    const QString municipio = DBdtCodMunicipioInfeccao->text();
    bool marcado = true;
    if (municipio == MunicipioConfigurado) {
        marcado = municipio != DBEdtCodMunicipioNotificacao->text() &&
                  dm_.ClntDtStNotificacao.text(QStringLiteral("co_bairro_infeccao")).isEmpty();
    }
    ShpBairroInfeccao->setVisible(marcado);
    LblBairroInfeccao->setVisible(!marcado);
}

} // namespace conclusion
