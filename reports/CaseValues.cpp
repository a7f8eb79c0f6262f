#include "reports/CaseValues.h"

#include "common/LaunchContext.h"
#include "data/QueryModule.h"
#include "ui/Form.h"

namespace reports {

namespace {

const PrintedValue notificationTable[] = {
    {"RLLblNuNotificacao", "DBEdtNumeroNotificacao"},
    {"RLLblSemanaEpidemiologicaNotificacao", "DBdtSemanaEpidemiologicaNotificacao"},
    {"RLLblSemanaEpidemiologicaPrimeirosSintomas", "DBdtSemanaEpidemiologicaPrimeirosSintomas"},
    {"RLLblNomeAgravo", "lblNomeAgravo"},
    {"RLLblCodAgravo", "lblCodAgravo"},
    {"RLLblDtNotificacao", "DBEdtDataNotificacao"},
    {"RLLblUFNotificacao", "EdtUFNotificacao"},
    {"RLLblMunicipioNotificacao", "EdtNomeMunicipioNotificacao"},
    {"RLLblCodMunicipioNotificacao", "DBEdtCodMunicipioNotificacao"},
    {"RLLblUnidadeNotificacao", "EdtNomeUnidadeNotificacao"},
    {"RLLblCodUnidadeNotificacao", "EdtCodCnes"},
    {"RLLblDtSintomas", "DBEdtDataSintomas"},
    {"RLLblNomePaciente", "EdtNomePaciente"},
    {"RLLblDtNascimento", "DBEdtDataNascimento"},
    {"RLLblNuIdade", "DBEdtNumeroIdade"},
    {"RLLblTpIdade", "DBEdtDescricaoIdade"},
    {"RLLblSexo", "DBEdtSexo"},
    {"RLLblGestante", "DBEdtGestante"},
    {"RLLblRacaCor", "DBEdtRacaCor"},
    {"RLLblEscolaridade", "DBEdtEscolaridade"},
    {"RLLblCartaoSUS", "DBEdtNumeroCartaoSUS"},
    {"RLLblNomeMae", "EdtNomeMae"},
    {"RLLblUFResidencia", "EdtUFResidencia"},
    {"RLLblMunicipioResidencia", "EdtNomeMunicipioResidencia"},
    {"RLLblCodMunicipioResidencia", "DBEdtCodMunicipioResidencia"},
    {"RLLblDistritoResidencia", "DBEdtDistrito"},
    {"RLLblBairro", "DBEdtNomeBairro"},
    {"RLLblLogradouro", "DBEdtNomeLogradouro"},
    {"RLLblCodLogradouro", "DBEdtCodLogradouro"},
    {"RLLblNumero", "EdtNumeroResidencia"},
    {"RLLblGeocampo1", "DBEdtGeocampo1"},
    {"RLLblGeocampo2", "DBEdtGeocampo2"},
    {"RLLblComplemento", "EdtComplemento"},
    {"RLLblReferencia", "EdtReferencia"},
    {"RLLblCEP", "MskEdtCEP"},
    {"RLLblDDD", "EdtDDD"},
    {"RLLblTelefone", "EdtTelefone"},
    {"RLLblZona", "DBEdtZona"},
    {"RLLblPais", "EdtNomePais"},
};

} // namespace

std::span<const PrintedValue> notificationValues() {
    return notificationTable;
}

void copyNotificationValues(Report& report, const ui::Form& form) {
    for (const PrintedValue& value : notificationValues()) {
        report.text(QLatin1String(value.label)).caption =
            form.control(QLatin1String(value.control)).text();
    }
}

const QStringList& conclusionControls() {
    static const QStringList controls{
        QStringLiteral("DBdtDataInvestigacao"),
        QStringLiteral("DBdtClassificacaoFinal"),
        QStringLiteral("DBdtCriterioConfirmacao"),
        QStringLiteral("DBdtCasoAutoctone"),
        QStringLiteral("EdtNomeUFInfeccao"),
        QStringLiteral("EdtNomePaisInfeccao"),
        QStringLiteral("EdtNomeMunicipioInfeccao"),
        QStringLiteral("DBdtCodMunicipioInfeccao"),
        QStringLiteral("DBdtNomeDistritoInfeccao"),
        QStringLiteral("DBdtNomeBairroInfeccao"),
        QStringLiteral("DBdtDoencaTrabalho"),
        QStringLiteral("DBdtEvolucaoCaso"),
        QStringLiteral("DBdtDataObito"),
        QStringLiteral("DBdtDataEncerramento"),
        QStringLiteral("DBMemo1"),
    };
    return controls;
}

void copyConclusionValues(Report& report, const ui::Form& form, const QStringList& labels) {
    const QStringList& controls = conclusionControls();
    for (qsizetype i = 0; i < controls.size() && i < labels.size(); ++i) {
        report.text(labels[i]).caption = form.control(controls[i]).text();
    }
}

bool hasConclusion(const ui::Form& form, const data::RecordBuffer& notificacao) {
    if (!form.control(QStringLiteral("DBdtDataInvestigacao")).text().isEmpty()) {
        return true;
    }
    if (!notificacao.isActive() || notificacao.currentRow() < 0) {
        return false;
    }
    return !notificacao.isNull(QStringLiteral("dt_encerramento")) ||
           !notificacao.isNull(QStringLiteral("dt_investigacao"));
}

void RLReport1BeforePrint(Report& report, data::TDMConsulta& dm,
                          const common::LaunchContext& launch) {
    const QString cid = report.text(QStringLiteral("RLLblCodAgravo")).caption;
    data::RecordBuffer& selecao = dm.ClntDtStSeleciona;
    selecao.close();
    selecao.setSql({"select * from " + dm.tables()[data::Table::Agravo],
                    QStringLiteral(" where co_cid = :co_cid")});
    selecao.setParam(QStringLiteral("co_cid"), cid);
    selecao.open();

    // Later rows override earlier ones.
    QString data = QStringLiteral("Data Primeiros Sintomas");
    QString semana = QStringLiteral("Primeiros Sintomas");
    const QString tipo = selecao.isEmpty() ? QString() : selecao.text(QStringLiteral("tp_agravo"));
    if (tipo == QLatin1String("1")) {
        data = QStringLiteral("Data de Primeiros Sintomas");
        semana = QStringLiteral("Primeiros Sintomas");
    } else if (tipo == QLatin1String("2")) {
        data = QStringLiteral("Data de Diagnóstico");
        semana = QStringLiteral("Data Diagnóstico");
    }
    if (launch.CodigoAgravo == QLatin1String("P35.0")) {
        data = QStringLiteral("Data de Diagnóstico");
        semana = QStringLiteral("Data Diagnóstico");
    }
    if (cid == QLatin1String("Y96") || cid == QLatin1String("Z20.9")) {
        data = QStringLiteral("Data do Acidente");
        semana = QStringLiteral("Data Acidente");
    }
    if (cid == QLatin1String("W64")) {
        data = QStringLiteral("Data de Atendimento");
        semana = QStringLiteral("Data Atendimento");
    }
    report.text(QStringLiteral("LblDataSintomas")).caption = data;
    report.text(QStringLiteral("LblSemanaEpiNotificacaoPrimeirosSintomas")).caption = semana;
}

} // namespace reports
