#pragma once

#include "common/LaunchContext.h"
#include "data/TableCatalogue.h"
#include "data/Value.h"
#include "notification/AddressLevel.h"
#include "notification/NotificationControls.h"
#include "notification/RecordState.h"
#include "ui/Form.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>

namespace data {
class TDMConsulta;
}

namespace notification {

struct FormProbe;

// The notification form that every disease module shares: one notification at a time, the
// current row of TDMConsulta::ClntDtStNotificacao, shown over the picture of the paper form.
//
// The controls are created by the constructor, owned by the form and reached through the members
// of NotificationControls (or Form::find by name). Every event handler is a member named after its
// control and event; the handlers a derived form replaces are virtual, and the controls call them
// through the form's dispatch, so the replacement runs wherever the event comes from. A routine of
// this class that runs a handler by name runs this class's own: such calls are qualified
// (TFrmModelo::BtBtnCancelarClick()), so that a derived form's handler of the same name runs
// only for its control's event.
//
// The form is split by concern over several .cpp files: FormControls (creation), FormLayout
// (TamanhoCampoForm), FormLifecycle (create, keys, leave, close), FormShow (window start and the
// disease), RecordStart (where every record begins, RecordState.h), ReturnFlowLock (the lock and
// the two status boxes), NewNotification, CancelAndPrint, DeleteNotification, SelectionGrids; the
// lookups (PlaceQuery, the query of every kind of place; Addresses, the levels of each address;
// AddressLookup, what a lookup, a key, a pick and Esc do with a level; LookupButtons,
// MainSelectionGrid, ResidenceFrames), PlaceOfNotification, NotifyingUnit, NumberField, KeyCheck,
// LoadNotification and FindingAndPlaceWiring; the residence address (ResidenceAddress,
// ResidenceStreet, ResidenceCascade, ResidenceWiring, CepField, CountryField) and
// GeographicFields.
//
// The public part is the controls, the handlers and the few entries that start-up and the draft
// journal need; the record's state and the form's own state are protected, so that only the
// form's routines change them.
class TFrmModelo : public ui::Form, public NotificationControls, protected RecordState {
    // Tests seed and read the protected state through tests/support/FormProbe.h, the one place
    // outside the form that reaches it.
    friend struct FormProbe;

public:
    // Runs FormCreate. The launch context is filled by FormShow from launchArguments.
    TFrmModelo(data::TDMConsulta& dm, common::MessageBoxes& boxes, common::LaunchContext& launch,
               QStringList launchArguments);
    ~TFrmModelo() override;

    // --- Lifecycle of the window -------------------------------------------------------------

    // What start-up calls to show the window: FormShow under the error policy.
    void show();
    // Closing the window, by its close button or by Sair.
    virtual void Close();

    virtual void FormShow();
    virtual void FormKeyPress(QChar& key);
    void FormClose();
    virtual void BtBtnSairClick();

    // --- Record lifecycle: new, cancel, delete, print ------------------------------------------

    void Nova_Notificacao();
    // Called when a new record or a stored one has just been put on screen (Nova_Notificacao,
    // Carrega_Notificacao): nothing on it is typed yet.
    std::function<void()> onRecordSettled;
    virtual void BtBtnCancelarClick();
    virtual void BtBtnExcluirClick();
    virtual void BtBtnImprimirClick();

    // --- Return-flow lock, status boxes, enabling ----------------------------------------------

    void FormDblClick();
    void DBChckBxFluxoRetornoClick();
    void DBChckBxDuplicidadeClick();
    void Habilita_Controles(bool enabled);
    void TamanhoCampoForm();

    // --- Selection grids -----------------------------------------------------------------------

    // The main grid: entering it locks the rest of the form, leaving it releases the form.
    void FramSelecionaPrincipalDBGrdSelecionaEnter();
    virtual void FramSelecionaPrincipalDBGrdSelecionaExit();
    void FramSelInvestigaDBGrdSelecionaEnter();
    virtual void FramSelInvestigaDBGrdSelecionaKeyPress(QChar& key);
    virtual void FramSelInvestigaDBGrdSelecionaDblClick();
    void FramSelInvestigaDBGrdSelecionaExit();
    void FramSelInvestigaExit();

    // --- The record on the form and what outside the form may do with it ---------------------

