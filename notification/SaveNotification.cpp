#include "common/Clock.h"
#include "common/Dates.h"
#include "common/LaunchContext.h"
#include "common/PhoneticKey.h"
#include "common/Scrambler.h"
#include "common/Soundex.h"
#include "common/TextHelpers.h"
#include "data/Connection.h"
#include "data/QueryModule.h"
#include "data/ServerDates.h"
#include "data/Transaction.h"
#include "notification/TFrmModelo.h"

#include <stdexcept>

namespace notification {

namespace {

using State = data::RecordBuffer::State;

// What an edit stores: an empty text is NULL.
void store(data::RecordBuffer& buffer, const QString& column, const QString& text) {
    buffer.setValue(column, text.isEmpty() ? data::Value() : data::Value(text));
}

// "%3.3d" of the age number; a text that is not a number ends the save.
QString threeDigits(const QString& number) {
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok) {
        throw std::runtime_error("age number is not a number: " + number.toStdString());
    }
    return QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0'));
}

QString weekOf(const ui::Edit& date) {
    return common::SemanaEpiTexto(common::parseDate(date.text()));
}

} // namespace

void TFrmModelo::wireSaving() {
    BtBtnSalvar->onClick = [this] { BtBtnSalvarClick(); };
}

// A rule that moves on to another field (the age number to its unit, a federal unit to its
// municipality) hands that field over to be left and checked as well, a few steps at most.
bool TFrmModelo::leaveFieldBeforeSaving() {
    const int shown = boxes_.shownCount();
    constexpr int mostFieldsHandedOn = 8;
    for (int step = 0; step < mostFieldsHandedOn; ++step) {
        ui::Control* const field = focused();
        if (field == nullptr || field == PageControl1 || selectionGridVisible()) {
            break;
        }
        setFocus(*PageControl1);
        if (focused() == field || boxes_.shownCount() != shown) {
            return false;
        }
    }
    return boxes_.shownCount() == shown && !selectionGridVisible();
}

void TFrmModelo::BtBtnSalvarClick() {
    saveNotification();
}

TFrmModelo::SaveOutcome TFrmModelo::saveNotification() {
    if (!mayWrite() || !leaveFieldBeforeSaving()) {
        return SaveOutcome::NotSaved;
    }
    if (lookupOrigin == LookupOrigin::DataNascimento) {
        DBEdtDataNascimentoExit();
    }
    dm_.OperacaoAtual = QStringLiteral("Gravação");
    if (!Valida_Notificacao()) {
        return SaveOutcome::NotSaved;
    }

    // Everything the save writes commits together or not at all; on failure the record stays
    // on screen as typed, and Salvar can simply be pressed again. An earlier save or deletion
    // whose outcome was not known, found done, ends this one as its own success.
    try {
        data::Transaction transacao(dm_.connection());
        if (transacao.finishedEarlierAction()) {
            return SaveOutcome::Stored;
        }
        transacao.keep(dm_.ClntDtStNotificacao);
        storeNotification();
        transacao.commit();
    } catch (const std::exception& error) {
        boxes_.MsgErro(dm_.actionFailure(error));
        lockIfReleased(error);
        return SaveOutcome::Refused;
    }
    return SaveOutcome::Stored;
}

void TFrmModelo::storeNotification() {
    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    writeStoredForms();
    lockNotificationKey();
    refuseIfReleasedMeanwhile();
    unmarkDuplicates();

    launch_.ParamMunicipioNotificacao = DBEdtCodMunicipioNotificacao->text();
    UltimaUnidade = DBEdtCodUnidadeNotificacao->text();
    if (DBEdtNumeroIdade->text().size() < 3) {
        DBEdtNumeroIdade->setText(threeDigits(DBEdtNumeroIdade->text()));
    }
    notificacao.setText(QStringLiteral("nu_idade"),
                        DBEdtDescricaoIdade->text() + DBEdtNumeroIdade->text());
    notificacao.setText(QStringLiteral("tp_notificacao"), QStringLiteral("2"));
    excludeNegativeNotification();

    data::RecordBuffer& configuracao = dm_.ClntDtStConfiguracao;
    configuracao.close();
    configuracao.setSql({"select * from " + dm_.tables()[data::Table::Configuracao]});
    configuracao.open();
    if (notificacao.state() == State::Insert) {
        notificacao.setText(QStringLiteral("ds_identificador_registro"),
                            configuracao.text(QStringLiteral("co_configuracao")));
    }

    // The provider's success box waits for the commit.
    notificacao.post();
    notificacao.apply();
}

