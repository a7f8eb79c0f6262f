#include "gui/WaitPanel.h"

#include "GuiTestSupport.h"
#include "SampleForm.h"
#include "gui/FormView.h"
#include "ui/WaitIndicator.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using std::chrono::milliseconds;

// Salvar stands for an action whose statement waits: it ticks the indicator as the connection
// does, as long as it is not cancelled and for three seconds at most.
class WaitPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        guitest::application();
        ASSERT_TRUE(pictures.isValid());
        ASSERT_TRUE(guitest::SampleForm::writePicture(pictures.path()));
        view = std::make_unique<gui::FormView>(sample.form, pictures.path());
        panel = std::make_unique<gui::WaitPanel>(indicator, view.get());
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        sample.salvar.onClick = [this] {
            for (int tick = 0; tick <= 60; ++tick) {
                const milliseconds elapsed(tick * data::WaitWatcher::TickMilliseconds);
                if (indicator.waiting(elapsed)) {
                    cancelledAt = elapsed;
                    break;
                }
                shown.append(panel->isVisible());
                during();
            }
            indicator.answered();
        };
    }

    QTemporaryDir pictures;
    guitest::SampleForm sample;
    std::unique_ptr<gui::FormView> view;
    ui::WaitIndicator indicator{sample.form};
    std::unique_ptr<gui::WaitPanel> panel;
    std::function<void()> during = [] {};
    QList<bool> shown;
    std::optional<milliseconds> cancelledAt;
};

TEST_F(WaitPanelTest, AfterASecondThePanelShowsAndCancelsTheWait) {
    during = [this] {
        if (panel->isVisible()) {
            panel->findChild<QPushButton*>()->click();
        }
    };

    sample.form.click(sample.salvar);

    ASSERT_TRUE(cancelledAt.has_value());
    EXPECT_GE(cancelledAt->count(), ui::WaitIndicator::WorkingAfterMilliseconds);
    EXPECT_FALSE(shown.first());
    EXPECT_TRUE(shown.last());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(sample.form.isWaiting());
}

TEST_F(WaitPanelTest, WhileTheActionWaitsTheFormTakesNoInput) {
    ASSERT_TRUE(sample.form.setFocus(sample.nome));
    during = [this] { QTest::keyClicks(view->widgetFor(sample.nome), QStringLiteral("ana")); };

    sample.form.click(sample.salvar);

    EXPECT_FALSE(cancelledAt.has_value());
    EXPECT_EQ(sample.nome.text(), QString());
    EXPECT_FALSE(panel->isVisible());
    QTest::keyClicks(view->widgetFor(sample.nome), QStringLiteral("ana"));
    EXPECT_EQ(sample.nome.text(), QStringLiteral("ANA"));
}

} // namespace
