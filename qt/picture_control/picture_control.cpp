/*
 * Paints the picture at device resolution and keeps decoding errors out of painting. paintEvent
 * asks picture_ for a bitmap that fits the device-pixel box; on an exception it sets failed_,
 * which blanks later paints, and queues Report, which uses the one reporter shared by all
 * controls.
 */
#include "picture_control.h"

#include <exception>

#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QtGlobal>

namespace {

PictureControl::ErrorReporter& Reporter() {
    static PictureControl::ErrorReporter reporter;
    return reporter;
}

void Report(const std::string& message) noexcept {
    try {
        if (Reporter())
            Reporter()(message);
        else
            qWarning("%s", message.c_str());
    } catch (...) {
        qWarning("%s", message.c_str());
    }
}

}  // namespace

PictureControl::PictureControl(std::string_view pictureName, QWidget* parent)
    : QWidget(parent), picture_(pictureName) {
    setObjectName(
        QString::fromUtf8(pictureName.data(), static_cast<qsizetype>(pictureName.size())));
}

void PictureControl::SetErrorReporter(ErrorReporter reporter) { Reporter() = std::move(reporter); }

void PictureControl::paintEvent(QPaintEvent*) {
    if (failed_) return;
    QPainter painter(this);
    // Device pixels per pixel of the design: the screen's ratio, or a grab's.
    const qreal scale = painter.deviceTransform().m11();
    // At scale 1.25, a 100 by 80 control asks for a 125 by 100 box.
    const PictureSize box{qRound(width() * scale), qRound(height() * scale)};
    const RgbBitmap* drawn = nullptr;
    try {
        drawn = &picture_.Drawn(box);
    } catch (const std::exception& error) {
        failed_ = true;
        // The text is copied because the exception is gone when the timer fires; destroying the
        // control first cancels the report.
        QTimer::singleShot(0, this, [message = std::string(error.what())] { Report(message); });
        return;
    }
    // Rows are tightly packed, so the stride is passed explicitly: QImage would otherwise assume
    // rows aligned to four bytes.
    QImage image(drawn->pixels.data(), drawn->size.width, drawn->size.height, drawn->size.width * 3,
                 QImage::Format_RGB888);
    image.setDevicePixelRatio(scale);  // one pixel of the bitmap to one device pixel
    painter.drawImage(QPointF(0, 0), image);
}
