// The program on Wayland. Under weston's headless backend, with no X display in its environment,
// the test build of the program (orvanta_window_probe: the program with a look from inside, see
// window_probe.cpp) makes a native xdg toplevel titled "Orvanta v2.2" whose minimum and maximum
// sizes are its fixed logical size 609 x 320, paints its pictures and its formula strip (at start
// and for the octahedron) exactly as the same build does on X (grabbed in process in both, the X
// one under Xvfb), and ends with exit code 0 when its window is closed.
//   wayland_e2e_test PATH_TO_ORVANTA_WINDOW_PROBE [gtest options]
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include <QImage>

#include "x_window.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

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

// Waits (on inotify, not by polling) until `name` exists in `folder`.
bool WaitForFile(const fs::path& folder, const std::string& name,
                 std::chrono::milliseconds timeout) {
    const int watch = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    bool found = fs::exists(folder / name);
    while (!found && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{watch, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (poll(&fd, 1, static_cast<int>(std::max<long long>(left.count(), 0))) > 0) {
            char buffer[4096];
            [[maybe_unused]] const ssize_t got = read(watch, buffer, sizeof buffer);
        }
        found = fs::exists(folder / name);
    }
    close(watch);
    return found;
}

class WaylandEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/orvanta-wayland-XXXXXX";  // mode 0700, as a runtime folder must be
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        fs::create_directory(folder_ / "wayland");
        fs::create_directory(folder_ / "x11");
        compositor_ = xwindow::Spawn(
            {"weston", "--backend=headless-backend.so", std::string("--socket=") + kSocket,
             "--width=1024", "--height=768", "--idle-time=0"},
            {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR=" + folder_.string()},
            (folder_ / "weston.log").string());
        ASSERT_TRUE(WaitForFile(folder_, kSocket, 30s)) << "weston made no socket:\n"
                                                        << ReadFile(folder_ / "weston.log");
    }

    void TearDown() override {
        if (compositor_ > 0) {
            kill(compositor_, SIGTERM);
            xwindow::WaitForExit(compositor_, 10s);
        }
        if (!folder_.empty()) fs::remove_all(folder_);
    }

    // Runs the probe build until its window is closed; its exit code.
    int RunProbe(const std::vector<std::string>& environment, const std::string& errorFile) {
        const pid_t probe = xwindow::Spawn({probePath}, environment, errorFile);
        return xwindow::WaitForExit(probe, 60s);
    }

    fs::path folder_;
    pid_t compositor_ = -1;
};

TEST_F(WaylandEndToEnd, ShowsItsFixedWindowNativelyAndPaintsAsOnX) {
    const fs::path protocol = folder_ / "client.log";
    EXPECT_EQ(RunProbe({"DISPLAY", "WAYLAND_DISPLAY=" + std::string(kSocket),
                        "XDG_RUNTIME_DIR=" + folder_.string(), "QT_QPA_PLATFORM=wayland",
                        "WAYLAND_DEBUG=1", "ORVANTA_PROBE_DIR=" + (folder_ / "wayland").string()},
                       protocol.string()),
              0)
        << "on Wayland the program did not end with 0 after its window was closed";

    const auto wayland = Report(folder_ / "wayland");
    EXPECT_EQ(wayland.count("platform") ? wayland.at("platform") : "", "wayland");
    EXPECT_EQ(wayland.count("title") ? wayland.at("title") : "", "Orvanta v2.2");
    EXPECT_EQ(wayland.count("size") ? wayland.at("size") : "", "609x320");

    // The client's own protocol log: a native xdg toplevel with that title and fixed size.
    const std::string log = ReadFile(protocol);
    EXPECT_NE(log.find(".set_title(\"Orvanta v2.2\")"), std::string::npos)
        << "no xdg toplevel title";
    EXPECT_NE(log.find("xdg_toplevel@"), std::string::npos);
    EXPECT_NE(log.find(".set_min_size(609, 320)"), std::string::npos);
    EXPECT_NE(log.find(".set_max_size(609, 320)"), std::string::npos);

    // The same build on X, for the pixels to compare.
    xwindow::VirtualServer server;
    EXPECT_EQ(RunProbe({"DISPLAY=" + server.Name(), "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb",
                        "ORVANTA_PROBE_DIR=" + (folder_ / "x11").string()},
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
