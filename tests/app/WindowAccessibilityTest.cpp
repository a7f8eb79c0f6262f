#include "TestDatabase.h"
#include "WindowTestSupport.h"
#include "app/Program.h"
#include "app/ProgramWindow.h"
#include "common/Clock.h"
#include "common/RecordingMessageBoxes.h"
#include "gui/FormView.h"
#include "ui/Edit.h"
#include "ui/PageControl.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

enum class Page { Window, Notification, Investigation };

struct Spoken {
    Page page;
    const char* control;
    const char* name;
    const char* description; // read after the name: a code field's codes, a button's hint
};

// What a screen reader reads for every field, check box, button and grid of the window.
const Spoken spokenNames[] = {
    {Page::Window, "BtBtnSalvar", "Salvar", nullptr},
    {Page::Window, "BtBtnExcluir", "Excluir", nullptr},
    {Page::Window, "BtBtnCancelar", "Cancelar", nullptr},
    {Page::Window, "BtBtnImprimir", "Imprimir", nullptr},
    {Page::Window, "BtBtnSair", "Sair", "Fecha a tela de notificação/investigação"},
    {Page::Window, "DBChckBxDuplicidade", "Não listar como duplicidade", nullptr},
    {Page::Window, "DBChckBxFluxoRetorno", "Habilita para fluxo de retorno", nullptr},
    {Page::Window, "FramSelecionaPrincipal.DBGrdSeleciona", "Seleção", nullptr},
    {Page::Window, "FramSelInvestiga.DBGrdSeleciona", "Seleção da investigação", nullptr},
    {Page::Notification, "DBEdtNumeroNotificacao", "Nº da Notificação", nullptr},
    {Page::Notification, "DBdtSemanaEpidemiologicaNotificacao",
     "Semana Epidemiológica da Notificação", "ano e semana, calculados pela data da notificação"},
    {Page::Notification, "DBdtSemanaEpidemiologicaPrimeirosSintomas",
     "Semana Epidemiológica dos Primeiros Sintomas",
     "ano e semana, calculados pela data dos primeiros sintomas"},
    {Page::Notification, "DBEdtDataNotificacao", "Data da Notificação", nullptr},
    {Page::Notification, "EdtUFNotificacao", "UF de Notificação", "sigla da unidade federada"},
    {Page::Notification, "EdtNomeMunicipioNotificacao", "Município de Notificação", nullptr},
    {Page::Notification, "DBEdtCodMunicipioNotificacao",
     "Código (IBGE) do Município de Notificação",
     "código IBGE do município de notificação, seis dígitos"},
    {Page::Notification, "EdtNomeUnidadeNotificacao",
     "Unidade de Saúde (ou outra fonte notificadora)", nullptr},
    {Page::Notification, "EdtCodCnes", "Código da Unidade de Saúde",
     "código CNES do estabelecimento de saúde, sete dígitos"},
    {Page::Notification, "DBEdtDataSintomas", "Data de Primeiros Sintomas", nullptr},
    {Page::Notification, "EdtNomePaciente", "Nome do Paciente", nullptr},
    {Page::Notification, "DBEdtDataNascimento", "Data de Nascimento", nullptr},
    {Page::Notification, "DBEdtNumeroIdade", "Idade", "número de horas, dias, meses ou anos"},
    {Page::Notification, "DBEdtDescricaoIdade", "Unidade da Idade", "1-Hora 2-Dia 3-Mês 4-Ano"},
    {Page::Notification, "DBEdtSexo", "Sexo", "M-Masculino F-Feminino I-Ignorado"},
    {Page::Notification, "DBEdtGestante", "Gestante",
     "1-1º Trimestre 2-2º Trimestre 3-3º Trimestre 4-Idade gestacional ignorada 5-Não "
     "6-Não se aplica 9-Ignorado"},
    {Page::Notification, "DBEdtRacaCor", "Raça/Cor",
     "1-Branca 2-Preta 3-Amarela 4-Parda 5-Indígena 9-Ignorado"},
    {Page::Notification, "DBEdtEscolaridade", "Escolaridade",
     "00-Analfabeto 01-1ª a 4ª série incompleta do EF 02-4ª série completa do EF "
     "03-5ª à 8ª série incompleta do EF 04-Ensino fundamental completo "
     "05-Ensino médio incompleto 06-Ensino médio completo 07-Educação superior incompleta "
     "08-Educação superior completa 09-Ignorado 10-Não se aplica"},
    {Page::Notification, "DBEdtNumeroCartaoSUS", "Número do Cartão SUS", nullptr},
    {Page::Notification, "EdtNomeMae", "Nome da mãe", nullptr},
    {Page::Notification, "EdtUFResidencia", "UF de Residência", "sigla da unidade federada"},
    {Page::Notification, "EdtNomeMunicipioResidencia", "Município de Residência", nullptr},
    {Page::Notification, "DBEdtCodMunicipioResidencia", "Código (IBGE) do Município de Residência",
     "código IBGE do município de residência, seis dígitos"},
    {Page::Notification, "DBEdtDistrito", "Distrito", nullptr},
    {Page::Notification, "DBEdtNomeBairro", "Bairro", nullptr},
    {Page::Notification, "DBEdtNomeLogradouro", "Logradouro (rua, avenida,...)", nullptr},
    {Page::Notification, "DBEdtCodLogradouro", "Código do Logradouro",
     "código do logradouro no cadastro"},
    {Page::Notification, "EdtNumeroResidencia", "Número", nullptr},
    {Page::Notification, "EdtComplemento", "Complemento (apto., casa, ...)", nullptr},
    {Page::Notification, "EdtGeocampo1", "Geo campo 1", nullptr},
    {Page::Notification, "EdtGeocampo2", "Geo campo 2", nullptr},
    {Page::Notification, "EdtReferencia", "Ponto de Referência", nullptr},
    {Page::Notification, "MskEdtCEP", "CEP", nullptr},
    {Page::Notification, "EdtDDD", "DDD", nullptr},
    {Page::Notification, "EdtTelefone", "Telefone", nullptr},
    {Page::Notification, "DBEdtZona", "Zona", "1-Urbana 2-Rural 3-Periurbana 9-Ignorado"},
    {Page::Notification, "EdtNomePais", "País (se residente fora do Brasil)", nullptr},
    {Page::Investigation, "DBdtDataInvestigacao", "Data da Investigação", nullptr},
    {Page::Investigation, "DBdtClassificacaoFinal", "Classificação Final",
     "1-Confirmado 2-Descartado"},
    {Page::Investigation, "DBdtCriterioConfirmacao", "Critério de Confirmação/Descarte",
     "1-Laboratório 2-Clínico-epidemiológico"},
    {Page::Investigation, "DBdtCasoAutoctone", "O caso é autóctone do município de residência?",
     "1-Sim 2-Não 3-Indeterminado"},
    {Page::Investigation, "EdtNomeUFInfeccao", "UF de Infecção", "sigla da unidade federada"},
    {Page::Investigation, "EdtNomePaisInfeccao", "País de Infecção", nullptr},
    {Page::Investigation, "EdtNomeMunicipioInfeccao", "Município de Infecção", nullptr},
    {Page::Investigation, "DBdtCodMunicipioInfeccao", "Código (IBGE) do Município de Infecção",
     "código IBGE do município de infecção, seis dígitos"},
    {Page::Investigation, "DBdtNomeDistritoInfeccao", "Distrito de Infecção", nullptr},
    {Page::Investigation, "DBdtNomeBairroInfeccao", "Bairro de Infecção", nullptr},
    {Page::Investigation, "DBdtDoencaTrabalho", "Doença Relacionada ao Trabalho",
     "1-Sim 2-Não 9-Ignorado"},
    {Page::Investigation, "DBdtEvolucaoCaso", "Evolução do Caso",
     "1-Cura 2-Óbito pelo agravo 3-Óbito por outras causas 9-Ignorado"},
    {Page::Investigation, "DBdtDataObito", "Data do Óbito", nullptr},
    {Page::Investigation, "DBdtDataEncerramento", "Data do Encerramento", nullptr},
    {Page::Investigation, "DBMemo1", "Observações", nullptr},
};

