#include "CaseNames.h"
#include "common/KeystrokeFilters.h"
#include "common/RecordingMessageBoxes.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Services.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using ui::EditKey;
using ui::Kind;

// The fields of a form as the notification page makes them: a name in upper case, a number of
// digits only, the CEP's mask, a date masked as it is typed, and the remarks' memo.
struct EditingForm {
    EditingForm() {
        nome.setCharCase(ui::CharCase::Upper);
        nome.setMaxLength(10);
        nome.onKeyPress = [this](QChar& key) { key = common::SoLetrasEspaco(key, boxes); };
        numero.setMaxLength(7);
        numero.onKeyPress = [this](QChar& key) { key = common::SoNumeros(key, boxes); };
        cep.setMask(QStringLiteral("99.999-999;0; "));
        data.setMaxLength(10);
        data.onKeyUp = [this](QChar) { ui::MascaraData(data); };
        memo.setMaxLength(40);
    }

    ui::Edit& field(const QString& name) { return form.find<ui::Edit>(name); }

    // One step of a case: "type TEXT", "paste TEXT", "cut", or an edit key with Shift+ or Ctrl+
    // before it; "Backspace" is the typed key.
    void step(const QString& step) {
        static const QHash<QString, EditKey> keys{{"Left", EditKey::Left},
                                                  {"Right", EditKey::Right},
                                                  {"Ctrl+Left", EditKey::WordLeft},
                                                  {"Ctrl+Right", EditKey::WordRight},
                                                  {"Home", EditKey::Home},
                                                  {"End", EditKey::End},
                                                  {"Up", EditKey::Up},
                                                  {"Down", EditKey::Down},
                                                  {"Ctrl+Home", EditKey::TextStart},
                                                  {"Ctrl+End", EditKey::TextEnd},
                                                  {"Delete", EditKey::Delete},
                                                  {"Ctrl+A", EditKey::SelectAll},
                                                  {"Ctrl+Z", EditKey::Undo}};
        if (step.startsWith("type ")) {
            form.typeText(step.mid(5));
        } else if (step.startsWith("paste ")) {
            form.paste(step.mid(6).replace("\\n", "\n"));
        } else if (step == "cut") {
            clipboard = form.cut();
        } else if (step == "Backspace") {
            form.pressKey(ui::keys::Backspace);
        } else if (step.startsWith("Shift+")) {
            form.pressEditKey(keys.value(step.mid(6)), true);
        } else {
            ASSERT_TRUE(keys.contains(step)) << step.toStdString();
            form.pressEditKey(keys.value(step));
        }
    }

    ui::Form form;
    common::RecordingMessageBoxes boxes;
    ui::Edit& nome = form.add<ui::Edit>(Kind::Edit, "EdtNome");
    ui::Edit& numero = form.add<ui::Edit>(Kind::DBEdit, "DBEdtNumero");
    ui::Edit& cep = form.add<ui::Edit>(Kind::MaskedEdit, "MskEdtCEP");
    ui::Edit& data = form.add<ui::Edit>(Kind::DBEdit, "DBEdtData");
    ui::Edit& memo = form.add<ui::Edit>(Kind::Memo, "DBMemo1");
    QString clipboard;
};

struct EditingCase {
    const char* what;
    const char* field;
    const char* before; // the text when the focus comes in (a memo's breaks as "\n")
    const char* steps;  // separated by " | "
    const char* text;   // the text afterwards
    int caret;
    int anchor; // -1: no selection
    const char* warning = nullptr;
};

void PrintTo(const EditingCase& c, std::ostream* os) {
    *os << c.what;
}

class UiEditing : public ::testing::TestWithParam<EditingCase> {};

TEST_P(UiEditing, TheKeysEditAtTheCaret) {
    const EditingCase& c = GetParam();
    EditingForm sample;
    ui::Edit& field = sample.field(c.field);
    field.setText(QString::fromUtf8(c.before).replace("\n", "\r\n"));
    ASSERT_TRUE(sample.form.setFocus(field));
    for (const QString& step : QString::fromUtf8(c.steps).split(" | ")) {
        sample.step(step);
    }
    EXPECT_EQ(field.text(), QString::fromUtf8(c.text).replace("\n", "\r\n"));
    EXPECT_EQ(field.caret(), c.caret);
    EXPECT_EQ(field.anchor(), c.anchor < 0 ? c.caret : c.anchor);
    if (c.warning != nullptr) {
        ASSERT_EQ(sample.boxes.shown().size(), 1);
        EXPECT_EQ(sample.boxes.shown()[0].text, QString::fromUtf8(c.warning));
    } else {
        EXPECT_TRUE(sample.boxes.shown().isEmpty());
    }
}

