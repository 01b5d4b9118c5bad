// After a modal run the main window is the active window again, with the keyboard focus where it
// was: after the about window closes and after the error box is answered. Not every desktop
// activates the owner again by itself (none does here, headless), so the program must.
#include "Unit1.h"
#include "Unit2.h"
#include "error_display.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ModalReturnTest : public testing::Test {
protected:
    void SetUp() override {
        SetErrorBox({});  // the real box
        Form2 = new TForm2(&window);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override {
        delete Form2;
        Form2 = nullptr;
    }

    // Runs `answer` on the modal window once it is active; false when none became active.
    static void WhenModalActive(const std::function<void(QWidget*)>& answer, bool& answered) {
        QTimer::singleShot(0, [answer, &answered] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal ||
                !QTest::qWaitFor([modal] { return QApplication::activeWindow() == modal; })) {
                if (modal) modal->close();
                return;
            }
            answered = true;
            answer(modal);
        });
    }

    // Runs `run`, which starts a modal run, and ends that run after five seconds if the test's
    // answer has not: a close that broke then fails the test at once instead of hanging it until
    // ctest's timeout. False when the watchdog had to end it.
    static bool EndsInTime(const std::function<void()>& run) {
        bool ended = true;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&ended] {
            ended = false;
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->done(-1);
        });
        watchdog.start(5000);
        run();
        watchdog.stop();
        return ended;
    }

    TOrvanta window;
};

TEST_F(ModalReturnTest, AfterTheAboutWindowClosesTheMainWindowIsActiveWithItsFocus) {
    window.Button2->setFocus();
    bool answered = false;
    WhenModalActive(
        [](QWidget*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::AltModifier); },
        answered);
    ASSERT_TRUE(EndsInTime([this] { QTest::keyClick(window.Button2, Qt::Key_Space); }))
        << "Alt+F4 did not close the about window";
    ASSERT_TRUE(answered) << "the about window did not come up active";
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.Button2);
}

TEST_F(ModalReturnTest, AfterTheErrorBoxIsAnsweredTheMainWindowIsActiveWithItsFocus) {
    window.Edit1->setText(QStringLiteral("abc"));
    window.Button1->setFocus();
    bool answered = false;
    QString text;
    WhenModalActive(
        [&text](QWidget* modal) {
            text = static_cast<QMessageBox*>(modal)->text();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        },
        answered);
    ASSERT_TRUE(EndsInTime([this] { QTest::keyClick(window.Button1, Qt::Key_Space); }))
        << "Enter did not answer the error box";
    ASSERT_TRUE(answered) << "the error box did not come up active";
    EXPECT_EQ(text, "В поле «Радиус (R)» не число: «abc».");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_EQ(QApplication::focusWidget(), window.Button1);
}

}  // namespace