    // The state of the record on the form, to read; only the form's own rules change it.
    const RecordState& record() const { return *this; }
    // Runs restore as loading a stored record runs (CarregandoRegistro set): the check boxes ask
    // nothing and no lookup opens a grid. The journal puts a recovered draft back this way.
    void restoreAsLoading(const std::function<void()>& restore);
    // Puts back what a recovered draft holds (restore, run as loading runs) and then judges the
    // record as a freshly loaded one, by the launch's access level and the lock the database
    // holds: a draft brings back what was typed, never a right, so the lock column keeps its
    // stored value.
    void restoreTyped(const std::function<void()>& restore);
    // The draft's investigation mode, put back by the journal after its fields.
    void resumeInvestigation(bool investigating);
    // Opens the stored notification whose key stands in the number, date and municipality
    // fields, as closing the main grid on the key opens it (the journal's recovery of a draft).
    void openNotificationOfKey();

    // --- Lookups of every kind of place --------------------------------------------------------
    // The lookup buttons: each looks its kind of place up for the address Sender belongs to, or
    // else for the field the user entered last (LookupButtons.cpp). The field rules look their
    // levels up through lookUp.

    void SpdBtnConsultaUFClick(ui::Control* Sender);
    void SpdBtnConsultaMunicipioClick(ui::Control* Sender);
    void SpdBtnConsultaUnidadeClick(ui::Control* Sender);
    void SpdBtnConsultaDistritoClick(ui::Control* Sender);
    void SpdBtnConsultaBairroClick(ui::Control* Sender);
    void SpdBtnConsultaLogradouroClick(ui::Control* Sender);
    void SpdBtnConsultaPaisClick(ui::Control* Sender);
    // The two geographic fields, each within the locality above it (GeographicFields.cpp).
    void SpdBtnGeocampo1Click(ui::Control* Sender);
    void SpdBtnGeocampo2Click(ui::Control* Sender);
    // The place of infection: the same lookups, listed in FramSelInvestiga.
    void SpdBtnConsultaUFInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaMunicipioInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaDistritoInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaBairroInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaPaisInvestigacaoClick(ui::Control* Sender);
    // The country-code rule: resolves the residence country from its name and code, unless
    // Sender is a control whose text is still ValorEntrada (a UF found passes the form).
    void DBEdtCodPaisExit(QObject* Sender);
    // The red frames around a neighbourhood or street typed without a code of the register.
    void ShapeBairro_Logradouro();

    // --- Place of notification -----------------------------------------------------------------

    // The entry of a place field (and of the birth date and the sex): ValorEntrada and the
    // level whose lookup a grid answers.
    void DBEdtDistrito1Enter(ui::Control* Sender);
    void EdtUFNotificacaoKeyPress(QChar& key);
    void EdtUFNotificacaoExit(ui::Control* Sender);
    void EdtNomeMunicipioNotificacaoEnter();
    void DBEdtCodMunicipioNotificacaoEnter();
    void EdtNomeMunicipioNotificacaoKeyPress(QChar& key);
    void DBEdtCodMunicipioNotificacaoKeyPress(QChar& key);
    virtual void EdtNomeMunicipioNotificacaoExit();
    void DBEdtCodMunicipioNotificacaoExit();
    void EdtNomeUnidadeNotificacaoEnter();
    void EdtNomeUnidadeNotificacaoKeyPress(QChar& key);
    void EdtNomeUnidadeNotificacaoExit();
    // Shared by the unit code, Editus and the CNES edit.
    void DBEdtCodUnidadeNotificacaoEnter(ui::Control* Sender);
    void DBEdtCodUnidadeNotificacaoKeyPress(QChar& key);
    void DBEdtCodUnidadeNotificacaoExit(ui::Control* Sender);
    void DBEdtCodUnidadeNotificacaoChange();
    // Shared by Editus and the CNES edit: the unit code follows Editus, never the CNES.
    void EditusChange();

    // --- Finding and opening a notification ----------------------------------------------------

    void DBEdtNumeroNotificacaoEnter();
    void DBEdtNumeroNotificacaoKeyPress(QChar& key);
    void DBEdtNumeroNotificacaoExit();
    virtual void FramSelecionaPrincipalDBGrdSelecionaKeyPress(QChar& key);
    virtual void FramSelecionaPrincipalDBGrdSelecionaDblClick();
    // Looks the typed key up and offers (or, for an EDIT launch, loads) a stored notification.
    void VerificaChaveNotificacao();
    // Loads the notification whose key stands in the number, date and municipality fields.
    void Carrega_Notificacao();

    // --- Patient fields ------------------------------------------------------------------------

