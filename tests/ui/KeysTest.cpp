#include "ui/Keys.h"

#include "UiTestSupport.h"
#include "ui/Edit.h"

#include <gtest/gtest.h>

namespace {

using ui::Kind;

class UiKeys : public ::testing::Test {
protected:
    UiKeys() {
        form.onKeyPress = [this](QChar& key) { log.add("FormKeyPress " + QString(key)); };
        for (ui::Edit* edit : {&first, &second}) {
            edit->onKeyPress = [this, edit](QChar& key) {
                log.add(edit->name() + ".keyPress " + QString(key));
            };
            edit->onChange = [this, edit] { log.add(edit->name() + ".change " + edit->text()); };
            edit->onKeyUp = [this, edit](QChar key) {
                log.add(edit->name() + ".keyUp " + QString(key));
            };
        }
    }

    ui::Form form;
    ui::Edit& first = form.add<ui::Edit>(Kind::Edit, "EdtPrimeiro");
    ui::Edit& second = form.add<ui::Edit>(Kind::Edit, "EdtSegundo");
    uitest::EventLog log;
};

TEST_F(UiKeys, EachKeyGoesFormFirstThenControlThenChangeThenKeyUp) {
    form.setFocus(first);
    form.pressKey(u'a');
    EXPECT_EQ(log.events, QStringList({"FormKeyPress a", "EdtPrimeiro.keyPress a",
                                       "EdtPrimeiro.change a", "EdtPrimeiro.keyUp a"}));
}

TEST_F(UiKeys, FormPreviewCancelsAKeyBeforeTheControlSeesIt) {
    form.setFocus(first);
    form.onKeyPress = [](QChar& key) {
        if (key == u'x') {
            key = QChar(0);
        }
    };
    form.typeText("axb");
    EXPECT_EQ(first.text(), "ab");
    EXPECT_FALSE(log.events.contains("EdtPrimeiro.keyPress x"));
    EXPECT_TRUE(log.events.contains("EdtPrimeiro.keyUp x")) << "the key is still released";
}

TEST_F(UiKeys, ControlHandlerCancelsOrReplacesAKey) {
    form.setFocus(first);
    first.onKeyPress = [](QChar& key) {
        if (key == u'-') {
            key = QChar(0);
        } else if (key == u'a') {
            key = u'b';
        }
    };
    form.typeText("1-a2");
    EXPECT_EQ(first.text(), "1b2");
}

TEST_F(UiKeys, FirstKeyAfterEnteringReplacesTheTextLaterKeysAppend) {
    first.setText("ANTIGO");
    form.setFocus(first);
    form.typeText("NO");
    EXPECT_EQ(first.text(), "NO");
    EXPECT_FALSE(first.isAllSelected());
}

TEST_F(UiKeys, MaximumLengthDropsKeysBeyondIt) {
    first.setMaxLength(3);
    form.setFocus(first);
    form.typeText("ABCDE");
    EXPECT_EQ(first.text(), "ABC");
    first.selectAll();
    form.typeText("Z");
    EXPECT_EQ(first.text(), "Z") << "a key replacing the selection always fits";
    first.setText("LONGER THAN THREE");
    EXPECT_EQ(first.text(), "LONGER THAN THREE") << "the limit is for typing only";
}

TEST_F(UiKeys, UpperCaseConvertsTypedTextAndTextSetByCode) {
    first.setCharCase(ui::CharCase::Upper);
    form.setFocus(first);
    form.typeText("ação b");
    EXPECT_EQ(first.text(), "AÇÃO B");
    first.setText("rua");
    EXPECT_EQ(first.text(), "RUA");
    // Upper case may lengthen a text; what it adds beyond the maximum length is cut, while a
    // text already longer keeps its length.
    first.setMaxLength(4);
    first.setText(QString::fromUtf8("ßßß"));
    EXPECT_EQ(first.text(), "SSSS");
    first.setText(QString::fromUtf8("straße"));
    EXPECT_EQ(first.text(), "STRASS");
}

TEST_F(UiKeys, ReadOnlyEditRunsTheHandlersButKeepsItsText) {
    first.setText("FIXO");
    first.setReadOnly(true);
    form.setFocus(first);
    log.events.clear();
    form.pressKey(u'x');
    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(first.text(), "FIXO");
    EXPECT_TRUE(log.events.contains("EdtPrimeiro.keyPress x"));
    EXPECT_TRUE(log.events.filter(".change").isEmpty());
}

TEST_F(UiKeys, BackspaceDeletesTheSelectionOrTheLastCharacter) {
    first.setText("ABC");
    form.setFocus(first);
    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(first.text(), "");
    form.typeText("XYZ");
    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(first.text(), "XY");
    form.pressKey(ui::keys::Backspace);
    form.pressKey(ui::keys::Backspace);
    log.events.clear();
    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(first.text(), "");
    EXPECT_TRUE(log.events.filter(".change").isEmpty()) << "no change on an empty edit";
}

TEST_F(UiKeys, EnterAndEscOnlyReachTheHandlers) {
    first.setText("ABC");
    form.setFocus(first);
    first.moveCaretToEnd();
    log.events.clear();
    form.pressKey(ui::keys::Enter);
    form.pressKey(ui::keys::Esc);
    EXPECT_EQ(first.text(), "ABC");
    EXPECT_EQ(form.focused(), &first) << "Enter does not move by itself";
    EXPECT_EQ(log.events, QStringList({"FormKeyPress \r", "EdtPrimeiro.keyPress \r",
                                       "EdtPrimeiro.keyUp \r", "FormKeyPress \x1b",
                                       "EdtPrimeiro.keyPress \x1b", "EdtPrimeiro.keyUp \x1b"}));
}

TEST_F(UiKeys, EnterStartsANewLineInAMemo) {
    auto& memo = form.add<ui::Edit>(Kind::Memo, "DBMemo1");
    form.setFocus(memo);
    form.typeText("um\rdois");
    EXPECT_EQ(memo.text(), "um\r\ndois");
    memo.setText("um\r\n");
    form.pressKey(ui::keys::Backspace);
    EXPECT_EQ(memo.text(), "um");
}

TEST_F(UiKeys, TabMovesWithoutKeyPressAndTheNextControlGetsTheKeyUp) {
    form.setFocus(first);
    log.events.clear();
    form.pressKey(ui::keys::Tab);
    EXPECT_EQ(form.focused(), &second);
    EXPECT_EQ(log.events, QStringList({"EdtSegundo.keyUp \t"}));
}

TEST_F(UiKeys, KeyUpGoesToTheControlFocusedWhenTheKeyIsReleased) {
    // The forms move to the next field on Enter and swallow the key.
    form.onKeyPress = [this](QChar& key) {
        if (key == ui::keys::Enter) {
            form.focusNext();
            key = QChar(0);
        }
    };
    form.setFocus(first);
    log.events.clear();
    form.pressKey(ui::keys::Enter);
    EXPECT_EQ(form.focused(), &second);
    EXPECT_EQ(log.events, QStringList({"EdtSegundo.keyUp \r"}));
}

TEST_F(UiKeys, KeyGoesToTheControlThatHadTheFocusWhenPressed) {
    form.onKeyPress = [this](QChar&) { form.setFocus(second); };
    form.setFocus(first);
    form.pressKey(u'q');
    EXPECT_EQ(first.text(), "q");
    EXPECT_EQ(second.text(), "");
}

TEST_F(UiKeys, WithoutFocusOnlyTheFormSeesTheKey) {
    form.pressKey(u'k');
    EXPECT_EQ(log.events, QStringList({"FormKeyPress k"}));
}

TEST_F(UiKeys, ChangeRunsForEveryTextChangeButNotForTheSameText) {
    first.setText("A");
    first.setText("A");
    first.setText("B");
    EXPECT_EQ(log.events, QStringList({"EdtPrimeiro.change A", "EdtPrimeiro.change B"}));
}

TEST_F(UiKeys, MaskedEditTakesDigitsIntoItsPlaces) {
    auto& cep = form.add<ui::Edit>(Kind::MaskedEdit, "MskEdtCEP");
    cep.setMask("99.999-999;0; ");
    form.setFocus(cep);
    form.typeText("12a3");
    EXPECT_EQ(cep.text(), "123");
    EXPECT_EQ(cep.displayText(), "12.3  -   ");
    form.typeText("4567890");
    EXPECT_EQ(cep.text(), "12345678");
    EXPECT_EQ(cep.displayText(), "12.345-678");
}

TEST_F(UiKeys, MaskedEditWithoutPlacesTakesNothingWhateverItsMaximumLength) {
    auto& edit = form.add<ui::Edit>(Kind::MaskedEdit, "MskEdtLiteral");
    edit.setMask("(--);0; ");
    form.setFocus(edit);
    for (const int maxLength : {0, 3}) {
        edit.setMaxLength(maxLength);
        form.typeText("12345");
        EXPECT_EQ(edit.text(), "") << "maximum length " << maxLength;
        EXPECT_EQ(edit.displayText(), "(--)") << "maximum length " << maxLength;
    }
}

} // namespace
