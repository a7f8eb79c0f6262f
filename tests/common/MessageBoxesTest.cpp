#include "QtPrinters.h"
#include "common/RecordingMessageBoxes.h"

#include <gtest/gtest.h>

namespace {

using Kind = common::MessageBoxes::Kind;

TEST(MessageBoxesTest, Titles) {
    EXPECT_EQ(common::MessageBoxes::title(Kind::Confirmacao), QStringLiteral("Confirmação"));
    EXPECT_EQ(common::MessageBoxes::title(Kind::Atencao), QStringLiteral("Atenção"));
    EXPECT_EQ(common::MessageBoxes::title(Kind::Informacao), QStringLiteral("Informação"));
    EXPECT_EQ(common::MessageBoxes::title(Kind::Erro), QStringLiteral("Erro"));
}

TEST(MessageBoxesTest, AtencaoSkipsEmptyAndBlankTexts) {
    common::RecordingMessageBoxes boxes;
    boxes.MsgAtencao(QString());
    boxes.MsgAtencao(QStringLiteral("   "));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(MessageBoxesTest, AtencaoShowsTheTextUntrimmed) {
    common::RecordingMessageBoxes boxes;
    boxes.MsgAtencao(QStringLiteral("  Data inválida! "));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Atencao);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("  Data inválida! "));
    EXPECT_FALSE(boxes.shown()[0].answer.has_value());
}

TEST(MessageBoxesTest, OtherKindsShowEvenAnEmptyText) {
    common::RecordingMessageBoxes boxes;
    boxes.MsgInformacao(QString());
    boxes.MsgErro(QStringLiteral("   "));
    boxes.queueAnswer(true);
    boxes.MsgConfirmacao(QString());
    ASSERT_EQ(boxes.shown().size(), 3);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Informacao);
    EXPECT_EQ(boxes.shown()[1].kind, Kind::Erro);
    EXPECT_EQ(boxes.shown()[1].text, QStringLiteral("   "));
    EXPECT_EQ(boxes.shown()[2].kind, Kind::Confirmacao);
}

TEST(MessageBoxesTest, ConfirmationsTakeQueuedAnswersInOrder) {
    common::RecordingMessageBoxes boxes;
    boxes.queueAnswer(true);
    boxes.queueAnswer(false);
    EXPECT_TRUE(boxes.MsgConfirmacao(QStringLiteral("Primeira?")));
    EXPECT_FALSE(boxes.MsgConfirmacao(QStringLiteral("Segunda?")));
    ASSERT_EQ(boxes.shown().size(), 2);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Primeira?"));
    EXPECT_EQ(boxes.shown()[0].answer, std::optional<bool>(true));
    EXPECT_EQ(boxes.shown()[1].answer, std::optional<bool>(false));
}

TEST(MessageBoxesTest, UnansweredConfirmationThrowsAfterRecordingTheBox) {
    common::RecordingMessageBoxes boxes;
    EXPECT_THROW(boxes.MsgConfirmacao(QStringLiteral("Deseja sair?")),
                 common::UnansweredConfirmation);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Confirmacao);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("Deseja sair?"));
    EXPECT_FALSE(boxes.shown()[0].answer.has_value());
}

TEST(MessageBoxesTest, ClearShownKeepsQueuedAnswers) {
    common::RecordingMessageBoxes boxes;
    boxes.queueAnswer(false);
    boxes.MsgErro(QStringLiteral("Erro"));
    boxes.clearShown();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(boxes.MsgConfirmacao(QStringLiteral("Continuar?")));
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
