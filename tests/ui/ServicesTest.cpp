#include "ui/Services.h"

#include "UiTestSupport.h"
#include "common/RecordingMessageBoxes.h"
#include "ui/Edit.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Box = common::MessageBoxes::Kind;
using ui::Kind;

class UiServices : public ::testing::Test {
protected:
    // The shown boxes as "Kind: text".
    QStringList shown() const {
        QStringList texts;
        for (const auto& box : boxes.shown()) {
            texts.append(common::MessageBoxes::title(box.kind) + ": " + box.text);
        }
        return texts;
    }

    ui::Form form;
    ui::Edit& field = form.add<ui::Edit>(Kind::DBEdit, "DBEdtSexo");
    ui::Edit& other = form.add<ui::Edit>(Kind::Edit, "EdtOutro");
    common::RecordingMessageBoxes boxes;
};

TEST_F(UiServices, CampoObrigatorioAcceptsAFilledField) {
    field.setText(" M ");
    form.setFocus(other);
    EXPECT_TRUE(ui::CampoObrigatorio(field, "Sexo", boxes));
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(form.focused(), &other);
}

TEST_F(UiServices, CampoObrigatorioWarnsAndFocusesAnEmptyField) {
    struct Case {
        QString text;
        QString caption;
        QString message;
    };
    const std::vector<Case> cases = {
        {"", "Sexo", "Atenção: Campo de preenchimento obrigatório: Sexo"},
        {"   ", "Sexo", "Atenção: Campo de preenchimento obrigatório: Sexo"},
        {"", "", "Atenção: Campo de preenchimento obrigatório!"},
    };
    for (const Case& testCase : cases) {
        boxes.clearShown();
        field.setText(testCase.text);
        form.setFocus(other);
        EXPECT_FALSE(ui::CampoObrigatorio(field, testCase.caption, boxes));
        EXPECT_EQ(shown(), QStringList({testCase.message}));
        EXPECT_EQ(form.focused(), &field);
        EXPECT_EQ(field.text(), testCase.text) << "the text stays";
    }
}

TEST_F(UiServices, CampoObrigatorioIgnoresAFieldThatCannotTakeTheFocus) {
    field.setVisible(false);
    form.setFocus(other);
    EXPECT_FALSE(ui::CampoObrigatorio(field, QString(), boxes));
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(form.focused(), &other);
}

TEST_F(UiServices, OpcaoValida) {
    struct Case {
        QString text;
        QString set;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"9", "*1*2*9*", true},   {"3", "*1*2*9*", false}, {"m", "*M*F*I*", false},
        {"1*2", "*1*2*9*", true}, {"", "*1*2*9*", true},   {"F", "*M*F*I*", true},
    };
    for (const Case& testCase : cases) {
        boxes.clearShown();
        field.setText(testCase.text);
        form.setFocus(other);
        EXPECT_EQ(ui::OpcaoValida(field, testCase.set, boxes), testCase.valid)
            << testCase.text.toStdString();
        if (testCase.valid) {
            EXPECT_TRUE(boxes.shown().isEmpty());
            EXPECT_EQ(field.text(), testCase.text);
            EXPECT_EQ(form.focused(), &other);
        } else {
            EXPECT_EQ(shown(), QStringList({"Erro: Opção inválida!"}));
            EXPECT_EQ(field.text(), "");
            EXPECT_EQ(form.focused(), &field);
        }
    }
}

TEST_F(UiServices, ValidaDataRewritesAnAcceptedDate) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"1/2/2009", "01/02/2009"}, {" 01/01/1900 ", "01/01/1900"}, {"  ", "  "}, {"", ""}};
    for (const auto& [typed, expected] : cases) {
        field.setText(typed);
        EXPECT_TRUE(ui::ValidaData(field, boxes)) << typed.toStdString();
        EXPECT_EQ(field.text(), expected);
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(UiServices, ValidaDataEmptiesWarnsAndFocusesABadDate) {
    for (const QString& typed : {QString("31/12/1899"), QString("30/02/2009"), QString("0103")}) {
        boxes.clearShown();
        field.setText(typed);
        form.setFocus(other);
        EXPECT_FALSE(ui::ValidaData(field, boxes)) << typed.toStdString();
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(shown(), QStringList({"Atenção: Data inválida!"}));
        EXPECT_EQ(form.focused(), &field);
    }
}

TEST_F(UiServices, ValidaDataInTheExitHandlerKeepsTheUserInTheField) {
    field.onExit = [&] { ui::ValidaData(field, boxes); };
    form.setFocus(field);
    form.typeText("31/12/1899");
    EXPECT_FALSE(form.setFocus(other));
    EXPECT_EQ(form.focused(), &field);
    EXPECT_EQ(field.text(), "");
    EXPECT_EQ(boxes.shown().size(), 1);
}

TEST_F(UiServices, MascaraDataFormatsWhileTyping) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"0103", "01/03"}, {"01032009", "01/03/2009"}, {"010320091", "01/03/2009"}, {"01", "01"}};
    field.onKeyUp = [&](QChar) { ui::MascaraData(field); };
    for (const auto& [typed, expected] : cases) {
        field.setText(QString());
        form.setFocus(other);
        form.setFocus(field);
        form.typeText(typed);
        EXPECT_EQ(field.text(), expected) << typed.toStdString();
    }
}

TEST_F(UiServices, MascaraDataPutsTheCaretAtTheEnd) {
    field.setText("0103");
    form.setFocus(field);
    ASSERT_TRUE(field.isAllSelected());
    ui::MascaraData(field);
    EXPECT_EQ(field.text(), "01/03");
    EXPECT_FALSE(field.isAllSelected());
}

TEST_F(UiServices, SetaPropriedadeSetsTheColour) {
    ui::SetaPropriedade(field, "Color", "15249533");
    EXPECT_EQ(field.color(), 15249533);
    ui::SetaPropriedade(field, "color", "-16777211");
    EXPECT_EQ(field.color(), -16777211);
    ui::SetaPropriedade(field, "Cursor", "1");
    EXPECT_EQ(field.color(), -16777211) << "an unknown property does nothing";
    EXPECT_THROW(ui::SetaPropriedade(field, "Color", "azul"), std::invalid_argument);
}

} // namespace