    void EdtNomePacienteKeyPress(QChar& key);
    void EdtNomeMaeKeyPress(QChar& key);
    // Also run by saving.
    void EdtNomePacienteExit();
    void EdtNomeMaeExit();
    void DBEdtSexoKeyPress(QChar& key);
    void DBEdtSexoEnter();
    void DBEdtSexoExit();
    void DBEdtGestanteExit();
    void DBEdtRacaCorExit();
    void DBEdtEscolaridadeKeyPress(QChar& key);
    void DBEdtEscolaridadeEnter();
    void DBEdtEscolaridadeExit();
    void DBEdtNumeroCartaoSUSKeyPress(QChar& key);
    void DBEdtNumeroCartaoSUSExit();
    void EdtDDDKeyPress(QChar& key);
    void EdtTelefoneKeyPress(QChar& key);
    void DBEdtZonaKeyPress(QChar& key);
    // The conclusion form runs this first in its own rule.
    virtual void DBEdtZonaExit();

    // --- Dates and age -------------------------------------------------------------------------

    // Bound to the three dates and the two week edits (Sender).
    void DBEdtDataNotificacaoKeyUp(ui::Control* Sender);
    void DBEdtDataNotificacaoChange();
    void DBEdtDataSintomasChange();
    void DBEdtDataNascimentoChange();
    void DBEdtDataNotificacaoExit();
    // The first-symptoms date asks for the notifying unit first.
    void DBEdtDataSintomasEnter();
    void DBEdtDataSintomasExit();
    // Also run by saving when the birth date was the last field entered.
    void DBEdtDataNascimentoExit();
    void DBEdtNumeroIdadeKeyPress(QChar& key);
    void DBEdtNumeroIdadeExit();
    // Also run by the birth-date rule and by loading a record.
    void DBEdtDescricaoIdadeExit();

    // --- Saving --------------------------------------------------------------------------------

    // Checks the page, derives the stored forms of the data, un-marks the patient's possible
    // duplicates, excludes the unit's negative notification of the week and applies the record.
    // The record stays on screen; a failed apply keeps the change in the buffer.
    virtual void BtBtnSalvarClick();

    // --- Residence address ---------------------------------------------------------------------
    // Each level clears the levels below it when its value changed (never while a record loads).

    void EdtUFResidenciaEnter();
    void DBEdtDistritoEnter();
    void DBEdtNomeBairroEnter();
    void DBEdtNomeLogradouroEnter();
    void EdtUFResidenciaKeyPress(QChar& key);
    void EdtUFResidenciaExit();
    void EdtNomeMunicipioResidenciaKeyPress(QChar& key);
    void EdtNomeMunicipioResidenciaExit();
    void DBEdtCodMunicipioResidenciaKeyPress(QChar& key);
    void DBEdtCodMunicipioResidenciaExit();
    void DBEdtDistritoKeyPress(QChar& key);
    void DBEdtDistritoExit();
    void DBEdtCodDistritoResidenciaKeyPress(QChar& key);
    void DBEdtCodDistritoResidenciaExit();
    void DBEdtNomeBairroKeyPress(QChar& key);
    void DBEdtNomeBairroExit();
    void DBEdtCodBairroKeyPress(QChar& key);
    void DBEdtCodBairroExit();
    // Bound to the street name and the street code (Sender).
    void DBEdtNomeLogradouroKeyPress(QChar& key);
    void DBEdtNomeLogradouroExit(ui::Control* Sender);
    void EdtNumeroResidenciaExit();
    void EdtComplementoExit();
    void EdtReferenciaExit();
    void MskEdtCEPExit();
    void EdtNomePaisKeyPress(QChar& key);
    // Also run by loading; the conclusion form extends it.
    virtual void EdtNomePaisExit();
    void DBEdtCodPaisKeyPress(QChar& key);

    // --- Geographic fields ---------------------------------------------------------------------

    void EdtGeocampo1KeyPress(QChar& key);
    void EdtGeocampo2KeyPress(QChar& key);
    void EdtGeocampo1Exit();
    void EdtGeocampo2Exit();

protected:
    // --- Form state ----------------------------------------------------------------------------
    // The lookup registers and the state of the record on the form are RecordState's.

    // Starts the form's next record from a fresh RecordState: a new notification, the one after
    // Cancel or a save, or a stored one about to be loaded (loading: CarregandoRegistro set).
    // The field being edited belongs to the record left behind: the focus leaves it without
    // its exit rule. The duplicate box returns to its state before any record.
    virtual void beginRecord(bool loading);

    // --- What this window may do with the record (RecordAccess.cpp) ---------------------------

    // The record may be saved, cancelled and deleted here: asked by every path that writes.
    bool mayWrite() const;
    // How a save of the notification ended. NotSaved: a check of the page or a rule stopped it,
    // or the record may not be written here; nothing reached the database.
    enum class SaveOutcome { Stored, NotSaved, Refused };
    // The save of Salvar; the conclusion form runs it inside its own and goes on by its outcome.
    SaveOutcome saveNotification();

