// The program's icon, set as the application's window icon as soon as the application object
// exists, so every window and the taskbar entry carry it.
#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace {

void SetApplicationIcon() {
    // Read as what it is, a PNG: left to detect the format, the reader would first load every
    // image plugin to ask each whether it reads PNG.
    QImageReader reader(QStringLiteral(":/orvanta.png"), "png");
    reader.setAutoDetectImageFormat(false);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(reader.read())));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetApplicationIcon)
