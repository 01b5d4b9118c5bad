/*
 * Draws one line of text on a solid fill, in a widget kept exactly as large as the text. A new
 * caption is stored first and then measured, since the size is taken from the stored text.
 */
#include "qt_label.h"

#include <QFontMetrics>
#include <QPainter>

FittedLabel::FittedLabel(const QFont& font, QColor textColor, QColor fillColor, QWidget* parent)
    : QLabel(parent), textColor_(textColor), fillColor_(fillColor) {
    setFont(font);
    setTextFormat(Qt::PlainText);
    // Qt no longer clears the background, so paintEvent must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FittedLabel::SetCaption(const QString& text) {
    setText(text);
    Refit();
}

void FittedLabel::Refit() {
    resize(FittedSize());
    update();
}

QSize FittedLabel::FittedSize() const {
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text().isEmpty() ? QStringLiteral(" ") : text()),
            metrics.height()};
}

void FittedLabel::DrawText(QPainter& painter) const {
    // The point given is the baseline; the ascent puts the top of the line at 0.
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text());
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fillColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    DrawText(painter);
}
