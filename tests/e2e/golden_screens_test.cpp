// The real program in Xvfb at 96 dpi with Liberation Sans, driven by XTest clicks and keys at
// the controls' designed places, its windows read back pixel for pixel and compared with the
// reference screenshots in tests/e2e/golden/: the start state, the 22 layouts of the figure
// buttons, an answer in both precisions, the error box and the about window.
//   golden_screens_test PATH_TO_ORVANTA GOLDEN_FOLDER FONTS_CONF [gtest options]
// Writes X.actual.png and X.diff.png into its working folder for every screen X that differs.
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include <QDir>

#include "expected_layouts.h"  // the (quantity, figure) pairs a figure button can be clicked in
#include "golden_image.h"
#include "window_pixels.h"
#include "x_input.h"
#include "x_window.h"

#include <X11/keysym.h>

#include <sys/wait.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace {

std::string programPath, goldenFolder, fontsConf;

using namespace std::chrono_literals;

constexpr char kMainTitle[] = "Orvanta v2.2";
constexpr char kAboutTitle[] = "О Программе Orvanta v2.2";
constexpr char kErrorBoxTitle[] = "orvanta";  // the application title: the executable's name

// Where a user clicks each control: a few pixels inside its designed rectangle, in the main
// window's client area (the figure buttons' group c stands at (144, 8), GroupBox1 at (8, 8)).
struct Point {
    int x, y;
};
Point FigureClickPoint(std::uint8_t code) {
    static const std::map<std::uint8_t, int> kTop = {{1, 136}, {2, 16},  {3, 40},  {4, 64},
                                                     {5, 88},  {6, 112}, {7, 184}, {8, 208},
                                                     {9, 232}, {10, 160}};
    return {144 + 8 + 7, 8 + kTop.at(code) + 8};
}
Point QuantityClickPoint(Quantity quantity) {
    constexpr int kTop[] = {16, 32, 48};  // pr, pl, ob
    return {8 + 8 + 7, 8 + kTop[static_cast<int>(quantity)] + 8};
}
constexpr Point kApproximate{16 + 7, 104 + 8}, kExact{16 + 7, 128 + 8};
constexpr Point kCompute{24 + 37, 160 + 12}, kAbout{24 + 37, 192 + 12};
constexpr Point kEdit[] = {
    {480 + 60, 16 + 10}, {480 + 60, 48 + 10}, {480 + 60, 80 + 10}, {480 + 60, 112 + 10}};
constexpr Point kAboutClose{152 + 37, 128 + 12};  // "Закрыть" in the about window

// Xlib's default handler ends the process on an error, such as reading a window that has
// just gone; here such a read fails and the test reports it.
int KeepGoing(Display*, XErrorEvent*) { return 0; }

// One Xvfb with the program started in it, shared by the screens of one test suite.
class ProgramOnScreen {
public:
    ProgramOnScreen() : display_(XOpenDisplay(server_.Name().c_str())) {
        if (!display_) throw std::runtime_error("cannot open " + server_.Name());
        if (!xinput::Available(display_))
            throw std::runtime_error("the X server offers no XTEST extension");
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        xinput::ParkPointer(display_);
        // A fixed look: only the fonts of fonts-liberation, no desktop theme, no scaling.
        pid_ = xwindow::Spawn(
            {programPath},
            {"DISPLAY=" + server_.Name(), "QT_QPA_PLATFORM=xcb", "LC_ALL=C.UTF-8",
             "FONTCONFIG_FILE=" + fontsConf, "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE",
             "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
             "QT_FONT_DPI", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"});
        const auto window = xwindow::WaitForMappedWindow(display_, pid_, kMainTitle, 30s);
        if (!window) {
            xwindow::WaitForExit(pid_, 0ms);
            XCloseDisplay(display_);
            throw std::runtime_error("the main window was not mapped");
        }
        main_ = *window;
    }
    ~ProgramOnScreen() {
        xwindow::RequestClose(display_, main_);
        xwindow::WaitForExit(pid_, 10s);
        XCloseDisplay(display_);
    }
    ProgramOnScreen(const ProgramOnScreen&) = delete;
    ProgramOnScreen& operator=(const ProgramOnScreen&) = delete;

    Display* display() const { return display_; }
    Window main() const { return main_; }

    void Click(Point at, Window window = 0) {
        xinput::Click(display_, window ? window : main_, at.x, at.y);
    }
    // Replaces the text of an input field as a user does: click into it, select all, type.
    void Fill(int field, const std::string& text) {
        Click(kEdit[field]);
        xinput::PressKey(display_, XK_a, {XK_Control_L});
        xinput::Type(display_, text);
    }
    void SelectFigure(Quantity quantity, std::uint8_t code) {
        Click(QuantityClickPoint(quantity));
        // A click on the already checked button runs nothing, so another one goes first.
        Click(FigureClickPoint(code == 2 ? 3 : 2));
        Click(FigureClickPoint(code));
    }
    std::optional<Window> WaitForWindow(const char* title) {
        return xwindow::WaitForMappedWindow(display_, pid_, title, 10s);
    }
    bool Running() const {
        siginfo_t info{};
        return waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == 0;
    }

private:
    xwindow::VirtualServer server_;
    Display* display_;
    pid_t pid_ = -1;
    Window main_ = 0;
};

const GoldenImages& Golden() {
    static const GoldenImages golden(goldenFolder, QDir::currentPath().toStdString());
    return golden;
}

// Compares what `window` shows, once painted, with the reference `name`.
void ExpectScreen(ProgramOnScreen& program, const std::string& name, Window window = 0) {
    xinput::ParkPointer(program.display());
    const QImage expected = Golden().Updating() ? QImage() : Golden().Reference(name);
    const QImage shown = xpixels::Painted(program.display(), window ? window : program.main(),
                                          expected, Golden().Updating() ? 800ms : 300ms);
    const std::string failure = Golden().Check(name, shown);
    EXPECT_TRUE(failure.empty()) << failure;
}

// A suite whose tests share one running program, in the order they are declared.
class SharedProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        try {
            program_ = std::make_unique<ProgramOnScreen>();
        } catch (const std::exception& error) {
            startFailure_ = error.what();
        }
    }
    static void TearDownTestSuite() { program_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(program_) << startFailure_;
        ASSERT_TRUE(program_->Running()) << "the program has ended";
    }
    static ProgramOnScreen& Program() { return *program_; }

private:
    static inline std::unique_ptr<ProgramOnScreen> program_;
    static inline std::string startFailure_;
};

