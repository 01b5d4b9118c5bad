#include "select_only_memo.h"

#include <QMouseEvent>
#include <QTextCursor>

void SelectOnlyMemo::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !(event->modifiers() & Qt::ShiftModifier) &&
        textCursor().hasSelection()) {
        // The caret goes where the press is (always in view, so nothing scrolls), the old
        // selection with it; the press then starts the new selection from there.
        setTextCursor(cursorForPosition(event->position().toPoint()));
    }
    QPlainTextEdit::mousePressEvent(event);
}
