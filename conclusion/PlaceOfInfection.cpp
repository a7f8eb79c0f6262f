#include "common/MessageBoxes.h"
#include "conclusion/TFrmConclusao.h"
#include "data/QueryModule.h"

namespace conclusion {

using notification::LookupOrigin;

bool TFrmConclusao::placeIsEntered(const QString& autoctone) {
    return QString::compare(autoctone.trimmed(), QLatin1String("3")) < 0;
}

void TFrmConclusao::createInfectionAddress() {
    using enum LookupOrigin;
    using notification::PlaceKind;
    const unsigned typed = notification::CodeSearchesAlone | notification::EnterNeedsName;
    infection_ = {FramSelInvestiga,
                  {
                      {.origin = UFInfeccao,
                       .kind = PlaceKind::UF,
                       .name = EdtNomeUFInfeccao,
                       .code = DBdtCodUFInfeccao,
                       .next = EdtNomeMunicipioInfeccao,
                       .rules = typed},
                      {.origin = PaisInfeccao,
                       .kind = PlaceKind::Pais,
                       .name = EdtNomePaisInfeccao,
                       .code = DBdtCodPaisInfeccao,
                       .next = EdtNomePaisInfeccao,
                       .rules = typed},
                      {.origin = MunicipioInfeccao,
                       .kind = PlaceKind::Municipio,
                       .name = EdtNomeMunicipioInfeccao,
                       .code = DBdtCodMunicipioInfeccao,
                       .next = DBdtNomeDistritoInfeccao,
                       .above = UFInfeccao,
                       .rules = typed | notification::EnterNeedsCode},
                      // A district or a neighbourhood may stand by its typed name, without a code.
                      {.origin = DistritoInfeccao,
                       .kind = PlaceKind::Distrito,
                       .name = DBdtNomeDistritoInfeccao,
                       .code = DBdtCodDistritoInfeccao,
                       .next = DBdtNomeBairroInfeccao,
                       .above = MunicipioInfeccao,
                       .rules = typed | notification::NameStaysOnEscape},
                      {.origin = BairroInfeccao,
                       .kind = PlaceKind::Bairro,
                       .name = DBdtNomeBairroInfeccao,
                       .code = DBdtCodBairroInfeccao,
                       .next = DBdtDoencaTrabalho,
                       .above = DistritoInfeccao,
                       .rules = typed | notification::NameStaysOnEscape},
                  }};
    addresses_.append(&infection_);
}

void TFrmConclusao::wireConclusionActions() {
    onCloseQuery = [this](bool& CanClose) { FormCloseQuery(CanClose); };
    EdtNomeUFInfeccao->onExit = [this] { EdtNomeUFInfeccaoExit(); };
    EdtNomePaisInfeccao->onExit = [this] { EdtNomePaisInfeccaoExit(); };
    DBdtNomeDistritoInfeccao->onExit = [this] { DBdtNomeDistritoInfeccaoExit(); };
    DBdtNomeBairroInfeccao->onExit = [this] { DBdtNomeBairroInfeccaoExit(); };
    EdtNomeUFInfeccao->onKeyPress = [this](QChar& key) { EdtNomeUFInfeccaoKeyPress(key); };
    EdtNomePaisInfeccao->onKeyPress = [this](QChar& key) { EdtNomePaisInfeccaoKeyPress(key); };
    DBdtNomeDistritoInfeccao->onKeyPress = [this](QChar& key) {
        DBdtNomeDistritoInfeccaoKeyPress(key);
    };
    DBdtNomeBairroInfeccao->onKeyPress = [this](QChar& key) {
        DBdtNomeBairroInfeccaoKeyPress(key);
    };
    for (ui::Edit* municipio : {EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao}) {
        municipio->onExit = [this, municipio] { EdtNomeMunicipioInfeccaoExit(municipio); };
        municipio->onKeyPress = [this, municipio](QChar& key) {
            EdtNomeMunicipioInfeccaoKeyPress(municipio, key);
        };
    }
}

// The code boxes are bound: emptying one clears its column.
void TFrmConclusao::emptyInfection(std::initializer_list<LookupOrigin> levels) {
    for (const LookupOrigin level : levels) {
        clearLevel(*levelOf(level));
    }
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
    const bool changed = changedSinceEntry(*EdtNomeUFInfeccao);
    if (uf.isEmpty()) {
        emptyInfection({LookupOrigin::MunicipioInfeccao, LookupOrigin::DistritoInfeccao,
                        LookupOrigin::BairroInfeccao});
    }
    const bool entered = placeIsEntered(DBdtCasoAutoctone->text());
    if (entered && DBdtClassificacaoFinal->text() == QLatin1String("1") &&
        !FramSelInvestiga->isVisible() && DBdtCodPaisInfeccao->text() == QLatin1String("1") &&
        uf.trimmed().isEmpty()) {
        warnOnInvestigationPage(
            QStringLiteral("A Unidade Federativa de Conclusão é de preenchimento obrigatório!"),
            *EdtNomeUFInfeccao);
        return;
    }
    if (changed && !CarregandoRegistro && (!entered || !uf.trimmed().isEmpty())) {
        emptyInfection({LookupOrigin::PaisInfeccao, LookupOrigin::MunicipioInfeccao,
                        LookupOrigin::DistritoInfeccao, LookupOrigin::BairroInfeccao});
    }

    if (changed && !uf.isEmpty()) {
        lookUp(LookupOrigin::UFInfeccao, EdtNomeUFInfeccao);
        // A Brazilian federal unit makes the place Brazilian.
        if (!FramSelInvestiga->isVisible() && !DBdtCodUFInfeccao->text().isEmpty()) {
            EdtNomePaisInfeccao->setText(QString());
            DBdtCodPaisInfeccao->setText(QStringLiteral("1"));
            lookUp(LookupOrigin::PaisInfeccao, EdtNomeUFInfeccao);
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
    if (changedSinceEntry(*EdtNomePaisInfeccao)) {
        DBdtCodPaisInfeccao->setText(QString());
        lookUp(LookupOrigin::PaisInfeccao, EdtNomePaisInfeccao);
    }

    const QList<ui::Control*> brazilian = {EdtNomeUFInfeccao,        DBdtCodUFInfeccao,
                                           EdtNomeMunicipioInfeccao, DBdtCodMunicipioInfeccao,
                                           DBdtNomeDistritoInfeccao, DBdtCodDistritoInfeccao,
                                           DBdtNomeBairroInfeccao,   DBdtCodBairroInfeccao};
    const bool brasil = EdtNomePaisInfeccao->text().toUpper() == QLatin1String("BRASIL");
    if (!brasil) {
        emptyInfection({LookupOrigin::UFInfeccao, LookupOrigin::MunicipioInfeccao,
                        LookupOrigin::DistritoInfeccao, LookupOrigin::BairroInfeccao});
    }
    for (ui::Control* box : brazilian) {
        box->setEnabled(brasil);
    }
    if (brasil) {
        focusPlace(*EdtNomeUFInfeccao);
        showInvestigationPage();
    } else {
        focusPlace(*DBdtDoencaTrabalho);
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
    if (Sender->text().isEmpty()) {
        emptyInfection({LookupOrigin::DistritoInfeccao, LookupOrigin::BairroInfeccao});
    }
    if (changedSinceEntry(*Sender) && !CarregandoRegistro) {
        emptyInfection({LookupOrigin::DistritoInfeccao, LookupOrigin::BairroInfeccao});
        lookUp(LookupOrigin::MunicipioInfeccao, Sender);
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
        } else {
            const bool brasil = DBdtCodPaisInfeccao->text().toInt() == 1;
            DBdtNomeDistritoInfeccao->setEnabled(brasil);
            DBdtNomeBairroInfeccao->setEnabled(brasil);
            focusPlace(brasil ? *DBdtNomeDistritoInfeccao : *DBdtDoencaTrabalho);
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
    if (!changedSinceEntry(*DBdtNomeDistritoInfeccao)) {
        return;
    }
    if (!DBdtNomeDistritoInfeccao->text().isEmpty()) {
        emptyInfection({LookupOrigin::BairroInfeccao});
        lookUp(LookupOrigin::DistritoInfeccao, DBdtNomeDistritoInfeccao);
    } else {
        emptyInfection({LookupOrigin::DistritoInfeccao});
        DBdtCodBairroInfeccao->setText(QString());
    }
}

void TFrmConclusao::DBdtNomeBairroInfeccaoExit() {
    showInvestigationPage();
    const QString nome = DBdtNomeBairroInfeccao->text();
    if (!nome.isEmpty() && changedSinceEntry(*DBdtNomeBairroInfeccao)) {
        lookUp(LookupOrigin::BairroInfeccao, DBdtNomeBairroInfeccao);
    }
    if (nome.isEmpty()) {
        emptyInfection({LookupOrigin::BairroInfeccao});
    }
}

// In ordinary entry the form's own Enter handling has moved on and consumed the key first.
void TFrmConclusao::EdtNomeUFInfeccaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::UFInfeccao, *EdtNomeUFInfeccao, key);
}

void TFrmConclusao::EdtNomePaisInfeccaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::PaisInfeccao, *EdtNomePaisInfeccao, key);
}

void TFrmConclusao::EdtNomeMunicipioInfeccaoKeyPress(ui::Control* Sender, QChar& key) {
    levelKeyPress(LookupOrigin::MunicipioInfeccao, *Sender, key);
}

void TFrmConclusao::DBdtNomeDistritoInfeccaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::DistritoInfeccao, *DBdtNomeDistritoInfeccao, key);
}

void TFrmConclusao::DBdtNomeBairroInfeccaoKeyPress(QChar& key) {
    levelKeyPress(LookupOrigin::BairroInfeccao, *DBdtNomeBairroInfeccao, key);
}

// The red frame asks for the neighbourhood's code where the register of neighbourhoods is the
// installation's own.
void TFrmConclusao::ShapeBairro_Logradouro() {
    const QString municipio = DBdtCodMunicipioInfeccao->text();
    bool marcado = true;
    if (municipio == MunicipioInstalacao) {
        marcado = municipio != DBEdtCodMunicipioNotificacao->text() &&
                  dm_.ClntDtStNotificacao.text(QStringLiteral("co_bairro_infeccao")).isEmpty();
    }
    ShpBairroInfeccao->setVisible(marcado);
    LblBairroInfeccao->setVisible(!marcado);
}

} // namespace conclusion
