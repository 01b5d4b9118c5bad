/*
 * Measures, fills and draws a one-line label, with sizing and drawing as separate virtual steps
 * that subclasses replace while the painting order stays here.
 */
#include "qt_label.h"

#include <QFontMetrics>
#include <QPainter>

FittedLabel::FittedLabel(const QFont& font, Tint tint, Backdrop backdrop, QWidget* parent)
    : QLabel(parent), tint_(tint), backdrop_(backdrop) {
    setFont(font);
    setTextFormat(Qt::PlainText);
    // Qt then skips erasing the background, which relies on paintEvent filling the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FittedLabel::SetCaption(const QString& text) {
    setText(text);
    Refit();
}

void FittedLabel::Refit() {
    resize(FittedSize());
    // A new caption of the same size causes no resize, so the repaint is requested explicitly.
    update();
}

QSize FittedLabel::FittedSize() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text().isEmpty() ? QStringLiteral(" ") : text()),
            metrics.height()};
}

void FittedLabel::DrawText(QPainter& painter) const {
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text());
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor fill = BackdropColor(backdrop_, palette());
    painter.fillRect(rect(), fill);
    painter.setPen(TextColor(tint_, fill, palette()));
    painter.setFont(font());
    DrawText(painter);
}
