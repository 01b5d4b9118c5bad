#include "modal_run.h"

#include <QDialog>
#include <QPointer>

int ExecAndReturnTo(QDialog& dialog, QWidget* returnTo) {
    const QPointer<QWidget> window = returnTo;  // it may be gone when the run ends
    const int result = dialog.exec();
    if (window && window->isVisible()) window->activateWindow();
    return result;
}
