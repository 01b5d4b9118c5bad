/*
 * Adds mouse selection and copying to a label by keeping two character boundaries, anchor_ where a
 * drag began and cursor_ where it is now; equal values mean no selection. Mouse handlers turn x
 * into a boundary with PositionAt and store the pair through Select, which repaints. DrawText and
 * SelectedText order the pair themselves, so a drag may run either way. The shortcut and the
 * context menu both end in Copy.
 */
#include "qt_answer_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

#include <algorithm>
#include <cmath>

AnswerLabel::AnswerLabel(const QFont& font, Tint tint, Backdrop backdrop, QWidget* parent)
    : FittedLabel(font, tint, backdrop, parent) {
    setCursor(Qt::IBeamCursor);
    // An edit with the focus takes Ctrl+C first (it overrides the shortcut for its own copy).
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    // The label never holds the focus, so a shortcut limited to the widget would not fire.
    copy->setContext(Qt::WindowShortcut);
    connect(copy, &QShortcut::activated, this, [this] { Copy(); });
}

void AnswerLabel::SetCaption(const QString& text) {
    // Cleared before the text changes, so boundaries of the old text never index the new one.
    anchor_ = cursor_ = 0;
    FittedLabel::SetCaption(text);
}

QString AnswerLabel::SelectedText() const {
    const int from = std::min(anchor_, cursor_);
    // Dragging left from 5 to 2 gives from = 2 and length 3, the same as dragging right from 2 to
    // 5.
    return text().mid(from, std::abs(cursor_ - anchor_));
}

QString AnswerLabel::CopiedText() const {
    return anchor_ != cursor_ ? SelectedText() : text().trimmed();
}

void AnswerLabel::Copy() const {
    const QString copied = CopiedText();
    if (!copied.isEmpty()) QApplication::clipboard()->setText(copied);
}

// Takes the text to start at x = 0, so a boundary lies at the width of the text before it.
qreal AnswerLabel::XOf(int position) const {
    return QFontMetricsF(font()).horizontalAdvance(text().left(position));
}

int AnswerLabel::PositionAt(qreal x) const {
    int best = 0;
    // Strictly less, so a tie keeps the left boundary: with boundaries at 0, 8 and 16, x = 12
    // gives 1 and x = 13 gives 2. Past the end gives the text's length, and an empty text gives 0.
    for (int position = 1; position <= text().size(); ++position)
        if (std::abs(XOf(position) - x) < std::abs(XOf(best) - x)) best = position;
    return best;
}

void AnswerLabel::Select(int anchor, int cursor) {
    anchor_ = anchor;
    cursor_ = cursor;
    update();
}

void AnswerLabel::DrawText(QPainter& painter) const {
    FittedLabel::DrawText(painter);
    if (anchor_ == cursor_) return;
    const qreal from = XOf(std::min(anchor_, cursor_)), to = XOf(std::max(anchor_, cursor_));
    const QRectF selection(from, 0, to - from, height());
    // The whole text is drawn again over the highlight, clipped to the selection, so the selected
    // characters stay exactly where the first pass put them. The restore keeps the clip and pen
    // from reaching later drawing.
    painter.save();
    painter.setClipRect(selection);
    painter.fillRect(selection, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    FittedLabel::DrawText(painter);
    painter.restore();
}

void AnswerLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return FittedLabel::mousePressEvent(event);
    const int position = PositionAt(event->position().x());
    // A plain click therefore clears the selection, and a drag starts from here.
    Select(position, position);
}

void AnswerLabel::mouseMoveEvent(QMouseEvent* event) {
    // A move event's button() is always NoButton; the held ones are in buttons().
    if (!(event->buttons() & Qt::LeftButton)) return FittedLabel::mouseMoveEvent(event);
    Select(anchor_, PositionAt(event->position().x()));
}

void AnswerLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The desktop's selection, where it has one (X11: pasted with the middle button).
    QClipboard* clipboard = QApplication::clipboard();
    if (event->button() == Qt::LeftButton && clipboard->supportsSelection() && anchor_ != cursor_)
        clipboard->setText(SelectedText(), QClipboard::Selection);
    FittedLabel::mouseReleaseEvent(event);
}

void AnswerLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return FittedLabel::mouseDoubleClickEvent(event);
    // The run of non-space characters under the pointer: the number.
    const QString& shown = text();
    int from = std::min<int>(PositionAt(event->position().x()), static_cast<int>(shown.size()));
    int to = from;
    // In " 12.56" a double click at boundary 3 moves from back to 1 and to forward to 6, leaving
    // out the leading space. Between two spaces neither moves, and the selection is empty.
    while (from > 0 && !shown[from - 1].isSpace())
        --from;
    while (to < shown.size() && !shown[to].isSpace())
        ++to;
    Select(from, to);  // the release that follows hands it to the desktop's selection
}

void AnswerLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QStringLiteral("Копировать"), this, [this] { Copy(); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!CopiedText().isEmpty());
    // Blocks until the menu closes, so the menu on the stack outlives the choice made in it.
    menu.exec(event->globalPos());
}