    // What the field the user entered last held on entry: the exit rules compare with it.
    QString ValorEntrada;
    // Which field that was: a grid's pick and Esc answer its level.
    LookupOrigin lookupOrigin = LookupOrigin::None;
    // The installation's municipality, read once at show; empty without a configuration row.
    QString MunicipioInstalacao;
    // Decided afresh for every record by FormDblClick, which also locks or frees the fields.
    bool SomenteLeitura = false;
    bool Saindo = false;
    // From the disease row at show.
    QString CidAgravo;
    QString TipoAgravo;
    QString EsferaNotificacao;
    // The executable's file name, which picks the HIV/AIDS variant; empty: the running program's.
    QString ArquivoExecutavel;

    // Shared by every form of the module: a record is open on a form; the key typed is that of
    // a notification registered in an outbreak.
    static inline bool FichaAberta = false;
    static inline bool ChaveEmSurto = false;

    data::TDMConsulta& dm_;
    common::MessageBoxes& boxes_;
    common::LaunchContext& launch_;
    const QStringList launchArguments_;

    void databaseFailed(const data::DatabaseError& error) override;

    // A selection frame is visible: the buttons of the top row do nothing then.
    bool selectionGridVisible() const;
    // The buttons never take the focus: a save first leaves the field the user is in, so that
    // its exit rule settles what the field holds. False when the rule kept the user there (it
    // told something, opened a selection grid or kept the focus in the field): nothing is saved.
    bool leaveFieldBeforeSaving();
    // The page control, the notification scroll box and the five buttons of the top row.
    void enableAroundMainGrid(bool enabled);

    // --- The levels of the addresses (AddressLookup.cpp) ----------------------------------------

    // The addresses whose levels this form looks up; a derived form adds its own.
    QList<const Address*> addresses_;
    const Address& addressOf(const AddressLevel& level) const;
    // The level of that origin, or whose edit that is; nullptr for none.
    const AddressLevel* levelOf(LookupOrigin origin) const;
    const AddressLevel* levelOf(const ui::Control* edit) const;
    // The field's text is no longer the one it held on entry.
    bool changedSinceEntry(const ui::Control& field) const;
    // The level looked up as typed in its edits, within the codes of the levels above it. Sender
    // is the field that asks: a level whose code edit searches alone drops the name for it. One
    // match is taken into the level (true); otherwise the grid offers the rows, never while a
    // stored record is shown. A missing level above is told and nothing is searched.
    bool lookUp(const AddressLevel& level, ui::Control* Sender);
    bool lookUp(LookupOrigin origin, ui::Control* Sender);
    // The codes of the levels above the level, as its lookup is bounded by them.
    Scope scopeOf(const AddressLevel& level) const;
    // The level's query within scope, as typed (see lookUp); a refusal is told.
    Matches queryLevel(const AddressLevel& level, ui::Control* Sender, const Scope& scope);
    // What the matches mean for the level: one is its place, and a municipality counts as a
    // pick from the grid; otherwise the grid offers the rows.
    bool takeMatches(const AddressLevel& level, const Matches& found, ui::Control* Sender);
    // The keys of a level's field: digits in a code that takes only them, Enter looks it up.
    void levelKeyPress(LookupOrigin origin, ui::Control& field, QChar& key);
    // Empties the level's edits (and so their columns).
    void clearLevel(const AddressLevel& level, bool keepName = false);
    // A pick in a lookup grid (row: the current one, none for an empty grid) and Esc in it.
    void pickLevel(const AddressLevel& level, const std::optional<Place>& row);
    void escapeLevel(const AddressLevel& level);
    // What a pick means for the level beyond its own edits.
    virtual void levelPicked(const AddressLevel& level, const std::optional<Place>& row);
    // The grid's place before a lookup lists in it; then its columns, shown with the focus in it.
    void placeLookupGrid(ui::TFramSeleciona& frame);
    void showLookupGrid(ui::TFramSeleciona& frame, const LookupColumns& columns);

    PlaceQuery places_;

private:
    void FormCreate();
    void createControls();
    void createTopRow();
    void createPages();
    void createNotificationPage();
    void createPageLabels();
    void createLookupButtons();
    void createSelectionFrames();
    void wireHandlers();