// The controls that a screen reader reaches: fields, check boxes, buttons and grids.
bool isReachable(const ui::Control& control) {
    switch (control.kind()) {
    case ui::Kind::CheckBox:
    case ui::Kind::SpeedButton:
    case ui::Kind::Grid:
        return true;
    default:
        return ui::isTextEdit(control.kind());
    }
}

Page pageOf(const ui::Form& form, const ui::Control& control) {
    if (form.control("TabSheet1").contains(control)) {
        return Page::Notification;
    }
    return form.control("TabSheet2").contains(control) ? Page::Investigation : Page::Window;
}

class WindowAccessibility : public windowtest::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        windowtest::storeConcludedCase(db);
    }
};

TEST_F(WindowAccessibility, AScreenReaderReadsEveryFieldByItsCaptionOnTheForm) {
    ui::Form* opened = openWindow(windowtest::storedCaseLaunch);
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;

    QSet<QString> listed;
    for (const Spoken& spoken : spokenNames) {
        const QString name = QString::fromLatin1(spoken.control);
        listed << name;
        QWidget* widget = view->widgetFor(form.control(name));
        ASSERT_NE(widget, nullptr) << spoken.control;
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(reader, nullptr) << spoken.control;
        EXPECT_EQ(reader->text(QAccessible::Name), QString::fromUtf8(spoken.name))
            << spoken.control;
        EXPECT_EQ(reader->text(QAccessible::Description),
                  spoken.description != nullptr ? QString::fromUtf8(spoken.description) : QString())
            << spoken.control;
    }

    // No field a user sees is left out of the table, and none shares its name within its page.
    QHash<Page, QSet<QString>> namesByPage;
    for (ui::Control* control : form.controls()) {
        if (!isReachable(*control) || !control->isVisible()) {
            continue;
        }
        const Page page = pageOf(form, *control);
        if (page != Page::Window && !control->parentControl()->isVisible()) {
            continue;
        }
        EXPECT_TRUE(listed.contains(control->path())) << control->path().toStdString();
        const QString spoken = QAccessible::queryAccessibleInterface(view->widgetFor(*control))
                                   ->text(QAccessible::Name);
        EXPECT_FALSE(spoken.isEmpty()) << control->path().toStdString();
        EXPECT_FALSE(namesByPage[page].contains(spoken))
            << control->path().toStdString() << " shares the name " << spoken.toStdString();
        namesByPage[page] << spoken;
    }
    EXPECT_GT(namesByPage[Page::Notification].size(), 30);
    EXPECT_GT(namesByPage[Page::Investigation].size(), 10);
}

