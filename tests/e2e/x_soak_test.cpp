// The built program under random input at the X level: clicks, keys and typing sent through
// XTest for a given time, in a private Xvfb with no window manager, so nothing but the program
// receives them. Throughout, the program keeps answering _NET_WM_PING (Qt answers it on the GUI
// thread, window manager or not); it ends only by its own Exit, with exit code 0, after which a
// fresh instance takes over. Afterwards a known Compute must show its answer exactly as a fresh
// instance shows it (the pixels of Label8), and the close request ends it with exit code 0.
//   x_soak_test PATH_TO_ORVANTA [gtest options]
// ORVANTA_X_SOAK_SECONDS (default 20) is the length of the random input, ORVANTA_X_SOAK_SEED
// its seed (default 1).
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include "program_under_test.h"
#include "window_pixels.h"
#include "x_input.h"
#include "x_window.h"

#include <QImage>
#include <QRect>

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <sys/wait.h>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char kTitle[] = "Orvanta v2.2";
// Where the controls stand in the main window (its client area at (146, 114) without a window
// manager) and where the about window's links are, which the soak leaves alone (a click would
// hand a link to the desktop).
constexpr int kMainLeft = 146, kMainTop = 114, kMainWidth = 609, kMainHeight = 320;
constexpr int kAboutLeft = 208, kAboutTop = 141;
struct Spot {
    int x, y;  // in the main window
};
constexpr Spot kPerimeter{22, 32}, kCircle{158, 152}, kApproximate{22, 112}, kEdit1{540, 26},
    kCompute{61, 172};
constexpr int kExitLeft = 24, kExitTop = 224, kExitWidth = 75, kExitHeight = 25;
// Label8's row, from its left edge to the window's right edge: the answer and nothing else.
constexpr int kAnswerLeft = 340, kAnswerTop = 176, kAnswerHeight = 13;

int Seconds() {
    const char* value = std::getenv("ORVANTA_X_SOAK_SECONDS");
    return value ? std::atoi(value) : 20;
}

unsigned Seed() {
    const char* value = std::getenv("ORVANTA_X_SOAK_SEED");
    return value ? static_cast<unsigned>(std::strtoul(value, nullptr, 10)) : 1u;
}

struct Rect {
    int x, y, width, height;
    bool Contains(int px, int py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

// The program's windows on the screen: mapped children of the root.
struct TopLevel {
    Window window;
    Rect area;
    bool overrideRedirect;  // popups and tooltips
};

std::vector<TopLevel> MappedTopLevels(Display* display) {
    std::vector<TopLevel> found;
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display, children[i], &attributes) ||
            attributes.map_state != IsViewable)
            continue;
        found.push_back({children[i],
                         {attributes.x, attributes.y, attributes.width, attributes.height},
                         attributes.override_redirect != 0});
    }
    if (children) XFree(children);
    return found;
}

// The program's windows come and go at any time (it may have just ended): a request about a
// window that no longer exists is no error of the test. Xlib's own handler would end the process.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

