/*
 * Feeds simulated mouse, key and close events to Qt windows. Press, Release and Move all go
 * through Mouse, which keeps the held buttons and a clock that every mouse event advances, so the
 * order of calls shapes what later events report. Key and RequestClose use neither.
 */
#include "user_input.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

// `press` counts only when `move` is false. A widget without a native window gets no event, and
// the held buttons and the clock stay as they were.
void UserInput::Mouse(QWidget* window, QPoint local, Qt::MouseButton button, bool press,
                      bool move) {
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    // A linear congruential step whose upper bits give a gap of 20 to 619 ms. From seed 1 the
    // upper bits are 16838, the remainder by 600 is 38, and the clock goes from 1000 to 1058.
    gapSeed_ = gapSeed_ * 1103515245u + 12345u;
    time_ += 20 + (gapSeed_ >> 16) % 600;  // a double click now and then
    const QPointF global = window->mapToGlobal(QPointF(local));
    QEvent::Type type = QEvent::MouseMove;
    if (!move) {
        type = press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease;
        // Updated before sending, so a press reports its own button as held and a release no
        // longer does; moves in between carry the held buttons as a drag.
        held_.setFlag(button, press);
    }
    qt_handleMouseEvent(handle, QPointF(local), global, held_, move ? Qt::NoButton : button, type,
                        QGuiApplication::keyboardModifiers(), static_cast<int>(time_));
}

void UserInput::Press(QWidget* window, QPoint local, Qt::MouseButton button) {
    Mouse(window, local, button, true, false);
}

void UserInput::Release(QWidget* window, QPoint local, Qt::MouseButton button) {
    Mouse(window, local, button, false, false);
}

void UserInput::Move(QWidget* window, QPoint local) {
    Mouse(window, local, Qt::NoButton, false, true);
}

void UserInput::Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
                    const QString& text) {
    if (!window) return;
    // Turns null if the press destroys the window, where the plain pointer would dangle.
    QPointer<QWindow> alive(window);
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    // The press may have closed or destroyed the window (Alt+F4); the release goes nowhere then.
    if (alive && alive->isVisible())
        qt_handleKeyEvent(alive, QEvent::KeyRelease, key, modifiers, text);
}

void UserInput::RequestClose(QWidget* window) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) return;
    QWindow* handle = window->windowHandle();
    if (!handle || !window->isVisible()) return;
    // Can live on the stack, because sendEvent delivers it before returning and does not take
    // ownership.
    QCloseEvent event;
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(handle, &event);
}
