// Linked only into orvanta_window_probe, a test build of the program (shell/main.cpp with
// everything the program has): a look from inside where the display server offers no view from
// outside (Wayland). When ORVANTA_PROBE_DIR names a folder, then once the main window is exposed
// it writes there
//   report.txt   platform, title, logical size, device pixel ratio of the main window
//   start-picture.png, start-strip.png  the picture's box (krug) and the formula strip at start
//   okta-picture.png, okta-strip.png    the same for the octahedron's volume (two exponents),
//                                        chosen by clicking Объём and Октаэдр
// (grabbed in process) and then closes the main window, as the compositor does on a close request
// (QWindow::close), so the program ends the way it ends there.
#include "Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

constexpr QRect kPictureBox(480, 192, 121, 121);
constexpr QRect kFormulaStrip(144, 272, 320, 28);  // for2's top to for1's bottom

void Probe(const QString& folder) {
    QWindow* window = Orvanta->windowHandle();
    QFile report(QDir(folder).filePath(QStringLiteral("report.txt")));
    if (report.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream out(&report);
        out << "platform " << QGuiApplication::platformName() << '\n'
            << "title " << window->title() << '\n'
            << "size " << window->width() << 'x' << window->height() << '\n'
            << "ratio " << window->devicePixelRatio() << '\n';
    }
    auto save = [&](const QString& layout) {
        Orvanta->grab(kPictureBox).save(QDir(folder).filePath(layout + "-picture.png"));
        Orvanta->grab(kFormulaStrip).save(QDir(folder).filePath(layout + "-strip.png"));
    };
    save(QStringLiteral("start"));
    Orvanta->ob->click();
    Orvanta->r10->click();
    save(QStringLiteral("okta"));
    window->close();
}

class ExposeWatcher : public QObject {
public:
    explicit ExposeWatcher(QString folder) : QObject(qApp), folder_(std::move(folder)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && !done_ && Orvanta &&
            watched == Orvanta->windowHandle() && Orvanta->windowHandle()->isExposed()) {
            done_ = true;
            QTimer::singleShot(0, [folder = folder_] { Probe(folder); });
        }
        return false;
    }

private:
    QString folder_;
    bool done_ = false;
};

void InstallProbe() {
    const QString folder = qEnvironmentVariable("ORVANTA_PROBE_DIR");
    if (folder.isEmpty()) return;
    qApp->installEventFilter(new ExposeWatcher(folder));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