const EditingCase editingCases[] = {
    {"mend a name in the middle", "EdtNome", "", "type abc | Left | Left | type x | Home | type y",
     "YAXBC", 1, -1},
    {"select all and replace", "EdtNome", "", "type abc | Left | Ctrl+A | type z", "Z", 1, -1},
    {"a number typed before its digits", "DBEdtNumero", "",
     "type 12 | Left | type 9 | Home | type 8", "8192", 1, -1},
    {"Delete takes the character after the caret", "EdtNome", "SILVA", "Home | Delete | Delete",
     "LVA", 0, -1},
    {"Backspace takes the character before the caret", "EdtNome", "SILVA",
     "Home | Right | Right | Backspace", "SLVA", 1, -1},
    {"Backspace at the start does nothing", "EdtNome", "SILVA", "Home | Backspace", "SILVA", 0, -1},
    {"Shift and the arrows select", "EdtNome", "SILVA", "End | Shift+Left | Shift+Left", "SILVA", 3,
     5},
    {"typing replaces the selection", "EdtNome", "SILVA", "Home | Shift+End | type r", "R", 1, -1},
    {"Left closes a selection at its start", "EdtNome", "SILVA", "Left", "SILVA", 0, -1},
    {"Right closes a selection at its end", "EdtNome", "SILVA", "Right", "SILVA", 5, -1},
    {"words", "EdtNome", "ANA MARIA", "Ctrl+Home | Ctrl+Right | Shift+Ctrl+Right", "ANA MARIA", 9,
     4},
    {"a word back", "EdtNome", "ANA MARIA", "End | Ctrl+Left | Ctrl+Left", "ANA MARIA", 0, -1},
    {"the maximum length holds in the middle", "EdtNome", "ABCDEFGHIJ", "Home | type x",
     "ABCDEFGHIJ", 0, -1},
    {"undo takes back a run of typing", "EdtNome", "ANA", "End | type bel | Ctrl+Z", "ANA", 3, -1},
    {"undo again restores it", "EdtNome", "ANA", "End | type bel | Ctrl+Z | Ctrl+Z", "ANABEL", 6,
     -1},
    {"undo takes back a run of deletions", "EdtNome", "ANA", "Home | Delete | Delete | Ctrl+Z",
     "ANA", 0, -1},
    {"undo takes back a run of Backspace", "EdtNome", "ANA", "End | Backspace | Backspace | Ctrl+Z",
     "ANA", 3, -1},
    {"undo takes back the last run only", "EdtNome", "ANA", "End | type s | Backspace | Ctrl+Z",
     "ANAS", 4, -1},
    {"undo of a paste", "EdtNome", "ANA", "End | paste bela | Ctrl+Z", "ANA", 3, -1},
    {"cut", "EdtNome", "ANA MARIA", "Home | Shift+Ctrl+Right | cut", "MARIA", 0, -1},
    {"an accented letter is its plain letter", "EdtNome", "", "type joé", "JOE", 3, -1},
    {"a refused key says so and keeps the rest", "EdtNome", "", "type jo1sé", "JOSE", 4, -1,
     "O campo só recebe letras!"},
    {"paste into a letters-only field", "EdtNome", "", "paste Conceição", "CONCEIÇAO", 9, -1},
    {"paste stops at a refused character", "EdtNome", "", "paste Ana2Maria", "ANA", 3, -1,
     "O campo só recebe letras!"},
    {"paste at the caret", "EdtNome", "ANA", "Home | paste Jo ", "JO ANA", 3, -1},
    {"paste over the maximum length", "EdtNome", "", "paste maria da silva", "MARIA DA S", 10, -1},
    {"paste takes the first line", "EdtNome", "", "paste Ana\\nMaria", "ANA", 3, -1},
    {"paste into a digits-only field", "DBEdtNumero", "", "paste 1234", "1234", 4, -1},
    {"paste of letters into digits", "DBEdtNumero", "", "paste 12a34", "12", 2, -1,
     "O campo só recebe valores numéricos!"},
    {"paste over a digits field's maximum length", "DBEdtNumero", "", "paste 123456789", "1234567",
     7, -1},
    {"paste into the mask skips its literals", "MskEdtCEP", "", "paste 70.040-010", "70040010", 8,
     -1},
    {"paste into the mask keeps to its places", "MskEdtCEP", "", "paste 7004001099", "70040010", 8,
     -1},
    {"the mask takes a digit at the caret", "MskEdtCEP", "7004001", "Home | Right | type 9",
     "79004001", 2, -1},
    {"a date mended in the middle", "DBEdtData", "05/03/2009",
     "Home | Right | Right | Right | Right | Right | Shift+Left | type 4", "05/04/2009", 5, -1},
    {"a digit taken out of a date moves the others up as the mask is typed", "DBEdtData",
     "05/03/2009", "Home | Right | Backspace", "50/32/009", 0, -1},
    {"a pasted date is masked as typed", "DBEdtData", "", "paste 05032009", "05/03/2009", 10, -1},
    {"a memo's Home and End keep to the line", "DBMemo1", "uma\ndois", "Home | type x | End",
     "uma\nxdois", 10, -1},
    {"a memo's Up keeps the column", "DBMemo1", "uma\ndois", "Left | Up | type y", "umay\ndois", 4,
     -1},
    {"a memo's Down at the last line goes to its end", "DBMemo1", "uma\ndois",
     "Ctrl+Home | Down | Down", "uma\ndois", 9, -1},
    {"a memo's line break is one step", "DBMemo1", "uma\ndois",
     "Ctrl+Home | End | Right | Backspace", "umadois", 3, -1},
    {"a memo takes pasted lines", "DBMemo1", "", "paste a\\nb", "a\nb", 4, -1},
};

