// The program on Wayland. Under weston's headless backend, with no X display in its environment,
// the test build of the program (orvanta_window_probe: the program with a look from inside, see
// window_probe.cpp) makes a native xdg toplevel with the menu entry's app id, titled "Orvanta
// v2.2", whose minimum and maximum sizes are its fixed size; Qt draws no frame for any of its
// three windows nor for the box the about window shows when a link cannot be opened (Qt's frame
// always offers minimise and maximise) and each draws a title bar of its own with a close box
// only, which closes it, with nothing of the window under it, painted darker while the window is
// active (checked where weston activates windows: its x11 backend); the main window's content
// is 609 x 320 below that bar and paints its pictures and its formula strip (at start and for
// the octahedron) exactly as the same build does on X (grabbed in process in both, the X one
// under Xvfb); and the program ends with exit code 0 when its window is closed.
//   wayland_e2e_test PATH_TO_ORVANTA_WINDOW_PROBE [gtest options]
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include <QImage>

#include "x_window.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string probePath;
constexpr char kSocket[] = "orvanta-e2e";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "name value" lines of the probe's report.
std::map<std::string, std::string> Report(const fs::path& folder) {
    std::map<std::string, std::string> values;
    std::istringstream lines(ReadFile(folder / "report.txt"));
    for (std::string line; std::getline(lines, line);) {
        const auto space = line.find(' ');
        if (space != std::string::npos) values[line.substr(0, space)] = line.substr(space + 1);
    }
    return values;
}

// Weston's notice that it serves clients, as a service manager receives it: the compositor's
// systemd-notify module sends "READY=1" to NOTIFY_SOCKET once its socket listens and its shell
// is loaded. Its socket file alone is no such sign: it appears at bind(), before listen(), and a
// client that connects in between is refused (the test's one failure beside a package build).
class ReadyNotice {
public:
    explicit ReadyNotice(const fs::path& path) : path_(path) {
        socket_ = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        bound_ = socket_ >= 0 &&
                 bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~ReadyNotice() {
        if (socket_ >= 0) close(socket_);
    }
    ReadyNotice(const ReadyNotice&) = delete;
    ReadyNotice& operator=(const ReadyNotice&) = delete;

    // Waits for "READY=1", or for `process` to end first; `limit` only bounds a hang.
    bool Wait(pid_t process, std::chrono::milliseconds limit) {
        if (!bound_) return false;
        const int ended = static_cast<int>(syscall(SYS_pidfd_open, process, 0));
        const auto deadline = std::chrono::steady_clock::now() + limit;
        bool ready = false;
        while (!ready && std::chrono::steady_clock::now() < deadline) {
            pollfd fds[2] = {{socket_, POLLIN, 0}, {ended, POLLIN, 0}};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (poll(fds, ended >= 0 ? 2 : 1,
                     static_cast<int>(std::max<long long>(left.count(), 0))) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                char message[256] = {};
                const ssize_t got = recv(socket_, message, sizeof message - 1, 0);
                ready = got > 0 && std::string(message, static_cast<size_t>(got)).find("READY=1") !=
                                       std::string::npos;
            } else if (fds[1].revents & POLLIN) {
                break;  // the compositor ended without serving
            }
        }
        if (ended >= 0) close(ended);
        return ready;
    }

    std::string Environment() const { return "NOTIFY_SOCKET=" + path_.string(); }

private:
    fs::path path_;
    int socket_ = -1;
    bool bound_ = false;
};

class WaylandEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/orvanta-wayland-XXXXXX";  // mode 0700, as a runtime folder must be
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        fs::create_directory(folder_ / "wayland");
        fs::create_directory(folder_ / "x11");
    }

    // Starts weston with `backend` (its options) and waits until it serves clients.
    void StartCompositor(const std::vector<std::string>& backend, const std::string& display) {
        ReadyNotice ready(folder_ / "notify");
        std::vector<std::string> command = {"weston",        std::string("--socket=") + kSocket,
                                            "--width=1024",  "--height=768",
                                            "--idle-time=0", "--modules=systemd-notify.so"};
        command.insert(command.end(), backend.begin(), backend.end());
        compositor_ = xwindow::Spawn(command,
                                     {display, "WAYLAND_DISPLAY",
                                      "XDG_RUNTIME_DIR=" + folder_.string(), ready.Environment()},
                                     (folder_ / "weston.log").string());
        ASSERT_TRUE(ready.Wait(compositor_, 60s)) << "weston did not become ready:\n"
                                                  << ReadFile(folder_ / "weston.log");
    }

    void TearDown() override {
        if (compositor_ > 0) {
            kill(compositor_, SIGTERM);
            xwindow::WaitForExit(compositor_, 10s);
        }
        nested_.reset();
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Runs the probe build until its window is closed; its exit code.
    int RunProbe(const std::vector<std::string>& environment, const std::string& errorFile) {
        const pid_t probe = xwindow::Spawn({probePath}, environment, errorFile);
        return xwindow::WaitForExit(probe, 60s);
    }

    fs::path folder_;
    pid_t compositor_ = -1;
    std::unique_ptr<xwindow::VirtualServer> nested_;  // the X display weston's x11 backend uses
};

