// The program built with one damaged picture (krug lacks its JPEG start marker), so that its
// main window cannot be built, started in Xvfb: it shows a box captioned "Application Error"
// that names the error's class, the module and an address and then gives the error's message;
// Enter answers it, and the program ends with exit code 1 without ever showing its main window.
// The box's text is read the way a screen reader reads it, over the accessibility bus.
//   dbus-run-session -- startup_failure_test PATH_TO_DAMAGED_PROGRAM [gtest options]
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "accessible_tree.h"
#include "x_input.h"
#include "x_window.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstdio>
#include <regex>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

std::string programPath;

constexpr char kBoxTitle[] = "Application Error";

// Whether a mapped top-level window carries this title.
bool Shown(Display* display, const std::string& title) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        found = XGetWindowAttributes(display, children[i], &attributes) &&
                attributes.map_state == IsViewable && xwindow::Title(display, children[i]) == title;
    }
    if (children) XFree(children);
    return found;
}

// The texts of the labels in the accessible alert titled `title`, once it is published.
std::vector<std::string> AlertTexts(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    do {
        const std::vector<AccessibleNode> applications = AccessibleApplications();
        if (const AccessibleNode* box =
                FindAccessible(applications, AccessibleRole::Alert, title)) {
            std::vector<std::string> texts;
            for (const AccessibleNode& child : box->children)
                if (child.role == static_cast<unsigned>(AccessibleRole::Label) &&
                    !child.name.empty())
                    texts.push_back(child.name);
            if (!texts.empty()) return texts;
        }
        std::this_thread::sleep_for(100ms);
    } while (std::chrono::steady_clock::now() < deadline);
    return {};
}

class StartupFailure : public ::testing::Test {
protected:
    void SetUp() override {
        display_ = XOpenDisplay(server_.Name().c_str());
        ASSERT_NE(display_, nullptr) << "cannot open " << server_.Name();
        ASSERT_TRUE(xinput::Available(display_)) << "the X server offers no XTEST extension";
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        xinput::ParkPointer(display_);
    }
    void TearDown() override {
        if (pid_ > 0) xwindow::WaitForExit(pid_, 0ms);  // ends it if a check gave up early
        if (display_) XCloseDisplay(display_);
    }
    int ExitCode() {
        const int code = xwindow::WaitForExit(pid_, 10s);
        pid_ = -1;
        return code;
    }

    xwindow::VirtualServer server_;
    Display* display_ = nullptr;
    pid_t pid_ = -1;
};

TEST_F(StartupFailure, ShowsApplicationErrorAndEndsWithExitCodeOne) {
    pid_ = xwindow::Spawn({programPath}, {"DISPLAY=" + server_.Name(), "QT_QPA_PLATFORM=xcb",
                                          "LC_ALL=C.UTF-8", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"});
    const auto box = xwindow::WaitForMappedWindow(display_, pid_, kBoxTitle, 30s);
    ASSERT_TRUE(box) << "no window captioned \"" << kBoxTitle << "\" appeared";
    EXPECT_FALSE(Shown(display_, "Orvanta v2.2")) << "the main window is shown";

    // One text: "Exception <class> in module <file> at <address>." and, on the next line, the
    // message with a period added.
    const std::vector<std::string> texts = AlertTexts(kBoxTitle);
    ASSERT_EQ(texts.size(), 1u) << "the box's text was not published on the accessibility bus "
                                   "(the test must run inside dbus-run-session)";
    const std::regex expected(
        "Exception JpegError in module orvanta_damaged_picture at [0-9A-F]{8,16}\\.\n"
        "Picture \"krug\": cannot decode the JPEG stream: Not a JPEG file: starts with 0x00 "
        "0x00\\.");
    EXPECT_TRUE(std::regex_match(texts.front(), expected)) << "the box says:\n" << texts.front();

    // Answered as a user does, with Enter, once the program has taken in everything before.
    ASSERT_TRUE(xwindow::Ping(display_, *box, 10s)) << "the program does not answer";
    xinput::PressKey(display_, XK_Return);
    EXPECT_EQ(ExitCode(), 1) << "after a failed start the program must end with exit code 1";
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);  // for the D-Bus connections
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PATH_TO_DAMAGED_PROGRAM [gtest options]\n", argv[0]);
        return 2;
    }
    programPath = argv[1];
    return RUN_ALL_TESTS();
}
