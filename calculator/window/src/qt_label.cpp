#include "qt_label.h"

#include <QFontMetrics>
#include <QPainter>

FittedLabel::FittedLabel(const QFont& font, QColor textColor, QColor fillColor, QWidget* parent)
    : QLabel(parent), textColor_(textColor), fillColor_(fillColor) {
    setFont(font);
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FittedLabel::SetCaption(const QString& text) {
    setText(text);
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
    resize(width, metrics.height());
    update();
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), fillColor_);
    painter.setPen(textColor_);
    painter.setFont(font());
    painter.drawText(QPoint(0, QFontMetrics(font()).ascent()), text());
}