class MainWindowScreens : public SharedProgram {};

TEST_F(MainWindowScreens, StartState) { ExpectScreen(Program(), "start"); }

TEST_F(MainWindowScreens, AboutWindow) {
    Program().Click(kAbout);
    const auto about = Program().WaitForWindow(kAboutTitle);
    ASSERT_TRUE(about) << "no window titled \"" << kAboutTitle << "\" appeared";
    ExpectScreen(Program(), "about", *about);
    Program().Click(kAboutClose, *about);
    EXPECT_TRUE(xwindow::WaitForUnmapped(Program().display(), *about, 10s))
        << "\"Закрыть\" did not close the about window";
}

// Each figure button clicked in each quantity it can be clicked in, named like
// pr_circle or ob_octahedron.
class LayoutScreens : public SharedProgram,
                      public ::testing::WithParamInterface<expected::ClickLayout> {};

TEST_P(LayoutScreens, MatchesReference) {
    Program().SelectFigure(GetParam().quantity, GetParam().code);
    ExpectScreen(Program(), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(EveryFigureInEveryQuantity, LayoutScreens,
                         ::testing::ValuesIn(expected::kClickLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

// The circle of radius 1: 6.28 with pi = 3.14, and with pi as the double nearest to it; and
// the triangle with sides 1, 1 and 5, whose area does not exist.
class AnswerScreens : public SharedProgram {};

TEST_F(AnswerScreens, ApproximateAnswer) {
    Program().SelectFigure(Quantity::Perimeter, 1);
    Program().Click(kApproximate);
    Program().Fill(0, "1");
    Program().Click(kCompute);
    ExpectScreen(Program(), "answer_approximate");
}

TEST_F(AnswerScreens, ExactAnswer) {
    Program().SelectFigure(Quantity::Perimeter, 1);
    Program().Click(kExact);
    Program().Fill(0, "1");
    Program().Click(kCompute);
    ExpectScreen(Program(), "answer_exact");
}

TEST_F(AnswerScreens, ErrorBoxOfAnImpossibleTriangle) {
    Program().SelectFigure(Quantity::Area, 4);
    Program().Fill(0, "1");
    Program().Fill(1, "1");
    Program().Fill(2, "5");
    Program().Click(kCompute);
    const auto box = Program().WaitForWindow(kErrorBoxTitle);
    ASSERT_TRUE(box) << "no error box titled \"" << kErrorBoxTitle << "\" appeared";
    ExpectScreen(Program(), "error_box", *box);
    xinput::PressKey(Program().display(), XK_Return);
    EXPECT_TRUE(xwindow::WaitForUnmapped(Program().display(), *box, 10s))
        << "Enter did not close the error box";
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PATH_TO_ORVANTA GOLDEN_FOLDER FONTS_CONF [gtest options]\n",
                     argv[0]);
        return 2;
    }
    programPath = argv[1];
    goldenFolder = argv[2];
    // Fontconfig looks for a relative FONTCONFIG_FILE beside its own configuration.
    fontsConf = std::filesystem::absolute(argv[3]).string();
    if (!std::filesystem::exists(fontsConf)) {
        std::fprintf(stderr, "no font configuration %s\n", fontsConf.c_str());
        return 2;
    }
    XSetErrorHandler(KeepGoing);
    return RUN_ALL_TESTS();
}
