/*
 * Searches the environment and the executable path for a program that opens links, without
 * starting any.
 */
#include "link_opener.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace {

bool Found(const QString& program) {
    return !program.isEmpty() && !QStandardPaths::findExecutable(program).isEmpty();
}

}  // namespace

bool DesktopCanOpenLinks() {
    if (QFileInfo::exists(QStringLiteral("/.flatpak-info")) || qEnvironmentVariableIsSet("SNAP"))
        return true;
    QString chosen = qEnvironmentVariable("DEFAULT_BROWSER");
    // BROWSER is read only when DEFAULT_BROWSER is unset or empty. If the chosen program is not
    // found, the search goes on with the list below.
    if (chosen.isEmpty()) chosen = qEnvironmentVariable("BROWSER");
    if (Found(chosen)) return true;
    const QStringList openers = {"xdg-open", "kfmclient", "gnome-open", "google-chrome",
                                 "firefox",  "mozilla",   "opera"};
    for (const QString& opener : openers)
        if (Found(opener)) return true;
    return false;
}

bool OpenedBeforeKnowing() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A prefix test, so "wayland-egl" counts as well.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
#else
    return false;
#endif
}
