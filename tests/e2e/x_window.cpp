/*
 * Starts programs and a private Xvfb as child processes, finds their windows by title, and asks
 * those windows to close or to answer a ping. The waits turn one deadline into the time left for
 * each poll, on the X connection, on a process descriptor or on both. Exited only looks at a
 * child, while WaitForExit collects it, so a pid stays valid until that call. WaitForMappedWindow
 * and WaitForUnmapped select no events themselves: the caller must have selected them, on the root
 * for instance, before the window changes.
 */
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

extern char** environ;

namespace xwindow {
namespace {

using Clock = std::chrono::steady_clock;

// Reads at most 1024 units of 32 bits, so 4096 bytes of text. A property that is absent or not
// made of 8-bit items gives an empty string.
std::string Property(Display* display, Window window, Atom property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 8) value.assign(reinterpret_cast<const char*>(data), count);
        // Xlib allocates the data whatever its format, so it is freed even when nothing was
        // copied.
        XFree(data);
    }
    return value;
}

// The window itself or, below a window manager's frame, the first child carrying the title.
std::optional<Window> FindTitled(Display* display, Window window, const std::string& title,
                                 int depth) {
    // The window is tried before its children; a depth of 2 reaches down to its grandchildren.
    if (Title(display, window) == title) return window;
    if (depth == 0) return std::nullopt;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = FindTitled(display, children[i], title, depth - 1);
    if (children) XFree(children);
    return found;
}

// A descriptor that becomes readable when the process ends (-1 where the kernel lacks it).
int ProcessDescriptor(pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
    return -1;
#endif
}

// WNOWAIT leaves an ended child uncollected, so its status can still be fetched later. With
// WNOHANG the call also succeeds when nothing has ended, leaving si_pid at 0, hence the comparison
// with pid.
bool Exited(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Never negative, since poll would take a negative timeout as waiting forever.
int Remaining(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

std::string Title(Display* display, Window window) {
    std::string title = Property(display, window, XInternAtom(display, "_NET_WM_NAME", False));
    // The older WM_NAME counts only when _NET_WM_NAME is missing or empty.
    if (title.empty()) title = Property(display, window, XA_WM_NAME);
    return title;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
            const std::string& errorFile) {
    std::vector<std::string> merged;
    // Entries of `environment` replace inherited ones of the same name, and a bare name without
    // '=' only removes: "DISPLAY=:5" replaces an inherited "DISPLAY=:0", while "DISPLAY" just
    // drops it. The '=' in the prefix comparison keeps "LANGUAGE=en" from overriding LANG.
    for (char** entry = environ; *entry; ++entry) {
        const std::string item(*entry);
        const std::string name = item.substr(0, item.find('='));
        bool overridden = false;
        for (const std::string& added : environment)
            overridden |= added == name || added.rfind(name + '=', 0) == 0;
        if (!overridden) merged.push_back(item);
    }
    for (const std::string& added : environment)
        if (added.find('=') != std::string::npos) merged.push_back(added);

    // These arrays point into the strings of argv and merged, which must stay unchanged until the
    // spawn call returns. Both end with a null pointer, as exec requires.
    std::vector<char*> args, env;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    for (const std::string& item : merged)
        env.push_back(const_cast<char*>(item.c_str()));
    env.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errorFile.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    // The error comes back as the return value, not in errno.
    const int error = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
    return pid;
}

std::optional<Window> WaitForMappedWindow(Display* display, pid_t pid, const std::string& title,
                                          std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const int processFd = ProcessDescriptor(pid);
    std::optional<Window> found;
    while (!found) {
        // Xlib may already have read events into its own queue, where poll cannot see them, so the
        // queue is emptied before each wait. Events of other kinds taken out here are dropped.
        while (!found && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                found = FindTitled(display, event.xmap.window, title, 2);
            else if (event.type == ReparentNotify &&
                     event.xreparent.parent != DefaultRootWindow(display))
                // Into a window manager's frame; a window handed back to the root is not shown.
                found = FindTitled(display, event.xreparent.parent, title, 2);
        }
        if (found) break;
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {processFd, POLLIN, 0}};
        // With a process descriptor poll wakes as soon as the program ends. Without one the wait
        // is cut to 50 ms, so that Exited is asked often enough to notice.
        const int wait = processFd >= 0 ? Remaining(deadline) : std::min(Remaining(deadline), 50);
        if (poll(fds, processFd >= 0 ? 2 : 1, wait) < 0 && errno != EINTR) break;
        if (Exited(pid) || Clock::now() >= deadline) break;
    }
    if (processFd >= 0) close(processFd);
    return found;
}

// Counts only an UnmapNotify still to be read, not the window's present state: if an earlier call
// has already taken that event, this one runs to its timeout. Other events met on the way are
// discarded.
bool WaitForUnmapped(Display* display, Window window, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == UnmapNotify && event.xunmap.window == window) return true;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        if (Remaining(deadline) == 0 || poll(&fd, 1, Remaining(deadline)) == 0) return false;
    }
}