// No program to open a link with, in either run: the about window's link shows its box. And no
// Qt decorations: every window is frameless and draws its own bar (the report says so from the
// window's flags), and without them Qt's Wayland platform loads no EGL driver, whose start-up
// allocation Mesa keeps to the end (the sanitizer build would report it).
const std::vector<std::string> kPlainDesktop = {"PATH=/nonexistent", "BROWSER", "DEFAULT_BROWSER",
                                                "QT_WAYLAND_DISABLE_WINDOWDECORATION=1"};

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(WaylandEndToEnd, ShowsItsFixedWindowNativelyAndPaintsAsOnX) {
    ASSERT_NO_FATAL_FAILURE(StartCompositor({"--backend=headless-backend.so"}, "DISPLAY"));
    const fs::path protocol = folder_ / "client.log";
    EXPECT_EQ(
        RunProbe(Joined({"DISPLAY", "WAYLAND_DISPLAY=" + std::string(kSocket),
                         "XDG_RUNTIME_DIR=" + folder_.string(), "QT_QPA_PLATFORM=wayland",
                         "WAYLAND_DEBUG=1", "ORVANTA_PROBE_DIR=" + (folder_ / "wayland").string()},
                        kPlainDesktop),
                 protocol.string()),
        0)
        << "on Wayland the program did not end with 0 after its window was closed";

    auto wayland = Report(folder_ / "wayland");
    EXPECT_EQ(wayland["platform"], "wayland");
    EXPECT_EQ(wayland["title"], "Orvanta v2.2");
    EXPECT_EQ(wayland["content"], "609x320");
    // Every window: no frame from Qt ("1"), and a title bar of its own that offers the close box
    // alone, which the probe then clicked to close the window, and none of the window's
    // controls or texts under it (a message box's first line is laid out below it).
    const std::string report = ReadFile(folder_ / "wayland" / "report.txt");
    for (const char* window : {"main", "about", "error", "link"}) {
        EXPECT_NE(report.find(std::string("frame ") + window + " 1 close\n"), std::string::npos)
            << window << ": Qt draws its frame (with minimise and maximise), or the window's own "
            << "title bar offers more than the close box, or none:\n"
            << report;
        EXPECT_NE(report.find(std::string("overlap ") + window + " none\n"), std::string::npos)
            << window << ": a child of the window reaches into its title bar:\n"
            << report;
    }

    // The client's own protocol log: a native xdg toplevel with the menu entry's app id, that
    // title and a fixed size (its content and the title bar).
    const std::string log = ReadFile(protocol);
    EXPECT_NE(log.find(".set_app_id(\"org.example.orvanta\")"), std::string::npos)
        << "the app id is not the menu entry's (org.example.orvanta.desktop)";
    EXPECT_NE(log.find(".set_title(\"Orvanta v2.2\")"), std::string::npos)
        << "no xdg toplevel title";
    // libwayland writes an object as xdg_toplevel@N up to 1.22, as xdg_toplevel#N from 1.23.
    EXPECT_TRUE(log.find("xdg_toplevel@") != std::string::npos ||
                log.find("xdg_toplevel#") != std::string::npos);
    const std::string size = wayland["size"];
    const std::string pair =
        size.substr(0, size.find('x')) + ", " + size.substr(size.find('x') + 1);
    EXPECT_NE(log.find(".set_min_size(" + pair + ")"), std::string::npos) << size;
    EXPECT_NE(log.find(".set_max_size(" + pair + ")"), std::string::npos) << size;

    // The same build on X, for the pixels to compare.
    xwindow::VirtualServer server;
    EXPECT_EQ(RunProbe(Joined({"DISPLAY=" + server.Name(), "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
                               "ORVANTA_PROBE_DIR=" + (folder_ / "x11").string()},
                              kPlainDesktop),
                       (folder_ / "x11.log").string()),
              0);
    EXPECT_EQ(Report(folder_ / "x11")["platform"], "xcb");
    for (const char* grab :
         {"start-picture.png", "start-strip.png", "okta-picture.png", "okta-strip.png"}) {
        SCOPED_TRACE(grab);
        const QImage onWayland(QString::fromStdString((folder_ / "wayland" / grab).string()));
        const QImage onX(QString::fromStdString((folder_ / "x11" / grab).string()));
        ASSERT_FALSE(onWayland.isNull());
        ASSERT_FALSE(onX.isNull());
        EXPECT_EQ(onWayland.convertToFormat(QImage::Format_RGB32),
                  onX.convertToFormat(QImage::Format_RGB32))
            << "the window paints differently on Wayland";
    }
}

