// A button the mouse holds down lets go of the press when a key moves the focus away: moving
// back onto it and releasing over it then click nothing, as on a desktop. (Qt would press it
// again on the move and click it on the release.)
#include "Unit1.h"
#include "error_display.h"
#include "qt_press_cancel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <string>
#include <vector>

namespace {

class PressCancelTest : public testing::Test {
protected:
    void SetUp() override {
        SetErrorBox([this](const std::string&, const std::string& text) { boxes.push_back(text); });
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { SetErrorBox({}); }

    // Presses on `button`, lets `key` move the focus away, moves on `button` and releases there.
    static void PressKeyRelease(QAbstractButton* button, Qt::Key key) {
        const QPoint on(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, on);
        ASSERT_EQ(QApplication::focusWidget(), button);
        QTest::keyClick(button, key);
        ASSERT_NE(QApplication::focusWidget(), button);
        QTest::mouseMove(button, on + QPoint(2, 0));
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, on + QPoint(2, 0));
    }

    TOrvanta window;
    std::vector<std::string> boxes;
};

TEST_F(PressCancelTest, ARadioButtonLeftByTheArrowKeysIsNotCheckedBehindTheFocus) {
    QTest::mouseClick(window.ob, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, window.ob->height() / 2));
    ASSERT_TRUE(window.r7->isEnabled());  // volume: the cylinder and the truncated pyramid
    PressKeyRelease(window.r7, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), window.r8);
    EXPECT_TRUE(window.r8->isChecked());
    EXPECT_FALSE(window.r7->isChecked());
    EXPECT_EQ(figure, 8);
}

TEST_F(PressCancelTest, ExitLeftByTabDoesNotEndTheProgram) {
    PressKeyRelease(window.Button3, Qt::Key_Tab);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PressCancelTest, ComputeLeftByShiftTabComputesNothing) {
    PressKeyRelease(window.Button1, Qt::Key_Backtab);
    EXPECT_TRUE(window.Label8->text().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PressCancelTest, AnOrdinaryClickStillClicks) {
    QTest::mouseClick(window.Button1, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_EQ(window.Label8->text(), QString(28, ' ') + "0.0000000000");
}

// A held button destroyed with the focus (its window closing) loses the focus as a plain
// QWidget, its button part already gone: the filter must not take it for a button then (the
// sanitizer build reports the wrong downcast), and the other buttons click as before.
TEST(PressCancelOnFocusLoss, AHeldButtonDestroyedWithTheFocusIsNoButtonAnyMore) {
    QWidget host;
    host.resize(200, 100);
    auto* held = new QPushButton(QStringLiteral("held"), &host);
    auto* other = new QPushButton(QStringLiteral("other"), &host);
    other->move(0, 50);
    auto* pressCancel = new PressCancelOnFocusLoss(&host);
    pressCancel->Watch(held);
    pressCancel->Watch(other);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));

    QTest::mousePress(held, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    ASSERT_EQ(QApplication::focusWidget(), held);
    delete held;
    QTest::mouseRelease(&host, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));

    QSignalSpy clicks(other, &QPushButton::clicked);
    QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
    EXPECT_EQ(clicks.count(), 1);
}

}  // namespace
