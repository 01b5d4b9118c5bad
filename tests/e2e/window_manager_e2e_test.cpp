// The program's three windows (the main window, the about window, the error box) under real
// window managers in Xvfb, judged by each window manager's own view, _NET_WM_ALLOWED_ACTIONS:
// - xfwm4 and icewm offer neither minimise nor maximise nor resize;
// - openbox keeps minimise on purpose but offers neither maximise nor resize; minimising the
//   about window (openbox minimises the main window with it) and restoring it leaves both working.
// Each window closes through the window manager, as by its close box, with its designed
// behaviour: the about window hides, the error box goes and the program goes on, the main window
// ends the program with exit code 0. Both windows carry the program's 32 x 32 icon, and every
// window the Motif hints the program writes (the window managers' verdict follows from them).
//   window_manager_e2e_test PATH_TO_ORVANTA [gtest options]
// GoogleTest comes before Xlib, whose macros (None, Bool, Status) would break it.
#include <gtest/gtest.h>

#include "program_under_test.h"
#include "window_pixels.h"
#include "x_input.h"
#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <poll.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr char kMainTitle[] = "Orvanta v2.2";
constexpr char kAboutTitle[] = "О Программе Orvanta v2.2";
constexpr char kErrorBoxTitle[] = "orvanta";  // the application title, from the file name

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }  // windows go away while we look

struct WindowManager {
    const char* name;
    std::vector<std::string> command;
    bool keepsMinimise;  // openbox ignores the Motif minimise function by design
    // openbox animates minimising and restoring and drops clicks meanwhile; the test runs it
    // with its own settings but without that animation, so no click has to wait for it.
    bool stillIconify = false;
};

void PrintTo(const WindowManager& manager, std::ostream* out) { *out << manager.name; }

const WindowManager kWindowManagers[] = {
    // xfwm4 reads its settings over a session bus, so it gets one of its own.
    {"xfwm4",
     {"dbus-run-session", "--", "xfwm4", "--compositor=off", "--sm-client-disable"},
     false},
    {"icewm", {"icewm"}, false},
    {"openbox", {"openbox"}, true, true},
};

std::vector<long> LongProperty(Display* display, Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                           type, &actual, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

std::vector<std::string> AllowedActions(Display* display, Window window) {
    std::vector<std::string> names;
    for (long atom : LongProperty(display, window, "_NET_WM_ALLOWED_ACTIONS", XA_ATOM)) {
        char* name = XGetAtomName(display, static_cast<Atom>(atom));
        if (name) names.emplace_back(name), XFree(name);
    }
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : " ") + name;
    return text;
}

// ICCCM WM_STATE: 1 normal, 3 iconic; 0 when the window is not managed (or gone).
long WmState(Display* display, Window window) {
    const Atom type = XInternAtom(display, "WM_STATE", False);
    const std::vector<long> state = LongProperty(display, window, "WM_STATE", type);
    return state.empty() ? 0 : state[0];
}

bool Viewable(Display* display, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The window the window manager calls active (_NET_ACTIVE_WINDOW on the root).
Window ActiveWindow(Display* display) {
    const std::vector<long> active =
        LongProperty(display, DefaultRootWindow(display), "_NET_ACTIVE_WINDOW", XA_WINDOW);
    return active.empty() ? None : static_cast<Window>(active[0]);
}

// The Motif hints the program writes itself (flags, functions, decorations, input mode,
// status): functions and decorations both given; move and close; border, title and window menu.
// Without the decorations flag or the title bit, xfwm4 and icewm draw no title bar.
constexpr long kMotifFlags = 1 | 2;             // functions, decorations
constexpr long kMotifFunctions = 4 | 32;        // move, close
constexpr long kMotifDecorations = 2 | 8 | 16;  // border, title, menu

bool HasIcon32(Display* display, Window window) {
    const std::vector<long> icon = LongProperty(display, window, "_NET_WM_ICON", XA_CARDINAL);
    for (std::size_t i = 0; i + 2 <= icon.size(); i += 2 + icon[i] * icon[i + 1])
        if (icon[i] == 32 && icon[i + 1] == 32) return true;
    return false;
}

// Waits, on X events, until `done` holds. The windows concerned must have the events selected
// that change the answer (PropertyChangeMask, StructureNotifyMask).
bool WaitFor(Display* display, const std::function<bool()>& done, Clock::duration timeout = 10s) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        if (done()) return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
}

// A request to the window manager about `window`, as a pager or taskbar sends it.
void AskWindowManager(Display* display, Window window, const char* type, long first,
                      long second = 0) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

constexpr long kFromPager = 2;  // source indication of _NET_CLOSE_WINDOW and _NET_ACTIVE_WINDOW

