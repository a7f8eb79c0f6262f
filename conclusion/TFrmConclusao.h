#pragma once

#include "notification/TFrmModelo.h"
#include "ui/Timer.h"

#include <initializer_list>
#include <optional>
#include <utility>

namespace conclusion {

// What belongs to one record on the investigation page; it starts afresh with every record
// (TFrmConclusao::beginRecord), as the notification's RecordState does.
struct ConclusionRecordState {
    // "S" once a stored municipality of infection was brought onto the page, else empty.
    QString MunicipioInfeccaoCarregado;
};

// The module's one window: the notification form with a second page, "Investigação", on which
// the conclusion of the case is entered. The conclusion fields are columns of the notification
// record, so the page edits the same row of ClntDtStNotificacao as the first page.
//
// HANDLER DISPATCH. A control's event reaches the most derived form's handler of its name: the
// controls call the handlers through virtual members, and this form overrides the ones it
// replaces. A routine of TFrmModelo that runs a handler by name runs TFrmModelo's own (its calls
// are qualified, TFrmModelo::X()); a handler here that builds on the base handler calls it the
// same way. So the municipality lookup of the notification page leaves the main grid through
// TFrmModelo's grid exit, and this form's municipality exit then runs its own grid exit once.
//
// The form is split by concern: InvestigationPage (creation and wiring of the page),
// WindowStart (show, disease, timer, keys, pages), LoadConclusion (finding, loading and opening
// the investigation), LastFieldExits (zone and country of residence), DateRules,
// ClassificationRules, AutochthonyRule and MarcaBairroInfeccao.
class TFrmConclusao : public notification::TFrmModelo, protected ConclusionRecordState {
    // Tests read the protected state through tests/support/FormProbe.h, as TFrmModelo's.
    friend struct notification::FormProbe;

public:
    TFrmConclusao(data::TDMConsulta& dm, common::MessageBoxes& boxes, common::LaunchContext& launch,
                  QStringList launchArguments);
    ~TFrmConclusao() override;

    // --- Window start, pages and loading --------------------------------------------------------

    void FormShow() override;
    // Enter moves to the next field, except in the remarks memo.
    void FormKeyPress(QChar& key) override;
    void PageControl1Change();
    void Timer1Timer();
    // The municipality of notification; with one row found, the grid exit runs at once.
    void EdtNomeMunicipioNotificacaoExit() override;
    // Loads the notification whose key was settled, then its conclusion.
    void FramSelecionaPrincipalDBGrdSelecionaExit() override;
    // The last field of the notification page saves the notification or opens the
    // investigation page.
    void DBEdtZonaExit() override;
    void EdtNomePaisExit() override;
    // Brings a loaded notification's conclusion onto the page, or asks whether to investigate.
    void Carrega_Conclusao();
    void Abre_Investigacao();

    // --- Field rules of the investigation page ------------------------------------------------

    // Every visible field of the page records its text and its name on entering.
    void EdtNomeUFInfeccaoEnter(ui::Control* Sender);
    // Bound to the investigation, death and closing dates (Sender).
    void DBdtDataInvestigacaoExit(ui::Control* Sender);
    void DBdtDataInvestigacaoKeyUp(ui::Control* Sender);
    void DBdtClassificacaoFinalExit();
    void DBdtCriterioConfirmacaoExit();
    // The autochthony rule; also run by Carrega_Conclusao.
    void DBdtCasoAutoctoneExit();
    void DBdtDoencaTrabalhoExit();
    void DBdtEvolucaoCasoExit();
    // The red frame and the caption of the neighbourhood of infection.
    void Marca_Bairro_Infeccao();

    // While enabled, each tick disables Save.
    ui::Timer* Timer1{};

    // --- Investigation page, in tab order ------------------------------------------------------

    ui::Edit* DBdtDataInvestigacao{};
    ui::Edit* DBdtClassificacaoFinal{};
    ui::Edit* DBdtCriterioConfirmacao{};
    ui::Edit* DBdtCasoAutoctone{};
    ui::Edit* EdtNomeUFInfeccao{};
    ui::Edit* DBdtCodUFInfeccao{};
    ui::Edit* EdtNomePaisInfeccao{};
    ui::Edit* DBdtCodPaisInfeccao{};
    ui::Edit* EdtNomeMunicipioInfeccao{};
    ui::Edit* DBdtCodMunicipioInfeccao{};
    ui::Edit* DBdtNomeDistritoInfeccao{};
    ui::Edit* DBdtCodDistritoInfeccao{};
    ui::Edit* DBdtNomeBairroInfeccao{};
    ui::Edit* DBdtCodBairroInfeccao{};
    ui::Edit* DBdtDoencaTrabalho{};
    ui::Edit* DBdtEvolucaoCaso{};
    ui::Edit* DBdtDataObito{};
    ui::Edit* DBdtDataEncerramento{};
    ui::Edit* DBMemo1{};

    // --- Investigation page, captions and marks ------------------------------------------------