    void readConfiguration();
    // Disease row, labels and enablings of the launched disease.
    void prepareDisease();
    void applyMode();
    // Every edit and bound check box read-only, memos disabled; or the reverse.
    void setRecordLocked(bool locked);
    // The access for a record with this stored return-flow lock, at the launch's access level.
    RecordAccess accessFor(const QString& storedLock) const;
    // The buttons, fields and return-flow box as the record's access leaves them.
    void showRecordAccess();
    void enableReturnFlowBox();
    // The five buttons of the top row and the others given; Salvar, Excluir and Cancelar only as
    // far as the record's access allows.
    void enableTopRow(std::initializer_list<ui::Control*> others, bool enabled);
    // The key columns of the record, as the server reads them.
    QList<data::Value> notificationKey() const;
    // Inside a save's or a deletion's transaction: a stored record that another program has
    // released since it was read throws (Fault::Released), before anything is written.
    void refuseIfReleasedMeanwhile();
    // After a failed write: a release found by refuseIfReleasedMeanwhile locks the form.
    void lockIfReleased(const std::exception& error);
    void fillPlaceOfInstallation();

    // --- Lookups, place of notification, finding and opening -----------------------------------

    // The place of notification and the residence, level by level (Addresses.cpp).
    void createAddresses();
    Address notificationPlace_;
    Address residence_;
    void wireFindingAndPlaceHandlers();
    // A lookup button's kind of place, for Sender's level or the one entered last.
    void lookUpKind(PlaceKind kind, ui::Control* Sender);
    // The level of the place of notification or the residence whose lookup the main grid lists.
    const AddressLevel* mainGridLevel() const;
    // A lookup's single municipality leaves its grid as a pick does.
    void leaveGridOf(const AddressLevel& level);
    void clearNotificationUnit();
    void dropUnitOfOtherName();
    void pickInMainGrid();
    void escapeMainGrid();
    bool isAdultAidsVariant() const;
    void refuseKey(const QString& message, bool focusNumber);
    void refuseLaunchedKey();
    void fillFromStoredRecord();
    void resolveStoredPlaces();
    void showReturnFlowLevel();

    // --- Patient fields, dates and age ---------------------------------------------------------

    // Wires the three groups below.
    void wirePatientDateAndAgeFields();
    void wirePatientFields();
    void wireDateFields();
    void wireAgeFields();
    // The birth-date message when the birth date is later than the notification date or the
    // first-symptoms date; empty otherwise.
    QString birthDateFault() const;
    // Back to the notification page with the focus in the field.
    void refocusOnNotificationPage(ui::Control& field);
    // Schooling "10" (does not apply): shown, disabled and stored.
    void schoolingNotApplicable();
    // Schooling bound to the record again and enabled; a stored "10" is cleared.
    void restoreSchooling();
    // The first-symptoms date is sending the user to the unit: its own exit rule stays quiet.
    bool askingForUnit_ = false;

    // --- Saving --------------------------------------------------------------------------------

    void wireSaving();
    // The check before saving, row by row, stopping at the first fault: false once its warning
    // was shown. The faults of the CNES code and of the residence place end the save instead
    // (they throw, and the error policy discards it).
    bool Valida_Notificacao();
    // The age code derived from the dates, shown in the two age edits (disabled) and stored.
    void deriveAgeForSaving();
    // Scrambled personal texts, keys, weeks, age and status columns of the record.
    void writeStoredForms();
    // Every write of the save, inside its transaction.
    void storeNotification();
    // Locks the key for the transaction; a new notification whose key another window stored
    // meanwhile throws (KeyTaken).
    void lockNotificationKey();
    void unmarkDuplicates();
    void excludeNegativeNotification();
    void informAfterCommit(const QString& text);
    // Every write of the deletion, inside its transaction.
    void deleteNotification();

    // --- Residence address and geographic fields -----------------------------------------------

    void wireResidenceAddress();
    // Empties the fields after the level (both edits of each, and so their columns): the levels
    // below, the house number to the telephone and the zone, and for the UF the country code.
    void clearResidenceAfter(LookupOrigin level);
    // The CEP, the telephone and the zone.
    void clearContact();
    // The register of streets and localities is kept.
    bool keepsLocalities() const;
    // The Brazilian address, UF to zone, with its codes.
    QList<ui::Edit*> brazilianAddress() const;
    void warnOnNotificationPage(const QString& message, ui::Control& field);
    // The country rule's warnings; no focus move while a record loads.
    void refuseResidence(const QString& message, ui::Control& field);
    bool geocampoLooksUp() const;
    // A geocampo asked for before the place it lies within: told, emptied, sent there.
    void refuseGeocampo(ui::Edit& geocampo, const QString& message, ui::Edit& above);
    void lookUpGeocampo(const AddressLevel& level, ui::Control* Sender);
    void leaveGeocampo(const AddressLevel& level);
};

} // namespace notification
