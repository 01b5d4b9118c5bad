// The program's icon, set as the application's window icon as soon as the application object
// exists, so every window and the taskbar entry carry it.
#include <QApplication>
#include <QIcon>

namespace {

void SetApplicationIcon() { QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvanta.png"))); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetApplicationIcon)
