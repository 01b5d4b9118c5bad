#include "qt_frame.h"

#include "qt_look.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace {

constexpr int kCaptionLeft = 8;

// The pixels along the inside of `box`, filled rather than stroked: a pen of width 0 stays one
// device pixel thin on a screen with more pixels, a filled pixel grows with the scale.
void FillOutline(QPainter& painter, const QRect& box, const QColor& colour) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), colour);
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), colour);
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), colour);
}

}  // namespace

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
    FillOutline(painter, box, colours.color(QPalette::Dark));
    FillOutline(painter, box.translated(1, 1), colours.color(QPalette::Light));
    if (title().isEmpty()) return;
    const QRect caption(kCaptionLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    const QColor face = colours.color(QPalette::Window);
    painter.fillRect(caption, face);
    painter.setPen(isEnabled() ? TextColor(Tint::WindowText, face, colours)
                               : colours.color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, title());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = caption;
        focus.backgroundColor = colours.color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