// This is a request the program handles itself and may decline, so the result has to be waited for
// separately. With an empty event mask the message goes to the client that created the window.
void RequestClose(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool Ping(Display* display, Window window, std::chrono::milliseconds timeout) {
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer comes to the root window as a structure event.
    const Window root = DefaultRootWindow(display);
    // XSelectInput replaces this client's whole mask on the root, so the present mask is read and
    // extended. Otherwise a SubstructureNotifyMask set by the caller would be lost, and later
    // waits for mapped windows would hear nothing.
    XWindowAttributes rootAttributes{};
    XGetWindowAttributes(display, root, &rootAttributes);
    XSelectInput(display, root, rootAttributes.your_event_mask | StructureNotifyMask);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = CurrentTime;
    // The program sends the message back with its window field changed to the root, so this item
    // is what tells whose answer it is.
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    struct Wanted {
        Atom protocols, ping;
        Window window;
    } wanted{protocols, ping, window};
    // Only a matching answer leaves the queue; map and unmap events stay for the other waits. No
    // timestamp is compared, so a late answer to an earlier ping of the same window counts too.
    const auto isAnswer = [](Display*, XEvent* e, XPointer arg) -> Bool {
        const auto* w = reinterpret_cast<const Wanted*>(arg);
        return e->type == ClientMessage && e->xclient.message_type == w->protocols &&
               static_cast<Atom>(e->xclient.data.l[0]) == w->ping &&
               static_cast<Window>(e->xclient.data.l[2]) == w->window;
    };
    const Clock::time_point deadline = Clock::now() + timeout;
    for (;;) {
        XEvent answer;
        // Checked before the deadline, so even a zero timeout looks once.
        if (XCheckIfEvent(display, &answer, isAnswer, reinterpret_cast<XPointer>(&wanted)))
            return true;
        if (Remaining(deadline) == 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, std::min(Remaining(deadline), 20));
    }
}

// Gives the exit code, or -1 when a signal ended the process or it had to be killed at the
// timeout: exit(3) gives 3, an abort gives -1. A zero timeout kills a process that still runs. The
// pid is collected here and must not be used afterwards.
int WaitForExit(pid_t pid, std::chrono::milliseconds timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const int processFd = ProcessDescriptor(pid);
    while (!Exited(pid) && Clock::now() < deadline) {
        if (processFd >= 0) {
            pollfd fd{processFd, POLLIN, 0};
            poll(&fd, 1, Remaining(deadline));
        } else {
            usleep(20000);
        }
    }
    if (processFd >= 0) close(processFd);
    // Noted before the kill, so that a process stopped here is not reported as having ended by
    // itself.
    const bool ended = Exited(pid);
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

VirtualServer::VirtualServer(const std::string& screen) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) throw std::runtime_error("cannot make a pipe for Xvfb");
    const std::string fd = std::to_string(pipeFds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Xvfb inherits the write end under the number passed as -displayfd and has no use for the
    // read end.
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // With -displayfd Xvfb picks a free display number itself; -noreset keeps it from resetting
    // when its last client disconnects.
    std::vector<std::string> argv = {"Xvfb", "-displayfd", fd,    "-screen", "0", screen, "-dpi",
                                     "96",   "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> args;
    for (std::string& arg : argv)
        args.push_back(arg.data());
    args.push_back(nullptr);
    const int error = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of the write end closed, read reports the end of the pipe if Xvfb
    // dies, instead of the loop waiting out its 30 seconds.
    close(pipeFds[1]);
    if (error != 0) {
        close(pipeFds[0]);
        throw std::runtime_error(std::string("cannot start Xvfb (tools/install-deps.sh installs "
                                             "it): ") +
                                 std::strerror(error));
    }
    // Xvfb writes the display number once it accepts connections.
    std::string number;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(30);
    for (;;) {
        pollfd pfd{pipeFds[0], POLLIN, 0};
        if (poll(&pfd, 1, Remaining(deadline)) <= 0) break;
        char buffer[32];
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
        if (number.find('\n') != std::string::npos) break;
    }
    close(pipeFds[0]);
    // The newline marks the number as complete: without it a "1" might be the start of "12". "5\n"
    // becomes ":5".
    if (number.empty() || number.find('\n') == std::string::npos) {
        // A constructor that throws gets no destructor call, so the child is ended and collected
        // here.
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not report its display");
    }
    name_ = ":" + number.substr(0, number.find('\n'));
}

VirtualServer::~VirtualServer() {
    if (pid_ > 0) {
        // SIGTERM lets Xvfb shut down in order and remove its lock file; WaitForExit kills it if
        // it still runs after 5 seconds.
        kill(pid_, SIGTERM);
        WaitForExit(pid_, std::chrono::seconds(5));
    }
}

}  // namespace xwindow
