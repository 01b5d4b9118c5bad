#include "qt_frame.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {
constexpr int kCaptionLeft = 8;
}

CaptionedFrame::CaptionedFrame(QWidget* parent) : QGroupBox(parent) {
    // Holds the focus itself when the arrow keys move onto it, instead of handing it on to a
    // button inside; Tab never stops here (the window decides that).
    setFocusPolicy(Qt::TabFocus);
}

void CaptionedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QPalette& colours = palette();
    const int lineTop = metrics.height() / 2;
    const QRect box = rect().adjusted(0, lineTop, -1, -1);
    // The etched line: a shadow with a highlight one pixel right and below.
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(colours.color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (title().isEmpty()) return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(caption, colours.color(QPalette::Window));
    painter.setPen(
        colours.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption;
        focus.backgroundColor = colours.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