TEST_F(WindowAccessibility, ASelectionGridNamesItsColumns) {
    ui::Form* opened = openWindow(QStringLiteral("X*APPEND+120-80#A90&&&@1"));
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;
    form.typeText("123");
    form.setFocus(form.control("EdtNomeUnidadeNotificacao"));
    form.typeText("HOSPITAL REGIONAL%");
    form.pressKey(QChar(13));
    QApplication::processEvents();
    ASSERT_TRUE(form.control("FramSelecionaPrincipal").isVisible());

    QWidget* grid = view->widgetFor(form.control("FramSelecionaPrincipal.DBGrdSeleciona"));
    ASSERT_NE(grid, nullptr);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(reader, nullptr);
    QAccessibleTableInterface* table = reader->tableInterface();
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->columnCount(), 2);
    EXPECT_EQ(table->columnDescription(0), "CNES");
    EXPECT_EQ(table->columnDescription(1), "UNIDADE");
}

TEST_F(WindowAccessibility, AnEditShowsItsSelectionOnlyWhileItHasTheFocus) {
    ui::Form* opened = openWindow(QStringLiteral("X*APPEND+120-80#A90&&&@1"));
    ASSERT_NE(opened, nullptr);
    ui::Form& form = *opened;
    // A new notification of the installation: its federal unit and municipality come filled.
    form.typeText("4567");
    form.setFocus(form.control("DBEdtDataNotificacao"));
    form.typeText("05032009");
    for (const char* name : {"EdtUFNotificacao", "EdtNomeMunicipioNotificacao"}) {
        auto& edit = dynamic_cast<ui::Edit&>(form.control(name));
        ASSERT_TRUE(form.setFocus(edit)) << name;
        QApplication::processEvents();
        edit.selectAll();
        QApplication::processEvents();
        auto* line = qobject_cast<QLineEdit*>(view->widgetFor(edit));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->hasSelectedText()) << name << " while focused";
        form.pressKey(QChar(9));
        QApplication::processEvents();
        ASSERT_NE(form.focused(), &edit) << name;
        EXPECT_FALSE(line->hasSelectedText()) << name << " after Tab out";
        // A rule that selects the text of a field the focus has left.
        edit.moveCaretToEnd();
        edit.selectAll();
        QApplication::processEvents();
        EXPECT_FALSE(line->hasSelectedText()) << name << " selected by a rule after Tab out";
    }
}

} // namespace