// The title bar shows whether its window is active: the main window's bar changes while the
// about window has the activation and is as before once the main window has it back. Weston's
// headless backend has no seat and activates nothing; its x11 backend, in an Xvfb of its own,
// takes its seat from that server.
TEST_F(WaylandEndToEnd, TheTitleBarShowsWhetherItsWindowIsActive) {
    nested_ = std::make_unique<xwindow::VirtualServer>();
    ASSERT_NO_FATAL_FAILURE(StartCompositor({"--backend=x11-backend.so", "--use-pixman"},
                                            "DISPLAY=" + nested_->Name()));
    EXPECT_EQ(RunProbe(Joined({"DISPLAY", "WAYLAND_DISPLAY=" + std::string(kSocket),
                               "XDG_RUNTIME_DIR=" + folder_.string(), "QT_QPA_PLATFORM=wayland",
                               "ORVANTA_PROBE_ACTIVATION=1",
                               "ORVANTA_PROBE_DIR=" + (folder_ / "wayland").string()},
                              kPlainDesktop),
                       (folder_ / "client.log").string()),
              0);
    auto wayland = Report(folder_ / "wayland");
    EXPECT_EQ(wayland["platform"], "wayland");
    EXPECT_EQ(wayland["active"], "main 1 0 1") << "the compositor's activation did not arrive";
    std::istringstream bar(wayland["bar"]);
    std::string name, active, inactive, activeAgain;
    bar >> name >> active >> inactive >> activeAgain;
    EXPECT_EQ(name, "main");
    EXPECT_NE(active, "none");
    EXPECT_NE(active, inactive) << "the bar looks the same while the window is inactive";
    EXPECT_EQ(active, activeAgain) << "the bar does not come back to its active look";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_ORVANTA_WINDOW_PROBE [gtest options]\n", argv[0]);
        return 2;
    }
    probePath = argv[1];
    return RUN_ALL_TESTS();
}
