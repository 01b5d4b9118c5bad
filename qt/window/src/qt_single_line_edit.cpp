#include "qt_single_line_edit.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

QString FirstLine(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return text.left(i);
    }
    return text;
}

namespace {

// Qt 6.8 names its context menu's paste action "edit-paste"; Qt 6.4 names none, and there the
// action is known by its text, Qt's translation of QLineEdit's "&Paste" before the shortcut.
bool IsQtPasteAction(const QAction* action) {
    return action->objectName() == QLatin1String("edit-paste") ||
           action->text().section(u'\t', 0, 0) == QLineEdit::tr("&Paste");
}

}  // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(std::numeric_limits<int>::max());  // no limit: any text can be typed
}

void SingleLineEdit::Paste(QClipboard::Mode mode) {
    if (isReadOnly()) return;
    const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
    if (!line.isEmpty() || hasSelectedText()) insert(line);
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Paste)) return QLineEdit::keyPressEvent(event);
    // Ctrl+Shift+Insert pastes X11's selection, as in Qt's own edit.
    const bool selection = event->key() == Qt::Key_Insert &&
                           event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                           QGuiApplication::clipboard()->supportsSelection();
    Paste(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return QLineEdit::mouseReleaseEvent(event);
    deselect();
    Paste(QClipboard::Selection);
    event->accept();
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Qt's own paste action, whatever Qt connected it to in this edit (QLineEdit::paste by name
    // on Qt 6.4, by pointer on 6.8), pastes the first line instead.
    for (QAction* action : menu->actions()) {
        if (!IsQtPasteAction(action)) continue;
        disconnect(action, nullptr, this, nullptr);
        connect(action, &QAction::triggered, this, [this] { Paste(); });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void SingleLineEdit::dropEvent(QDropEvent* event) {
    const QMimeData* data = event->mimeData();
    if (!data || !data->hasText() || FirstLine(data->text()) == data->text())
        return QLineEdit::dropEvent(event);
    QMimeData firstLine;
    firstLine.setText(FirstLine(data->text()));
    QDropEvent dropped(event->position(), event->possibleActions(), &firstLine, event->buttons(),
                       event->modifiers(), event->type());
    dropped.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&dropped);
    event->setDropAction(dropped.dropAction());
    event->setAccepted(dropped.isAccepted());
}
