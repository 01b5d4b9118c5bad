#include "qt_press_cancel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMouseEvent>

void PressCancelOnFocusLoss::Watch(QAbstractButton* button) { button->installEventFilter(this); }

bool PressCancelOnFocusLoss::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (watched == cancelled_) cancelled_ = nullptr;
            break;
        case QEvent::FocusOut: {
            // A popup (a context menu) takes the mouse for itself; Qt keeps the press then. A
            // button losing the focus as it is destroyed is no longer a button here.
            const auto* button = qobject_cast<const QAbstractButton*>(watched);
            if (button && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason &&
                (QGuiApplication::mouseButtons() & Qt::LeftButton) && button->isDown())
                cancelled_ = watched;
            break;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            if (watched != cancelled_) break;
            if (event->type() == QEvent::MouseButtonRelease &&
                !(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton))
                cancelled_ = nullptr;
            return true;
        default: break;
    }
    return QObject::eventFilter(watched, event);
}
