#include "common/Dates.h"
#include "common/LaunchContext.h"
#include "common/MessageBoxes.h"
#include "data/QueryModule.h"
#include "notification/TFrmModelo.h"

#include <stdexcept>

namespace notification {

namespace {

// A fault that ends the whole save, and the handlers that ran it, at once.
class SaveEnded : public std::runtime_error {
public:
    explicit SaveEnded(const QString& warning)
        : std::runtime_error("save ended: " + warning.toStdString()) {}
};

// A week edit shorter than a week text is recomputed from its date; true when still short.
bool weekMissing(ui::Edit& week, const ui::Edit& date) {
    if (week.text().size() >= 6) {
        return false;
    }
    week.setText(common::SemanaEpiTexto(common::parseDate(date.text())));
    return week.text().size() < 6;
}

} // namespace

bool TFrmModelo::Valida_Notificacao() {
    PageControl1->setActivePage(*TabSheet1);
    const auto refuse = [this](const QString& warning, ui::Control* field = nullptr) {
        boxes_.MsgAtencao(warning);
        if (field != nullptr) {
            setFocus(*field);
        }
        return false;
    };
    const auto endSave = [this](const QString& warning, ui::Control& field) {
        boxes_.MsgAtencao(warning);
        setFocus(field);
        throw SaveEnded(warning);
    };
    const auto empty = [](const ui::Control* field) { return field->text().isEmpty(); };
    const data::RecordBuffer& notificacao = dm_.ClntDtStNotificacao;

    if (weekMissing(*DBdtSemanaEpidemiologicaNotificacao, *DBEdtDataNotificacao)) {
        return refuse(QStringLiteral("Favor preencher novamente a data de notificação!"));
    }
    if (weekMissing(*DBdtSemanaEpidemiologicaPrimeirosSintomas, *DBEdtDataSintomas)) {
        return refuse(QStringLiteral("Favor preencher novamente a data de primeiros sintomas!"));
    }
    if (DBEdtNumeroIdade->text().size() < 3 && !empty(DBEdtDescricaoIdade)) {
        if (empty(DBEdtDataNascimento)) {
            refuse(QStringLiteral("Favor preencher o campo idade corretamente"));
            DBEdtNumeroIdade->setEnabled(true);
            DBEdtDescricaoIdade->setEnabled(true);
            return false;
        }
        deriveAgeForSaving();
    }
    if (empty(DBEdtUFNotificacao)) {
        return refuse(QStringLiteral("Favor preencher o campo uf de notificação"));
    }
    if (empty(DBEdtNumeroNotificacao)) {
        return refuse(QStringLiteral("O Número da Notificação é de preenchimento obrigatório!"),
                      DBEdtNumeroNotificacao);
    }
    if (empty(DBEdtDataNotificacao)) {
        return refuse(QStringLiteral("A Data da Notificação é de preenchimento obrigatório!"),
                      DBEdtDataNotificacao);
    }
    if (empty(DBEdtCodMunicipioNotificacao)) {
        return refuse(QStringLiteral("O Município de Notificação é de preenchimento obrigatório!"),
                      DBEdtCodMunicipioNotificacao);
    }
    if (empty(EdtCodCnes)) {
        endSave(QStringLiteral("O Unidade de Saúde de Notificação é de preenchimento obrigatório!"),
                *EdtNomeUnidadeNotificacao);
    }
    if (empty(DBEdtCodUnidadeNotificacao) &&
        notificacao.text(QStringLiteral("st_importado")) != QLatin1String("1")) {
        return refuse(QStringLiteral("A Unidade de Saúde é de preenchimento obrigatório!"));
    }
    if (empty(DBEdtDataSintomas)) {
        QString warning = QStringLiteral("A Data Diagnóstico é de preenchimento obrigatório!");
        if (launch_.CodigoAgravo == QLatin1String("Y09")) {
            warning =
                QStringLiteral("A Data da Ocorrência da Violência é de preenchimento obrigatório!");
        } else if (TipoAgravo == QLatin1String("AGUDA")) {
            warning =
                QStringLiteral("A Data dos Primeiros Sintomas é de preenchimento obrigatório!");
        }
        return refuse(warning, DBEdtDataSintomas);
    }
    if (empty(EdtNomePaciente)) {
        return refuse(QStringLiteral("O Nome do Paciente é de preenchimento obrigatório!"),
                      EdtNomePaciente);
    }
    // Without a birth date the age is a number and its unit: either alone is no age.
    if ((empty(DBEdtNumeroIdade) && empty(DBEdtDescricaoIdade)) ||
        (empty(DBEdtDataNascimento) && (empty(DBEdtNumeroIdade) || empty(DBEdtDescricaoIdade)))) {
        return refuse(
            QStringLiteral("A Data de Nascimento ou a Idade são de preenchimento obrigatório!"),
            DBEdtDataNascimento);
    }
    if (empty(DBEdtSexo)) {
        return refuse(QStringLiteral("O Sexo é de preenchimento obrigatório!"), DBEdtSexo);
    }
    if (DBEdtSexo->text() == QLatin1String("F") && empty(DBEdtGestante)) {
        return refuse(QStringLiteral("Gestante é de preenchimento obrigatório!"), DBEdtGestante);
    }
    if (empty(DBEdtRacaCor)) {
        return refuse(QStringLiteral("O campo Raça/Cor é de preenchimento obrigatório!"),
                      DBEdtRacaCor);
    }
    const bool brasil = DBEdtCodPais->text() == QLatin1String("1");
    if (brasil && empty(EdtUFResidencia)) {
        endSave(QStringLiteral("A UF de Residência é de preenchimento obrigatório!"),
                *EdtUFResidencia);
    }
    if (brasil && empty(DBEdtCodMunicipioResidencia)) {
        endSave(QStringLiteral("O Município de Residência é de preenchimento obrigatório!"),
                *EdtNomeMunicipioResidencia);
    }
    if (empty(EdtNomePais)) {
        return refuse(QStringLiteral("O País é de preenchimento obrigatório!"), EdtNomePais);
    }
    if (!common::ComparaDatas(DBEdtDataSintomas->text(), DBEdtDataNotificacao->text(),
                              common::DateRelation::EarlierOrEqual)) {
        return refuse(QStringLiteral("A data dos primeiros sintomas deve ser menor ou igual a "
                                     "data da notificação!"),
                      DBEdtDataSintomas);
    }
    // The age is measured from the birth date: one after the reference date cannot be saved.
    const QString nascimento = birthDateFault();
    if (!nascimento.isEmpty()) {
        boxes_.MsgInformacao(nascimento);
        refocusOnNotificationPage(*DBEdtDataNascimento);
        return false;
    }
    if (TipoAgravo == QLatin1String("AGUDA")) {
        const bool classificada =
            !notificacao.text(QStringLiteral("tp_classificacao_final")).isEmpty();
        const bool encerrada = !notificacao.text(QStringLiteral("dt_encerramento")).isEmpty();
        if (CidAgravo != QLatin1String("A90") && classificada && !encerrada) {
            refuse(QStringLiteral("O campo data de encerramento é de preenchimento obrigatório."));
            PageControl1->setActivePage(*TabSheet2);
            return false;
        }
        if (!classificada && encerrada && CidAgravo != QLatin1String("Y09")) {
            refuse(QStringLiteral("O campo classificação final é de preenchimento obrigatório."));
            PageControl1->setActivePage(*TabSheet2);
            return false;
        }
    }
    return true;
}

} // namespace notification