// Two windows saving one key queue here until the first has committed; the second then finds
// the key taken and stores nothing. The shared database has no unique key this module may add.
void TFrmModelo::lockNotificationKey() {
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    QStringList texto;
    for (const char* column :
         {"co_cid", "nu_notificacao", "dt_notificacao", "co_municipio_notificacao"}) {
        texto.append(notificacao.text(QLatin1String(column)));
    }
    data::Connection& connection = dm_.connection();
    connection.exec(QStringLiteral("select pg_advisory_xact_lock(hashtextextended($1, 0))"),
                    {texto.join(QLatin1Char('|'))});
    if (notificacao.state() != State::Insert) {
        return;
    }
    const data::Result stored =
        connection.exec("select count(*) from " + dm_.tables()[data::Table::Notificacao] +
                            "\nwhere co_cid = $1\nand nu_notificacao = $2"
                            "\nand dt_notificacao = $3\nand co_municipio_notificacao = $4",
                        notificationKey());
    if (stored.text(0, 0) != QLatin1String("0")) {
        throw data::DatabaseError(QStringLiteral("a notification with this key was stored "
                                                 "meanwhile"),
                                  data::DatabaseError::Fault::KeyTaken);
    }
}

// The save's information boxes: shown once its transaction has committed, in the order met, so
// that a save that fails announces nothing it did not do.
void TFrmModelo::informAfterCommit(const QString& text) {
    if (data::Transaction* transacao = dm_.connection().transaction()) {
        transacao->afterCommit([this, text] { boxes_.MsgInformacao(text); });
    } else {
        boxes_.MsgInformacao(text);
    }
}

void TFrmModelo::writeStoredForms() {
    data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;
    store(notificacao, QStringLiteral("nu_cep_residencia"),
          QString(MskEdtCEP->text()).remove(QLatin1Char('-')));

    EdtNomePacienteExit();
    const QString nome = EdtNomePaciente->text();
    DBEdtNumeroNotificacao->setText(common::CompletaZeros(DBEdtNumeroNotificacao->text(), 7));
    store(notificacao, QStringLiteral("ds_chave_fonetica"), common::ChaveFonetica(nome));
    store(notificacao, QStringLiteral("ds_semana_sintoma"), weekOf(*DBEdtDataSintomas));

    // An empty mirror leaves the stored text as it was.
    const std::pair<ui::Edit*, const char*> scrambled[] = {
        {EdtNomePaciente, "no_nome_paciente"},       {EdtNomeMae, "no_nome_mae"},
        {EdtNumeroResidencia, "nu_residencia"},      {EdtComplemento, "ds_complemento_residencia"},
        {EdtReferencia, "ds_referencia_residencia"}, {EdtDDD, "nu_ddd_residencia"},
        {EdtTelefone, "nu_telefone_residencia"},
    };
    for (const auto& [mirror, column] : scrambled) {
        if (!mirror->text().isEmpty()) {
            notificacao.setText(QLatin1String(column), common::Criptografa(mirror->text()));
        }
    }

    notificacao.setText(QStringLiteral("tp_sistema"), TipoSistema == QLatin1String("2")
                                                          ? QStringLiteral("2")
                                                          : QStringLiteral("1"));
    if (!DBEdtDataNascimento->text().isEmpty() &&
        (!DBEdtDataSintomas->text().isEmpty() || !DBEdtDataNotificacao->text().isEmpty())) {
        deriveAgeForSaving();
    }
    store(notificacao, QStringLiteral("ds_soundex"), common::Soundex(nome, 15));

    if (notificacao.state() == State::Insert) {
        notificacao.setDate(QStringLiteral("dt_digitacao"), common::Clock::today());
    }
    if (notificacao.state() == State::Insert || notificacao.state() == State::Edit) {
        notificacao.setText(QStringLiteral("co_cid"), launch_.CodigoAgravo);
        notificacao.setText(QStringLiteral("tp_fluxo_retorno"), DBChckBxFluxoRetorno->isChecked()
                                                                    ? QStringLiteral("1")
                                                                    : QStringLiteral("0"));
        notificacao.setText(QStringLiteral("st_fluxo_retorno_recebido"), QStringLiteral("2"));
        store(notificacao, QStringLiteral("ds_semana_notificacao"), weekOf(*DBEdtDataNotificacao));
    }
}

void TFrmModelo::deriveAgeForSaving() {
    const QString codigo = common::CalculaIdade(
        DBEdtDataNascimento->text(), DBEdtDataSintomas->text(), DBEdtDataNotificacao->text());
    UnidadeIdadeCalculada = codigo.left(1);
    IdadeCalculada = codigo.mid(1);
    const QString numero = threeDigits(IdadeCalculada);
    DBEdtNumeroIdade->setText(numero);
    DBEdtDescricaoIdade->setText(UnidadeIdadeCalculada);
    DBEdtNumeroIdade->setEnabled(false);
    DBEdtDescricaoIdade->setEnabled(false);
    dm_.ClntDtStNotificacao.setText(QStringLiteral("nu_idade"), UnidadeIdadeCalculada + numero);
}

} // namespace notification