class WindowManagerEndToEnd : public ::testing::TestWithParam<WindowManager> {
protected:
    void SetUp() override {
        server_ = std::make_unique<xwindow::VirtualServer>();
        display_ = XOpenDisplay(server_->Name().c_str());
        ASSERT_NE(display_, nullptr);
        XSetErrorHandler(IgnoreXErrors);
        const Window root = DefaultRootWindow(display_);
        XSelectInput(display_, root, SubstructureNotifyMask | PropertyChangeMask);
        XSync(display_, False);
        std::vector<std::string> command = GetParam().command;
        if (GetParam().stillIconify) {
            const std::string settings = StillIconifySettings();
            if (!settings.empty()) command.insert(command.end(), {"--config-file", settings});
        }
        manager_ = xwindow::Spawn(command, {"DISPLAY=" + server_->Name(), "NO_AT_BRIDGE=1"});
        const bool ready = WaitFor(display_, [&] {
            return !LongProperty(display_, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW).empty();
        });
        ASSERT_TRUE(ready) << GetParam().name << " did not take the screen";
        ASSERT_TRUE(WaitUntilManaging()) << GetParam().name << " manages no window";
    }

    // A window manager announces itself before its event loop runs, and a window mapped in that
    // time can stay unanswered (openbox) until some other event wakes it. So a window of the test's
    // own is mapped first, with a root property touched now and then as that other event, until
    // the window manager manages it.
    bool WaitUntilManaging() {
        const Window root = DefaultRootWindow(display_);
        const Window probe = XCreateSimpleWindow(display_, root, 0, 0, 10, 10, 0, 0, 0);
        XSelectInput(display_, probe, PropertyChangeMask | StructureNotifyMask);
        XMapWindow(display_, probe);
        const Atom nudge = XInternAtom(display_, "_ORVANTA_TEST_NUDGE", False);
        bool managed = false;
        for (long attempt = 0; attempt < 50 && !managed; ++attempt) {
            managed = WaitFor(
                display_, [&] { return WmState(display_, probe) == NormalState; }, 200ms);
            XChangeProperty(display_, root, nudge, XA_CARDINAL, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(&attempt), 1);
        }
        XDestroyWindow(display_, probe);
        XSync(display_, False);
        return managed;
    }

    // The desktop's openbox settings with <animateIconify>no</animateIconify>, in a folder of
    // the test's own; empty when there are none to copy.
    std::string StillIconifySettings() {
        std::ifstream system("/etc/xdg/openbox/rc.xml");
        if (!system) return {};
        std::string text((std::istreambuf_iterator<char>(system)),
                         std::istreambuf_iterator<char>());
        const std::string on = "<animateIconify>yes</animateIconify>";
        if (const auto at = text.find(on); at != std::string::npos)
            text.replace(at, on.size(), "<animateIconify>no</animateIconify>");
        char folder[] = "/tmp/orvanta-openbox-XXXXXX";
        if (!mkdtemp(folder)) return {};
        settingsFolder_ = folder;
        const std::string path = settingsFolder_ + "/rc.xml";
        std::ofstream(path) << text;
        return path;
    }

    void TearDown() override {
        if (program_ > 0) xwindow::WaitForExit(program_, 0ms);
        if (display_) XCloseDisplay(display_);
        // Each window manager ends with its display (and dbus-run-session then ends its bus).
        server_.reset();
        if (manager_ > 0) xwindow::WaitForExit(manager_, 10s);
        if (!settingsFolder_.empty()) std::filesystem::remove_all(settingsFolder_);
    }

    // Waits for the window titled `title` to be mapped and managed, and selects its events.
    Window Shown(const char* title) {
        const auto found = xwindow::WaitForMappedWindow(display_, program_, title, 10s);
        if (!found) {
            ADD_FAILURE() << "no window \"" << title << "\" appeared";
            return None;
        }
        XSelectInput(display_, *found, PropertyChangeMask | StructureNotifyMask | FocusChangeMask);
        const bool managed = WaitFor(display_, [&] {
            return Viewable(display_, *found) && WmState(display_, *found) == NormalState &&
                   !AllowedActions(display_, *found).empty();
        });
        EXPECT_TRUE(managed) << "\"" << title << "\" was not shown by the window manager";
        return *found;
    }

    // The window manager's verdict on one of the program's windows.
    void ExpectFixedDialog(Window window, const char* what, bool icon) {
        SCOPED_TRACE(what);
        const std::vector<std::string> actions = AllowedActions(display_, window);
        const std::string all = Joined(actions);
        EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_CLOSE")) << all;
        EXPECT_TRUE(Has(actions, "_NET_WM_ACTION_MOVE")) << all;
        EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_RESIZE")) << all;
        EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_HORZ")) << all;
        EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MAXIMIZE_VERT")) << all;
        if (!GetParam().keepsMinimise) {
            EXPECT_FALSE(Has(actions, "_NET_WM_ACTION_MINIMIZE")) << all;
        }
        if (icon) {
            EXPECT_TRUE(HasIcon32(display_, window)) << "no 32 x 32 icon";
        }
        const Atom motif = XInternAtom(display_, "_MOTIF_WM_HINTS", False);
        const std::vector<long> hints = LongProperty(display_, window, "_MOTIF_WM_HINTS", motif);
        ASSERT_GE(hints.size(), 3u) << "no _MOTIF_WM_HINTS";
        EXPECT_EQ(hints[0], kMotifFlags) << "the hints' flags";
        EXPECT_EQ(hints[1], kMotifFunctions) << "the hints' functions";
        EXPECT_EQ(hints[2], kMotifDecorations) << "the hints' decorations";
    }