class XSoak : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<xwindow::VirtualServer>();
        display_ = XOpenDisplay(server_->Name().c_str());
        ASSERT_NE(display_, nullptr);
        XSetErrorHandler(IgnoreXErrors);
        int event = 0, error = 0, major = 0, minor = 0;
        ASSERT_TRUE(XTestQueryExtension(display_, &event, &error, &major, &minor)) << "no XTEST";
        // Qt answers a ping to the root window for those who select StructureNotify there.
        XSelectInput(display_, DefaultRootWindow(display_),
                     SubstructureNotifyMask | StructureNotifyMask);
        XSync(display_, False);
    }
    void TearDown() override {
        if (pid_ > 0) xwindow::WaitForExit(pid_, 0ms);
        if (display_) XCloseDisplay(display_);
    }

    // Starts a fresh instance and waits for its main window.
    void Start() {
        exitCode_.reset();
        pid_ = xwindow::Spawn({ProgramUnderTest()}, {"DISPLAY=" + server_->Name(),
                                                     "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8"});
        const auto mapped = xwindow::WaitForMappedWindow(display_, pid_, kTitle, 60s);
        ASSERT_TRUE(mapped) << "no window titled \"" << kTitle << "\" was mapped";
        main_ = *mapped;
        ASSERT_TRUE(Ping()) << "a fresh instance does not answer";
    }

    // The program's exit code once it has ended, or nothing while it runs.
    std::optional<int> Ended() {
        if (exitCode_ || pid_ <= 0) return exitCode_;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
        pid_ = -1;
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return exitCode_;
    }

    // _NET_WM_PING to the main window: true when the program answers, false when it has ended
    // or has not answered for 30 s (a hang, not a slow answer).
    bool Ping() {
        const auto deadline = Clock::now() + 30s;
        while (Clock::now() < deadline) {
            if (xwindow::Ping(display_, main_, 100ms)) return true;
            if (Ended()) return false;
        }
        return false;
    }

    // The random input: the pointer and its buttons held or let go anywhere on the screen.
    void Move(int x, int y) { XTestFakeMotionEvent(display_, -1, x, y, CurrentTime); }
    void Button(unsigned button, bool press) {
        XTestFakeButtonEvent(display_, button, press ? True : False, CurrentTime);
        held_[button] = press;
    }
    void ReleaseButtons() {
        for (unsigned button = 1; button <= 3; ++button)
            if (held_[button]) Button(button, false);
    }

    // Label8's row of the main window once it shows `expected` (or, with nothing expected, once
    // it shows anything but its background), or what it shows after 20 s.
    QImage AnswerPixels(const QImage& expected = {}) {
        const QRect answer(kAnswerLeft, kAnswerTop, kMainWidth - kAnswerLeft, kAnswerHeight);
        QImage pixels;
        const auto deadline = Clock::now() + 20s;
        do {
            XSync(display_, False);
            pixels = xpixels::Grab(display_, main_).copy(answer);
            if (expected.isNull() ? !Blank(pixels) : pixels == expected) break;
            std::this_thread::sleep_for(50ms);
        } while (Clock::now() < deadline);
        return pixels;
    }

    static bool Blank(const QImage& pixels) {
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                if (pixels.pixel(x, y) != pixels.pixel(0, 0)) return false;
        return true;
    }

    void Click(Spot spot) { xinput::Click(display_, main_, spot.x, spot.y); }

    // A known calculation from whatever state: the circle's perimeter, approximate, radius 2.
    void ComputeKnownAnswer() {
        Click(kPerimeter);
        Click(kCircle);
        Click(kApproximate);
        Click(kEdit1);
        xinput::PressKey(display_, XK_a, {XK_Control_L});
        xinput::Type(display_, "2");
        Click(kCompute);
        xinput::ParkPointer(display_);  // nothing of the program under the pointer: no hint
    }

    // Closes what a random run leaves open over the main window: menus and hints with Escape,
    // the about window and an error box as a window manager's close box does.
    void CloseEverythingButTheMainWindow() {
        for (int round = 0; round < 20; ++round) {
            std::vector<TopLevel> others;
            for (const TopLevel& top : MappedTopLevels(display_))
                if (top.window != main_) others.push_back(top);
            if (others.empty()) return;
            for (const TopLevel& top : others) {
                if (top.overrideRedirect)
                    xinput::PressKey(display_, XK_Escape);
                else
                    xwindow::RequestClose(display_, top.window);
            }
            XSync(display_, False);
            std::this_thread::sleep_for(100ms);
            ASSERT_TRUE(Ping()) << "no answer while closing the other windows";
        }
    }

    std::unique_ptr<xwindow::VirtualServer> server_;
    Display* display_ = nullptr;
    pid_t pid_ = -1;
    Window main_ = 0;
    std::optional<int> exitCode_;
    bool held_[4] = {};
};

