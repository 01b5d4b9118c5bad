// Linked only into orvanta_window_probe, a test build of the program (shell/main.cpp with
// everything the program has): a look from inside where the display server offers no view from
// outside (Wayland). When ORVANTA_PROBE_DIR names a folder, then once the main window is exposed
// it writes there
//   report.txt   platform, title, size and content size (below a title bar the window draws
//                itself), device pixel ratio of the main window; then for each window (main,
//                about, error) a line "frame NAME FRAMELESS BUTTONS": 1 when Qt draws no frame
//                for it, and the buttons of the title bar it draws itself ("none" without one)
//   start-picture.png, start-strip.png  the picture's box (krug) and the formula strip at start
//   okta-picture.png, okta-strip.png    the same for the octahedron's volume (two exponents),
//                                        chosen by clicking Объём and Октаэдр
//   main-window.png, about-window.png, error-window.png   each whole window
// (grabbed in process). It shows the about window (About) and the error box (Compute with "x"
// in the radius) and closes each, and at last the main window, with the close box of its own
// title bar, or where it has none as the compositor does on a close request (QWindow::close), so
// the program ends the way it ends there.
#include "Unit1.h"
#include "Unit2.h"
#include "wayland_title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

namespace {

constexpr QRect kPictureBox(480, 192, 121, 121);
constexpr QRect kFormulaStrip(144, 272, 320, 28);  // for2's top to for1's bottom

QAbstractButton* CloseBoxOf(const QWidget* window) {
    const auto* bar = window->findChild<QWidget*>(QStringLiteral("TitleBar"));
    return bar ? bar->findChild<QAbstractButton*>() : nullptr;
}

// The window's frame line of the report, its picture, and then it is closed as a user would.
void ReportAndClose(QTextStream& out, const QString& folder, const char* name, QWidget* window) {
    QStringList buttons;
    if (const auto* bar = window->findChild<QWidget*>(QStringLiteral("TitleBar")))
        for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
            buttons << button->objectName();
    const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
    out << "frame " << name << ' ' << (frameless ? 1 : 0) << ' '
        << (buttons.isEmpty() ? QStringLiteral("none") : buttons.join(',')) << '\n';
    out.flush();
    window->grab().save(QDir(folder).filePath(QLatin1String(name) + "-window.png"));
    if (QAbstractButton* close = CloseBoxOf(window))
        close->click();
    else
        window->windowHandle()->close();
}

void Probe(const QString& folder) {
    QWindow* window = Orvanta->windowHandle();
    QFile report(QDir(folder).filePath(QStringLiteral("report.txt")));
    if (!report.open(QIODevice::WriteOnly | QIODevice::Text)) return;
    QTextStream out(&report);
    const QPoint origin = ContentOrigin(Orvanta);
    out << "platform " << QGuiApplication::platformName() << '\n'
        << "title " << window->title() << '\n'
        << "size " << window->width() << 'x' << window->height() << '\n'
        << "content " << window->width() - origin.x() << 'x' << window->height() - origin.y()
        << '\n'
        << "ratio " << window->devicePixelRatio() << '\n';
    out.flush();
    auto save = [&](const QString& layout) {
        Orvanta->grab(kPictureBox.translated(origin))
            .save(QDir(folder).filePath(layout + "-picture.png"));
        Orvanta->grab(kFormulaStrip.translated(origin))
            .save(QDir(folder).filePath(layout + "-strip.png"));
    };
    save(QStringLiteral("start"));
    Orvanta->ob->click();
    Orvanta->r10->click();
    save(QStringLiteral("okta"));

    // The about window is built just after the first painting.
    while (!Form2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QTimer::singleShot(0, Form2, [&] { ReportAndClose(out, folder, "about", Form2); });
    Orvanta->Button2->click();  // returns when the about window has closed
    Orvanta->pr->click();
    Orvanta->r1->click();
    Orvanta->Edit1->setText(QStringLiteral("x"));
    QTimer::singleShot(0, Orvanta, [&] {
        if (QWidget* box = QApplication::activeModalWidget())
            ReportAndClose(out, folder, "error", box);
    });
    Orvanta->Button1->click();  // returns when the error box has closed
    ReportAndClose(out, folder, "main", Orvanta);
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
