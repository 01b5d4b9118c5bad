/*
 * Ties Alt+F4 to the window's own close() through a shortcut the window owns.
 */
#include "close_key.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

void CloseOnAltF4(QWidget* window) {
    auto* key = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), window);
    QObject::connect(key, &QShortcut::activated, window, &QWidget::close);
}
