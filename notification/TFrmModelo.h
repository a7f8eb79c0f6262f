#pragma once

#include "data/TableCatalogue.h"
#include "data/Value.h"
#include "notification/NotificationControls.h"
#include "notification/PlaceLookup.h"
#include "notification/RecordState.h"
#include "ui/Form.h"

#include <QChar>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <initializer_list>
#include <optional>

namespace common {
class MessageBoxes;
struct LaunchContext;
} // namespace common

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
// lookups (PlaceLookup, Lookup*.cpp, LookupGrid, MainSelectionGrid, ResidenceFrames),
// PlaceOfNotification, NotifyingUnit, NumberField, KeyCheck, LoadNotification and
// FindingAndPlaceWiring; the residence address (ResidenceAddress, ResidenceStreet,
// ResidenceCascade, ResidenceWiring, CepField, CountryField) and GeographicFields.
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
    // Each reads the registers, runs one query into the selection buffer and writes a unique
    // match back into the registers; otherwise it shows the grid (never while loading). Sender
    // is the calling control.

    void SpdBtnConsultaUFClick(ui::Control* Sender);
    void SpdBtnConsultaMunicipioClick(ui::Control* Sender);
    void SpdBtnConsultaUnidadeClick(ui::Control* Sender);
    void SpdBtnConsultaDistritoClick(ui::Control* Sender);
    void SpdBtnConsultaBairroClick(ui::Control* Sender);
    void SpdBtnConsultaLogradouroClick(ui::Control* Sender);
    void SpdBtnConsultaPaisClick(ui::Control* Sender);
    // These two read and write the geographic edits directly.
    void SpdBtnGeocampo1Click(ui::Control* Sender);
    void SpdBtnGeocampo2Click(ui::Control* Sender);
    // The place of infection: the same queries, shown in FramSelInvestiga.
    void SpdBtnConsultaUFInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaMunicipioInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaDistritoInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaBairroInvestigacaoClick(ui::Control* Sender);
    void SpdBtnConsultaPaisInvestigacaoClick(ui::Control* Sender);
    // The country-code rule: resolves the residence country from its name and code, unless
    // Sender is a control whose text is still ValorEntrada (the UF lookup passes the form).
    void DBEdtCodPaisExit(QObject* Sender);
    // The red frames around a neighbourhood or street typed without a code of the register.
    void ShapeBairro_Logradouro();

    // --- Place of notification -----------------------------------------------------------------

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

    QString CampoConsulta;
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
    // The text the last entered place field held on entry; one value for the whole module.
    static inline QString ValorEntrada;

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

    // --- The place lookup service --------------------------------------------------------------
    // Every place lookup goes through here. The search's places go into the lookup registers,
    // the kind's lookup (its SpdBtn...Click, at the grid) runs, and the place comes back out of
    // the registers: the unique match, or the search as it was while the grid lists the rows.
    Place findPlace(PlaceKind kind, const PlaceSearch& search, ui::Control* Sender,
                    LookupGrid grid = LookupGrid::Principal);
    // The same over an address on a page: the place and the places it lies within are read from
    // their edits, and the place found is written back into the kind's edits, unless the lookup
    // loaded the stored notification of the key, whose own places are shown then.
    void lookUpPlace(PlaceKind kind, const PlaceAddress& address, ui::Control* Sender,
                     SearchBy by = SearchBy::Typed, LookupGrid grid = LookupGrid::Principal);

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

    void wireFindingAndPlaceHandlers();
    // A lookup's grid over the selection buffer at its lookup place; then its first two columns
    // (title and field) before it is shown with the focus in it.
    void placeLookupGrid(ui::TFramSeleciona& frame);
    void showLookupGrid(ui::TFramSeleciona& frame, const LookupColumns& columns);
    // The lookup registers of a kind: name, code and CNES (nullptr but for a unit).
    std::array<QString*, 3> placeRegisters(PlaceKind kind);
    void runPlaceLookup(PlaceKind kind, ui::Control* Sender, LookupGrid grid);
    // The end of every register lookup: a unique match into the kind's registers (true);
    // otherwise the rows in the grid, never while a record loads.
    bool takeLookupMatch(PlaceKind kind, ui::TFramSeleciona& frame, const LookupColumns& columns);
    // A register of codes and names (the federal units, the countries), searched by the name
    // typed, else by the code.
    bool lookupCodeAndName(PlaceKind kind, ui::TFramSeleciona& frame, data::Table table,
                           const QString& codeColumn, const QString& nameColumn,
                           const LookupColumns& columns);
    PlaceAddress notificationAddress() const;
    // UF to street; the country is an address of its own, within nothing.
    PlaceAddress residenceAddress() const;
    PlaceAddress countryAddress() const;
    // The selection buffer for a lookup's query, and running it. Only the first rows are
    // fetched; the grid brings the rest. Within one user input a lookup that repeats the last
    // one keeps its rows instead of asking again: Enter looks a field up, and the field's exit
    // rule, run as the focus moves on or into the grid, would ask the same.
    data::RecordBuffer& beginLookup();
    void openLookup(data::RecordBuffer& selecao);
    // True when exactly one row matched.
    bool lookupUF(ui::TFramSeleciona& frame);
    bool lookupMunicipality(ui::TFramSeleciona& frame);
    void lookupDistrict(ui::TFramSeleciona& frame);
    void lookupNeighbourhood(ui::TFramSeleciona& frame, ui::Control* Sender);
    // The selection buffer, closed and set to the localities of the registers' UF, municipality
    // and district whose category meets the condition; the caller adds its search and opens it.
    data::RecordBuffer& localityQuery(const QString& categoryCondition);
    void lookupCountry(ui::TFramSeleciona& frame);
    void resolveNotificationPlace(PlaceKind kind, ui::Control* Sender);
    void clearNotificationMunicipality();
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
    // The last lookup run during a user input, while the selection buffer holds its rows.
    struct LastLookup {
        quint64 input;
        QStringList sql;
        QList<QPair<QString, data::Value>> params;
    };
    std::optional<LastLookup> lastLookup_;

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

    enum class ResidenceLevel { UF, Municipio, Distrito, Bairro, Logradouro, CEP };
    void wireResidenceAddress();
    // Empties the fields after the level (both edits of each, and so their columns).
    void clearResidenceAfter(ResidenceLevel level);
    void resolveResidencePlace(PlaceKind kind, ui::Control* Sender);
    // The Brazilian address, UF to zone, with its codes.
    QList<ui::Edit*> brazilianAddress() const;
    void warnOnNotificationPage(const QString& message, ui::Control& field);
    // The country rule's warnings; no focus move while a record loads.
    void refuseResidence(const QString& message, ui::Control& field);
    bool geocampoLooksUp() const;
    // A geocampo asked for before the place it lies within: told, emptied, sent there.
    void refuseGeocampo(ui::Edit& geocampo, const QString& message, ui::Edit& above);
    data::RecordBuffer& beginGeocampoLookup(ui::Edit& geocampo, const QString& categoryCondition);
    void takeGeocampoMatch(ui::Edit& text, ui::Edit& code, const QString& title);
    void leaveGeocampo(ui::Edit& text, ui::Edit& code, void (TFrmModelo::*lookup)(ui::Control*));
};

} // namespace notification
