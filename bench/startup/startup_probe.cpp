// Starts one program on the X display named by DISPLAY and prints, on one line, the seconds
// from its start to the mapping of its window titled TITLE and its peak resident memory (KiB,
// VmHWM) at that moment; then closes the window as a window manager would and waits for the
// program to end. Exit code 0 only when the window appeared and the program ended with 0.
//   startup_probe TITLE PROGRAM [ARGUMENTS...]
#include "x_window.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const std::string title = argv[1];
    const std::vector<std::string> program(argv + 2, argv + argc);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = xwindow::Spawn(program, {"QT_QPA_PLATFORM=xcb"});
    const auto window = xwindow::WaitForMappedWindow(display, pid, title, std::chrono::seconds(30));
    const auto mapped = std::chrono::steady_clock::now();
    const long peak = PeakResidentKiB(pid);

    if (!window) {
        std::fprintf(stderr, "startup_probe: no window \"%s\" from %s\n", title.c_str(), argv[2]);
        xwindow::WaitForExit(pid, std::chrono::milliseconds(0));
        XCloseDisplay(display);
        return 1;
    }
    std::printf("%.6f %ld\n", std::chrono::duration<double>(mapped - start).count(), peak);
    std::fflush(stdout);
    xwindow::RequestClose(display, *window);
    const int code = xwindow::WaitForExit(pid, std::chrono::seconds(10));
    XCloseDisplay(display);
    if (code != 0) std::fprintf(stderr, "startup_probe: %s ended with %d\n", argv[2], code);
    return code == 0 ? 0 : 1;
}
