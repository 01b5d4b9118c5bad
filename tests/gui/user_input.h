// Mouse, keyboard and close requests delivered the way the window system delivers them: through
// Qt's window-system entry (the one QTest uses for windows), so that a modal window blocks the
// others, shortcuts run and the focus window takes the keys. Unlike QTest it processes no other
// events after each one: a modal run that an event starts runs inside the call, nothing else.
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;
class QWindow;

class UserInput {
public:
    // `local` is in the top-level widget's coordinates.
    void Press(QWidget* window, QPoint local, Qt::MouseButton button);
    void Release(QWidget* window, QPoint local, Qt::MouseButton button);
    void Move(QWidget* window, QPoint local);
    // Press and release of one key on the window that has the keyboard focus.
    void Key(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers,
             const QString& text = {});
    // What a window manager sends for the close box; a window under a modal one ignores it,
    // as Qt's own handling of the platform's close requests does.
    void RequestClose(QWidget* window);

    Qt::MouseButtons Held() const { return held_; }
    // Forgets held buttons (a new run starts with the mouse released).
    void Reset() { held_ = Qt::NoButton; }

private:
    void Mouse(QWidget* window, QPoint local, Qt::MouseButton button, bool press, bool move);

    Qt::MouseButtons held_ = Qt::NoButton;
    // Event times in milliseconds: random gaps, so that double clicks happen now and then.
    unsigned long time_ = 1000;
    unsigned gapSeed_ = 1;
};
