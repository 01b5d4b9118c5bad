// The window soak as a program:
//   window_soak [--seconds N] [--seed S] [--max-text BYTES] [--run K]
// N (default 30, or ORVANTA_SOAK_SECONDS) is how long new runs are started; --run replays run K
// of seed S alone. Prints the figures at the end; exits with 1 and the last events on a fault,
// or when no event could be sent for a minute (a hang).
#include "application_setup.h"
#include "window_soak.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Takes the links the about window hands to the desktop, so that no browser starts.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    explicit LinkCatcher(WindowSoak& soak) : soak_(soak) {}
public slots:
    void open(const QUrl&) { soak_.CountLinkOpened(); }

private:
    WindowSoak& soak_;
};

SoakOptions ParseOptions(int argc, char** argv) {
    SoakOptions options;
    if (const char* seconds = std::getenv("ORVANTA_SOAK_SECONDS"))
        options.seconds = std::atof(seconds);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const char* value = argv[i + 1];
        if (name == "--seconds")
            options.seconds = std::atof(value);
        else if (name == "--seed")
            options.seed = std::strtoull(value, nullptr, 10);
        else if (name == "--max-text")
            options.maxTextBytes = std::strtoull(value, nullptr, 10);
        else if (name == "--run")
            options.onlyRun = std::atol(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            std::exit(2);
        }
    }
    if (options.maxTextBytes == 0) options.maxTextBytes = 1;
    return options;
}

}  // namespace

// The offscreen platform says what it leaves out (raising, grabbing, size hints); nothing more.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int main(int argc, char** argv) {
    const SoakOptions options = ParseOptions(argc, argv);
    qInstallMessageHandler(QuietPlatformNotes);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    PrepareApplication();

    WindowSoak soak(options);
    LinkCatcher links(soak);
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &links, "open");

    std::atomic<bool> done = false;
    std::thread watchdog([&] {
        while (!done) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            if (!done && soak.SecondsSinceProgress() > 60) {
                std::fprintf(stderr,
                             "window soak: FAILED: no event could be sent for a minute\n  %s",
                             soak.Where().c_str());
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    });
    const auto start = std::chrono::steady_clock::now();
    const int code = soak.Run();
    done = true;
    watchdog.join();
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));

    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const SoakFigures& f = soak.Figures();
    std::printf(
        "window soak, seed %llu: %ld runs, %ld events in %.0f s (%.0f per second)\n"
        "  Compute pressed %ld times: %ld answers, %ld error boxes answered\n"
        "  about window %ld times, links opened %ld, popups %ld\n"
        "  ended by Exit %ld, Alt+F4 %ld, close box %ld (each with exit code 0)\n"
        "  pastes %ld, the longest %ld characters, %.1f MB in all\n",
        static_cast<unsigned long long>(options.seed), f.runs, f.events, seconds,
        f.events / (seconds > 0 ? seconds : 1), f.computes, f.answers, f.errorBoxes, f.aboutRuns,
        f.linksOpened, f.popups, f.closedByExit, f.closedByAltF4, f.closedByCloseBox, f.pastes,
        f.longestPaste, f.pastedMegabytes);
    return code;
}

#include "window_soak_main.moc"