    Window StartProgram() {
        program_ = xwindow::Spawn({ProgramUnderTest()}, {"DISPLAY=" + server_->Name(),
                                                         "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
        return Shown(kMainTitle);
    }

    // The about window closes, the main window is active again, and About shows it once more.
    void ExpectAboutWindowClosesAndShowsAgain(Window main, Window about) {
        CloseByWindowManager(about, "the about window");
        EXPECT_TRUE(WaitFor(display_, [&] { return ActiveWindow(display_) == main; }))
            << "the main window is not active again after the about window closed";
        xinput::Click(display_, main, 24 + 37, 192 + 12);
        const Window again = Shown(kAboutTitle);
        ASSERT_NE(again, None) << "About no longer works";
        CloseByWindowManager(again, "the about window, shown again");
    }

    int CloseProgram(Window main) {
        AskWindowManager(display_, main, "_NET_CLOSE_WINDOW", CurrentTime, kFromPager);
        const int code = xwindow::WaitForExit(program_, 10s);
        program_ = -1;
        return code;
    }

    // The close box, through the window manager; the window is then hidden or gone.
    void CloseByWindowManager(Window window, const char* what) {
        AskWindowManager(display_, window, "_NET_CLOSE_WINDOW", CurrentTime, kFromPager);
        EXPECT_TRUE(WaitFor(display_, [&] { return !Viewable(display_, window); }))
            << what << " did not close";
    }

    std::unique_ptr<xwindow::VirtualServer> server_;
    Display* display_ = nullptr;
    pid_t manager_ = -1;
    pid_t program_ = -1;
    std::string settingsFolder_;
};

// About is Button2 at (24, 192), Compute Button1 at (24, 160), both 75 x 25; Edit1 at (480, 16).
TEST_P(WindowManagerEndToEnd, WindowsAreFixedDialogsThatCloseAsDesigned) {
    const Window main = StartProgram();
    ASSERT_NE(main, None);
    ExpectFixedDialog(main, "main window", true);

    xinput::Click(display_, main, 24 + 37, 192 + 12);
    const Window about = Shown(kAboutTitle);
    ASSERT_NE(about, None);
    ExpectFixedDialog(about, "about window", true);
    ExpectAboutWindowClosesAndShowsAgain(main, about);

    // Compute with a field that holds no number shows the error box; closing it goes on. A
    // window manager may hold a click for a moment (to focus or raise the window) where a key
    // does not wait, so the key is typed once Edit1 shows that the click reached it.
    const QRect edit(480, 16, 100, 20);
    const QImage before = xpixels::Grab(display_, main).copy(edit);
    xinput::Click(display_, main, 480 + 60, 16 + 10);
    bool reached = false;
    for (const auto deadline = Clock::now() + 10s; !reached && Clock::now() < deadline;) {
        std::this_thread::sleep_for(20ms);
        reached = xpixels::Grab(display_, main).copy(edit) != before;
    }
    EXPECT_TRUE(reached) << "Edit1 did not take the focus";
    xinput::PressKey(display_, XK_x);
    xinput::Click(display_, main, 24 + 37, 160 + 12);
    const Window box = Shown(kErrorBoxTitle);
    ASSERT_NE(box, None);
    ExpectFixedDialog(box, "error box", false);
    CloseByWindowManager(box, "the error box");
    EXPECT_TRUE(WaitFor(display_, [&] { return ActiveWindow(display_) == main; }))
        << "the main window is not active again after the error box closed";
    EXPECT_EQ(CloseProgram(main), 0) << "closing the main window";
}

// openbox keeps minimise: minimising the about window takes the main window along, restoring
// it brings both back, and then both still work.
TEST_P(WindowManagerEndToEnd, MinimisingAndRestoringLeavesBothWindowsWorking) {
    if (!GetParam().keepsMinimise) GTEST_SKIP() << GetParam().name << " offers no minimise";
    const Window main = StartProgram();
    ASSERT_NE(main, None);
    xinput::Click(display_, main, 24 + 37, 192 + 12);
    const Window about = Shown(kAboutTitle);
    ASSERT_NE(about, None);

    AskWindowManager(display_, about, "WM_CHANGE_STATE", IconicState);
    EXPECT_TRUE(WaitFor(display_, [&] {
        return WmState(display_, about) == IconicState && WmState(display_, main) == IconicState;
    })) << "minimising the about window";
    AskWindowManager(display_, about, "_NET_ACTIVE_WINDOW", kFromPager, CurrentTime);
    EXPECT_TRUE(WaitFor(display_, [&] {
        return WmState(display_, about) == NormalState && WmState(display_, main) == NormalState &&
               Viewable(display_, about) && Viewable(display_, main);
    })) << "restoring the about window";

    ExpectAboutWindowClosesAndShowsAgain(main, about);
    EXPECT_EQ(CloseProgram(main), 0) << "closing the main window";
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowManagerEndToEnd, ::testing::ValuesIn(kWindowManagers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