INSTANTIATE_TEST_SUITE_P(Keys, UiEditing, ::testing::ValuesIn(editingCases), testnames::ByWhat{});

TEST(UiEditingRules, EditKeysReachNoHandlerAndAChangeRunsOnChange) {
    EditingForm sample;
    QStringList seen;
    sample.form.onKeyPress = [&](QChar& key) { seen << "preview " + QString(key); };
    sample.memo.onChange = [&] { seen << "change " + sample.memo.text(); };
    sample.memo.onKeyUp = [&](QChar) { seen << "keyUp"; };
    sample.memo.setText("ab");
    seen.clear();
    ASSERT_TRUE(sample.form.setFocus(sample.memo));
    sample.form.pressEditKey(EditKey::Home);
    sample.form.pressEditKey(EditKey::Delete);
    EXPECT_EQ(seen, QStringList{"change b"});
}

TEST(UiEditingRules, AReadOnlyFieldMovesItsCaretButKeepsItsText) {
    EditingForm sample;
    sample.nome.setText("FIXO");
    sample.nome.setReadOnly(true);
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    sample.form.pressEditKey(EditKey::Home);
    sample.form.pressEditKey(EditKey::Delete);
    sample.form.paste("x");
    sample.form.pressEditKey(EditKey::SelectAll);
    EXPECT_EQ(sample.form.cut(), QString());
    sample.form.pressEditKey(EditKey::Undo);
    EXPECT_EQ(sample.nome.text(), "FIXO");
    EXPECT_TRUE(sample.nome.isAllSelected());
}

TEST(UiEditingRules, APasteEndsWhereARuleTakesTheFocusAway) {
    EditingForm sample;
    sample.numero.onChange = [&] {
        if (sample.numero.text().size() == 2) {
            sample.form.setFocus(sample.nome);
        }
    };
    ASSERT_TRUE(sample.form.setFocus(sample.numero));
    sample.form.paste("1234");
    EXPECT_EQ(sample.numero.text(), "12");
    EXPECT_EQ(sample.nome.text(), "");
}

TEST(UiEditingRules, TheFieldForgetsItsUndoWhenTheFocusComesBack) {
    EditingForm sample;
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    sample.form.typeText("ana");
    ASSERT_TRUE(sample.form.setFocus(sample.numero));
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    sample.form.pressEditKey(EditKey::Undo);
    EXPECT_EQ(sample.nome.text(), "ANA");
}

TEST(UiEditingRules, MaskedPositionsMapToTheShownText) {
    EditingForm sample;
    sample.cep.setText("70040");
    EXPECT_EQ(sample.cep.displayText(), "70.040-   ");
    EXPECT_EQ(sample.cep.displayPosition(0), 0);
    EXPECT_EQ(sample.cep.displayPosition(2), 3);
    EXPECT_EQ(sample.cep.displayPosition(5), 7);
    EXPECT_EQ(sample.cep.textPosition(3), 2);
    EXPECT_EQ(sample.cep.textPosition(9), 5) << "past the typed digits: their end";
    sample.cep.setText("70040010");
    EXPECT_EQ(sample.cep.displayPosition(8), 10);
    sample.memo.setText("a\r\nb");
    EXPECT_EQ(sample.memo.displayPosition(3), 2);
    EXPECT_EQ(sample.memo.textPosition(2), 3);
}

TEST(UiAccelerators, AltAndTheLetterClickTheButtonThatMarksIt) {
    ui::Form form;
    auto& salvar = form.add<ui::Control>(Kind::SpeedButton, "BtBtnSalvar");
    salvar.setText("&Salvar");
    auto& sair = form.add<ui::Control>(Kind::SpeedButton, "BtBtnSair");
    sair.setText("Sai&r");
    auto& nome = form.add<ui::Edit>(Kind::Edit, "EdtNome");
    QStringList clicks;
    salvar.onClick = [&] { clicks << "salvar"; };
    sair.onClick = [&] { clicks << "sair"; };
    ASSERT_TRUE(form.setFocus(nome));

    EXPECT_TRUE(form.pressAccelerator(u's'));
    EXPECT_TRUE(form.pressAccelerator(u'R'));
    EXPECT_EQ(clicks, (QStringList{"salvar", "sair"}));
    EXPECT_EQ(form.focused(), &nome) << "a button takes no focus";

    salvar.setEnabled(false);
    EXPECT_TRUE(form.pressAccelerator(u'S'));
    EXPECT_FALSE(form.pressAccelerator(u'X'));
    EXPECT_EQ(clicks, (QStringList{"salvar", "sair"})) << "a disabled button does nothing";

    EXPECT_EQ(ui::acceleratorOf("Sai&r"), QChar(u'R'));
    EXPECT_EQ(ui::acceleratorOf("A && B"), QChar());
    EXPECT_EQ(ui::acceleratorOf("A && &B"), QChar(u'B'));
}

} // namespace