    ui::Control* LblUFInfeccao{};
    ui::Control* LblPaisInfeccao{};
    ui::Control* LblDistritoInfeccao{};
    ui::Control* LblBairroInfeccao{};
    ui::Control* LblMunicipioInfeccao{};
    ui::Control* LblCodMunicipioInfeccao{};
    // The red frame around the neighbourhood of infection.
    ui::Control* ShpBairroInfeccao{};

    // --- Print menu (PrintMenu.cpp) ------------------------------------------------------------

    // The case through the preview in the normal layout (on the paper forms, with the
    // conclusion page when the case has one) or in the economic layout (one page).
    void Normal1Click();
    void Economico1Click();

protected:
    // Also every field of the investigation page open again, and its neighbourhood unmarked.
    void beginRecord(bool loading) override;

private:
    void wirePrintMenu();
    void createInvestigationPage();
    void createInvestigationLabels();
    void wireInvestigationPage();
    void placeWindow();
    void moveToLaunchPlace();
    // The window's caption names the case shown and tells whether it holds what is not stored.
    void wireCaption();
    void showCaseInCaption();
    // Syndrome captions and the timer of the disease shown in lblCodAgravo.
    void applyDiseaseSettings();
    // Each stored place level shown by its name, found by its code.
    void resolveStoredInfectionPlace();
    // The page as the autochthony rule leaves it for the stored values, without its writes,
    // its focus moves or its page change: loading changes nothing of what it shows.
    void showStoredAutochthony();
    void askForInvestigation();
    void openInvestigationAtFirstField();
    // The six boxes of the place of infection that autochthony fills, empties or closes, and
    // the columns behind them.
    void clearInfectionPlace();
    void enableInfectionPlace(bool enabled);
    void discardCase();

public:
    // --- Place of probable infection, saving and leaving ---------------------------------------
    // PlaceOfInfection (the five levels), PlaceOfInfectionGrid (picks and Esc in
    // FramSelInvestiga), SaveConclusion (Save, the next notification, Valida_Conclusao),
    // LeaveConclusion (Cancel, Delete, Print, Sair and the window's close).

    void EdtNomeUFInfeccaoExit();
    void EdtNomePaisInfeccaoExit();
    // Bound to the municipality name box and code box (Sender).
    void EdtNomeMunicipioInfeccaoExit(ui::Control* Sender);
    void DBdtNomeDistritoInfeccaoExit();
    void DBdtNomeBairroInfeccaoExit();
    void EdtNomeUFInfeccaoKeyPress(QChar& key);
    void EdtNomePaisInfeccaoKeyPress(QChar& key);
    // Bound to the municipality name box and code box (Sender).
    void EdtNomeMunicipioInfeccaoKeyPress(ui::Control* Sender, QChar& key);
    void DBdtNomeDistritoInfeccaoKeyPress(QChar& key);
    void DBdtNomeBairroInfeccaoKeyPress(QChar& key);
    void FramSelInvestigaDBGrdSelecionaDblClick() override;
    void FramSelInvestigaDBGrdSelecionaKeyPress(QChar& key) override;
    // Stands beside TFrmModelo's method of this name (the residence frames) without replacing it.
    void ShapeBairro_Logradouro();

    void BtBtnSalvarClick() override;
    bool Valida_Conclusao();
    void BtBtnCancelarClick() override;
    void BtBtnExcluirClick() override;
    void BtBtnImprimirClick() override;
    void BtBtnSairClick() override;
    void FormCloseQuery(bool& CanClose);

protected:
    // A pick of a level of the place of infection: the country it implies, the red frame.
    void levelPicked(const notification::AddressLevel& level,
                     const std::optional<notification::Place>& row) override;

private:
    // The place of infection, level by level: federal unit, country, municipality, district and
    // neighbourhood; a code box searches by the code alone.
    void createInfectionAddress();
    notification::Address infection_;
    // The handlers of the place of infection and the window's close query.
    void wireConclusionActions();
    // Autochthony "1", "2" or empty: the place of infection is entered.
    static bool placeIsEntered(const QString& autoctone);
    // Empties both boxes of each level, and so their columns.
    void emptyInfection(std::initializer_list<notification::LookupOrigin> levels);
    // The level of the place of infection whose lookup the investigation grid lists; none for
    // another field.
    const notification::AddressLevel* infectionLevel() const;
    void pickedCountry(const QString& code);
    void warnOnInvestigationPage(const QString& message, ui::Control& field);
    // A date of the page (investigation, closing, death) that comes before the date it follows:
    // the warning is shown, the field focused, and true returned.
    bool refuseDateOutOfOrder(ui::Edit& field);
    // Neither moves while a stored record is being shown.
    void showInvestigationPage();
    void focusPlace(ui::Control& field);

    // The notification or investigation buffer holds what the user has not stored yet.
    bool recordUnsaved() const;
    // What Sair asks about: a record this window may write, with something not yet stored.
    bool offersToSave() const;
    void askForNextNotification();
    void startNextNotification();
    bool leaving_ = false;  // the leaving sequence is running
    bool keptOpen_ = false; // its save did not complete: the window stays open
    bool saving_ = false;   // a save is running
};

} // namespace conclusion