TEST_F(XSoak, RandomInputLeavesTheProgramAnsweringAndComputing) {
    // The answer as a fresh instance shows it.
    ASSERT_NO_FATAL_FAILURE(Start());
    ComputeKnownAnswer();
    const QImage reference = AnswerPixels();
    ASSERT_FALSE(Blank(reference)) << "the fresh instance shows no answer";
    xwindow::RequestClose(display_, main_);
    ASSERT_EQ(xwindow::WaitForExit(pid_, 30s), 0);
    pid_ = -1;

    ASSERT_NO_FATAL_FAILURE(Start());
    std::mt19937 random(Seed());
    const auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    static constexpr KeySym kKeys[] = {XK_Tab,   XK_Left,   XK_Right,    XK_Up,     XK_Down,
                                       XK_space, XK_Return, XK_KP_Enter, XK_Escape, XK_BackSpace,
                                       XK_comma, XK_minus,  XK_period,   XK_e,      XK_Delete,
                                       XK_Home,  XK_End};
    static constexpr char kTyped[] = "0123456789,.-eE abcxyz";
    long events = 0, pings = 0, restarts = 0;
    // An input that may press Exit since the ping before last (a ping can still be answered
    // after the press that ends the program).
    bool couldExit = false, couldExitBefore = false;
    int pressX = -1, pressY = -1;
    const auto press = [&](KeySym key, bool shift) {
        if (shift)
            xinput::PressKey(display_, key, {XK_Shift_L});
        else
            xinput::PressKey(display_, key);
    };
    const auto end = Clock::now() + std::chrono::seconds(Seconds());
    while (Clock::now() < end) {
        // Somewhere in one of the program's windows (or the bare screen now and then).
        const std::vector<TopLevel> windows = MappedTopLevels(display_);
        Rect area{0, 0, 1024, 768};
        if (!windows.empty() && !chance(0.03))
            area = windows[static_cast<std::size_t>(below(static_cast<int>(windows.size())))].area;
        int x = area.x + below(area.width), y = area.y + below(area.height);
        const bool onLink = Rect{kAboutLeft + 64, kAboutTop + 86, 140, 42}.Contains(x, y);
        const int roll = below(100);
        if (roll < 40 && !onLink) {
            const unsigned button = chance(0.85) ? 1 : chance(0.7) ? 3 : 2;
            Move(x, y);
            const bool press = !held_[button];
            Button(button, press);
            if (button == 1 && press) pressX = x, pressY = y;
            const Rect exitButton{kMainLeft + kExitLeft, kMainTop + kExitTop, kExitWidth,
                                  kExitHeight};
            if (button == 1 && !press && exitButton.Contains(x, y) &&
                exitButton.Contains(pressX, pressY))
                couldExit = true;
        } else if (roll < 45) {
            Move(x, y);
        } else if (roll < 85) {
            const KeySym key = kKeys[below(static_cast<int>(std::size(kKeys)))];
            const bool shiftTab = key == XK_Tab && chance(0.4);
            press(key, shiftTab);
            couldExit |= key == XK_space || key == XK_Return || key == XK_KP_Enter;
        } else {
            const int length = 1 + below(10);
            for (int i = 0; i < length; ++i) {
                const char c = kTyped[below(static_cast<int>(sizeof kTyped - 1))];
                const KeySym symbol = c == ' '   ? XK_space
                                      : c == ',' ? XK_comma
                                      : c == '.' ? XK_period
                                      : c == '-' ? XK_minus
                                                 : static_cast<KeySym>(c);
                press(symbol, c >= 'A' && c <= 'Z');
                couldExit |= c == ' ';
            }
        }
        XFlush(display_);
        ++events;
        std::this_thread::sleep_for(std::chrono::milliseconds(1 + below(4)));

        if (events % 40 == 0 || Ended()) {
            if (!Ended() && Ping()) {
                ++pings;
                couldExitBefore = couldExit;
                couldExit = false;
                continue;
            }
            // Not answering: only because it ended, by its own Exit, with 0.
            const std::optional<int> code = Ended();
            ASSERT_TRUE(code) << "the program stopped answering after " << events << " events";
            ASSERT_EQ(*code, 0) << "the program ended with " << *code << " after " << events
                                << " events";
            ASSERT_TRUE(couldExit || couldExitBefore)
                << "the program ended without Exit being pressed";
            ReleaseButtons();
            ++restarts;
            ASSERT_NO_FATAL_FAILURE(Start());
            couldExit = couldExitBefore = false;
        }
    }
    ReleaseButtons();
    // The last events may still end it by Exit, before or while it is asked.
    if (!Ping()) {
        const std::optional<int> code = Ended();
        ASSERT_TRUE(code) << "no answer after the random input";
        ASSERT_EQ(*code, 0);
        ASSERT_TRUE(couldExit || couldExitBefore) << "the program ended without Exit being pressed";
        ASSERT_NO_FATAL_FAILURE(Start());
    }
    ASSERT_NO_FATAL_FAILURE(CloseEverythingButTheMainWindow());

    ComputeKnownAnswer();
    EXPECT_TRUE(AnswerPixels(reference) == reference)
        << "the answer of the known Compute reads differently";
    std::printf("x soak: %ld events in %d s, %ld pings answered, %ld restarts after Exit\n", events,
                Seconds(), pings, restarts);

    xwindow::RequestClose(display_, main_);
    EXPECT_EQ(xwindow::WaitForExit(pid_, 30s), 0)
        << "the close request did not end it with exit code 0";
    pid_ = -1;
}

}  // namespace
