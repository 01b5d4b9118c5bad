// The program's icon, set as the application's window icon as soon as the application object
// exists, so every window and the taskbar entry carry it. It is built in as XPM, which Qt reads
// itself: no image plugin and no PNG decoder is loaded for it at start-up.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "orvanta.xpm"

namespace {

void SetApplicationIcon() {
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(QImage(orvanta_xpm))));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetApplicationIcon)
