// Small Xlib helpers shared by the end-to-end test and the start-up benchmark: start a program,
// wait (on X events, not by polling) for its window with a given title to be mapped, ask it to
// close the way a window manager does, and wait for it to exit.
#pragma once

#include <X11/Xlib.h>

#include <sys/types.h>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace xwindow {

// The window's title: _NET_WM_NAME (UTF-8) or else WM_NAME, as stored; empty when it has none.
std::string Title(Display* display, Window window);

// Starts `argv` with `environment` added to this process's environment (NAME=value items
// override, a bare NAME removes the variable), its standard error going to `errorFile` when one
// is named. Returns the child's process id; throws std::runtime_error when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::string& errorFile = {});

// Waits until a top-level window titled `title` is mapped on `display`, or the process `pid`
// ends, or `timeout` passes. The caller must have selected SubstructureNotifyMask on the root
// window before starting the process, so no map can be missed. Works with and without a window
// manager (a frame's map is traced down to the client window).
std::optional<Window> WaitForMappedWindow(Display* display, pid_t pid, const std::string& title,
                                          std::chrono::milliseconds timeout);

// Waits until `window` is unmapped (SubstructureNotifyMask on the root selected, as above).
bool WaitForUnmapped(Display* display, Window window, std::chrono::milliseconds timeout);

// Sends WM_DELETE_WINDOW to `window`, as a window manager's close box or Alt+F4 does.
void RequestClose(Display* display, Window window);

// Sends `window` a _NET_WM_PING and waits for its program's answer. The program answers only
// after it has handled every event that reached it before, so input sent earlier has been
// handled when this returns true. Other events stay queued.
bool Ping(Display* display, Window window, std::chrono::milliseconds timeout);

// Waits for `pid` to exit and returns its exit code, or -1 when it was ended by a signal or
// did not end within `timeout` (it is then killed).
int WaitForExit(pid_t pid, std::chrono::milliseconds timeout);

// A private X server (Xvfb) at 96 dots per inch on a free display it picks itself (-displayfd).
class VirtualServer {
public:
    explicit VirtualServer(const std::string& screen = "1024x768x24");
    ~VirtualServer();
    VirtualServer(const VirtualServer&) = delete;
    VirtualServer& operator=(const VirtualServer&) = delete;

    const std::string& Name() const { return name_; }  // ":N"

private:
    pid_t pid_ = -1;
    std::string name_;
};

}  // namespace xwindow
