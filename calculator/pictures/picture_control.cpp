/*
 * Paints a picture fitted to the widget, at its top-left corner. Each paint asks the picture for a
 * bitmap of the current size. The first failure stops all further painting and is passed once to a
 * reporter shared by all controls, or logged as a warning if none is set.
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
    RgbBitmap drawn;
    try {
        drawn = picture_.Draw({width(), height()});
    } catch (const std::exception& error) {
        failed_ = true;
        // Reported from the event loop, not in the middle of painting. The text is copied because
        // the exception is gone by then.
        QTimer::singleShot(0, this, [message = std::string(error.what())] { Report(message); });
        return;
    }
    // The image only refers to the pixels, so drawn must outlive it. Its rows are unpadded, hence
    // the explicit stride.
    const QImage image(drawn.pixels.data(), drawn.size.width, drawn.size.height,
                       drawn.size.width * 3, QImage::Format_RGB888);
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), image);
}
