// Linked only into orvanta_window_probe, a test build of the program (qt/shell/main.cpp with
// everything the program has): a look from inside where the display server offers no view from
// outside (Wayland). When ORVANTA_PROBE_DIR names a folder, then once the main window is exposed
// it writes there
//   report.txt   platform, title, size and content size (below a title bar the window draws
//                itself), device pixel ratio of the main window; then for each window (main,
//                about, error, and link: the box the about window shows when a link cannot be
//                opened) a line "frame NAME FRAMELESS BUTTONS": 1 when Qt draws no frame for it,
//                and the buttons of the title bar it draws itself ("none" without one), and a
//                line "overlap NAME CHILDREN": its shown children that reach into that bar
//                ("none"); and when ORVANTA_PROBE_ACTIVATION is set (a compositor with a seat,
//                which activates windows), "bar main ACTIVE INACTIVE ACTIVE": the colour of the
//                main window's bar while it is active, while the about window has the activation
//                and once it has it back, and "active main 1 0 1": whether it was active each time
//   start-picture.png, start-strip.png  the picture's box (krug) and the formula strip at start
//   okta-picture.png, okta-strip.png    the same for the octahedron's volume (two exponents),
//                                        chosen by clicking Объём and Октаэдр
//   main-window.png, about-window.png, error-window.png, link-window.png   each whole window
// (grabbed in process). It shows the about window (About), with the link box over it (the site's
// link, which opens nothing where no program to open it is found in PATH), and the error box
// (Compute with "x" in the radius) and closes each, and at last the main window, with the close
// box of its own title bar, or where it has none as the compositor does on a close request
// (QWindow::close), so the program ends the way it ends there.
#include "Unit1.h"
#include "Unit2.h"
#include "wayland_title_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

constexpr QRect kPictureBox(480, 192, 121, 121);
constexpr QRect kFormulaStrip(144, 272, 320, 28);  // for2's top to for1's bottom

QWidget* TitleBarOf(const QWidget* window) {
    return window->findChild<QWidget*>(QStringLiteral("TitleBar"), Qt::FindDirectChildrenOnly);
}

QAbstractButton* CloseBoxOf(const QWidget* window) {
    const QWidget* bar = TitleBarOf(window);
    return bar ? bar->findChild<QAbstractButton*>() : nullptr;
}

// The shown children of the window that reach into its title bar, by name or class.
QString OverBar(const QWidget* window) {
    const QWidget* bar = TitleBarOf(window);
    if (!bar) return QStringLiteral("none");
    QStringList children;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != bar && !child->isWindow() && child->isVisible() &&
            child->geometry().intersects(bar->geometry()))
            children << (child->objectName().isEmpty()
                             ? QString::fromLatin1(child->metaObject()->className())
                             : child->objectName());
    return children.isEmpty() ? QStringLiteral("none") : children.join(',');
}

// The colour of the bar's face, right of the title and left of the close box; "none" without one.
QString BarColour(const QWidget* window) {
    QWidget* bar = TitleBarOf(window);
    if (!bar) return QStringLiteral("none");
    const QImage face = bar->grab().toImage();
    const qreal ratio = face.devicePixelRatio();
    return face.pixelColor(QPointF(bar->width() - 40, 2).toPoint() * ratio).name();
}

// Lets the compositor's (de)activation arrive; `limit` only bounds one that never sends it.
bool WaitForActivation(const QWidget* window, bool active, int limit = 5000) {
    const QDeadlineTimer deadline(limit);
    while (window->isActiveWindow() != active && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return window->isActiveWindow();
}

// The window's frame and overlap lines of the report and its picture.
void Report(QTextStream& out, const QString& folder, const char* name, QWidget* window) {
    QStringList buttons;
    if (const QWidget* bar = TitleBarOf(window))
        for (const QAbstractButton* button : bar->findChildren<QAbstractButton*>())
            buttons << button->objectName();
    const bool frameless = window->windowFlags().testFlag(Qt::FramelessWindowHint);
    out << "frame " << name << ' ' << (frameless ? 1 : 0) << ' '
        << (buttons.isEmpty() ? QStringLiteral("none") : buttons.join(',')) << '\n'
        << "overlap " << name << ' ' << OverBar(window) << '\n';
    out.flush();
    window->grab().save(QDir(folder).filePath(QLatin1String(name) + "-window.png"));
}

// Closes the window as a user would.
void Close(QWidget* window) {
    if (QAbstractButton* close = CloseBoxOf(window))
        close->click();
    else
        window->windowHandle()->close();
}

void ReportAndClose(QTextStream& out, const QString& folder, const char* name, QWidget* window) {
    Report(out, folder, name, window);
    Close(window);
}

// Runs `step` on the message box that `show` shows, once it is on screen, while `show` runs
// its modal loop: polled, not posted, since Qt 6.8 on Wayland shows a box only after events
// posted before it have run.
void WithMessageBox(const std::function<void()>& show, const std::function<void(QWidget*)>& step) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(window) && window->isVisible()) {
                poll.stop();
                step(window);
                return;
            }
    });
    poll.start();
    show();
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
    const bool activation = qEnvironmentVariableIsSet("ORVANTA_PROBE_ACTIVATION");
    bool activeAtFirst = false, activeUnderAbout = true;
    QString activeColour, inactiveColour;
    if (activation) {
        activeAtFirst = WaitForActivation(Orvanta, true);
        activeColour = BarColour(Orvanta);
    }
    QTimer::singleShot(0, Form2, [&] {
        if (activation) {
            WaitForActivation(Form2, true);
            activeUnderAbout = WaitForActivation(Orvanta, false);
            inactiveColour = BarColour(Orvanta);
        }
        Report(out, folder, "about", Form2);
        WithMessageBox([] { Form2->Label3Click(); },  // returns when the link box has closed
                       [&](QWidget* box) { ReportAndClose(out, folder, "link", box); });
        Close(Form2);
    });
    Orvanta->Button2->click();  // returns when the about window has closed
    if (activation) {
        const bool activeAgain = WaitForActivation(Orvanta, true);
        out << "bar main " << activeColour << ' ' << inactiveColour << ' ' << BarColour(Orvanta)
            << '\n'
            << "active main " << int{activeAtFirst} << ' ' << int{activeUnderAbout} << ' '
            << int{activeAgain} << '\n';
        out.flush();
    }
    Orvanta->pr->click();
    Orvanta->r1->click();
    Orvanta->Edit1->setText(QStringLiteral("x"));
    WithMessageBox([] { Orvanta->Button1->click(); },  // returns when the error box has closed
                   [&](QWidget* box) { ReportAndClose(out, folder, "error", box); });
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
