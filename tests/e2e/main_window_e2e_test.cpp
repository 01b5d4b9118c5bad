// The built program in a real X server: it starts, maps its window titled "Orvanta v2.2" with the
// designed fixed client size and the WM_CLASS its menu entry names, draws its layout, carries its
// icon, offers a drag over the answer as PRIMARY, keeps the first line of PRIMARY pasted into a
// field, and ends with exit code 0 on a close request, as a window manager sends for the close
// box or Alt+F4.
//   main_window_e2e_test PATH_TO_ORVANTA [gtest options]
// GoogleTest and Qt come before Xlib, whose macros (None, Bool, Status) would break them.
#include <gtest/gtest.h>

#include "embedded_pictures.h"
#include "jpeg_decoder.h"
#include "picture_fitting.h"
#include "program_under_test.h"
#include "qt_look.h"  // the red and the menu colour the window paints with
#include "window_pixels.h"
#include "x_input.h"
#include "x_window.h"

#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>

namespace {

constexpr char kTitle[] = "Orvanta v2.2";
constexpr int kWidth = 609, kHeight = 320;

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
Rgb FromQRgb(QRgb value) { return {qRed(value), qGreen(value), qBlue(value)}; }

// A copy of the window's pixels.
class Screenshot {
public:
    Screenshot(Display* display, Window window) : image_(xpixels::Grab(display, window)) {}
    bool Valid() const { return !image_.isNull(); }

    Rgb At(int x, int y) const { return FromQRgb(image_.pixel(x, y)); }
    // How many pixels of the rectangle [x0, x1) x [y0, y1) have exactly this colour.
    int Count(int x0, int y0, int x1, int y1, Rgb colour) const {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                count += At(x, y) == colour;
        return count;
    }
    void SavePpm(const std::string& path) const {
        image_.save(QString::fromStdString(path), "PPM");
    }

private:
    QImage image_;
};

// The label "Радиус (R)" stands at (344, 16), 13 pixels high; the formula "P=2пr" at (144, 280)
// on its strip of the menu colour, 20 pixels high.
constexpr int kRadiusLeft = 344, kRadiusTop = 16, kRadiusRight = 397, kRadiusBottom = 29;
constexpr int kFormulaLeft = 144, kFormulaTop = 280, kFormulaBottom = 300;

// Small text is antialiased: its strokes blend red into the background, so a caption counts as
// red by its pixels that are clearly red, one of them nearly pure.
bool Reddish(Rgb c) { return c.r >= 200 && c.g <= 100 && c.b <= 100 && std::abs(c.g - c.b) <= 12; }
bool NearlyPureRed(Rgb c) { return c.r >= 250 && c.g <= 40 && c.b <= 40; }

bool CaptionIsRed(const Screenshot& shot, int x0, int y0, int x1, int y1) {
    int reddish = 0;
    bool pure = false;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            reddish += Reddish(shot.At(x, y));
            pure |= NearlyPureRed(shot.At(x, y));
        }
    return reddish >= 10 && pure;
}

bool ColumnHas(const Screenshot& shot, int x, int y0, int y1, Rgb colour) {
    for (int y = y0; y < y1; ++y)
        if (shot.At(x, y) == colour) return true;
    return false;
}

bool LayoutDrawn(const Screenshot& shot) {
    return CaptionIsRed(shot, kRadiusLeft, kRadiusTop, kRadiusRight, kRadiusBottom) &&
           CaptionIsRed(shot, kFormulaLeft, kFormulaTop, kFormulaLeft + 60, kFormulaBottom);
}

std::vector<unsigned long> CardinalProperty(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 20, False,
                           XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        if (format == 32) {
            const auto* longs = reinterpret_cast<const unsigned long*>(data);
            values.assign(longs, longs + count);
        }
        XFree(data);
    }
    return values;
}

// The images in _NET_WM_ICON (width, height, then width * height ARGB pixels each) as QImages.
std::vector<QImage> IconImages(const std::vector<unsigned long>& icon) {
    std::vector<QImage> images;
    for (size_t i = 0; i + 2 <= icon.size();) {
        const unsigned long w = icon[i], h = icon[i + 1];
        if (w == 0 || h == 0 || i + 2 + w * h > icon.size()) break;
        QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_ARGB32);
        for (unsigned long y = 0; y < h; ++y)
            for (unsigned long x = 0; x < w; ++x)
                image.setPixel(static_cast<int>(x), static_cast<int>(y),
                               static_cast<QRgb>(icon[i + 2 + y * w + x]));
        images.push_back(image);
        i += 2 + w * h;
    }
    return images;
}

// The value of `key` in the menu entry's [Desktop Entry] group; "" when it has none.
std::string DesktopEntryValue(const std::string& key) {
    std::ifstream entry(ORVANTA_DESKTOP_ENTRY);
    for (std::string line; std::getline(entry, line);)
        if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return {};
}

class MainWindowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Room for the window at twice its size and place: (292, 228) + 1218 x 640.
        server_ = std::make_unique<xwindow::VirtualServer>("1600x1200x24");
        display_ = XOpenDisplay(server_->Name().c_str());
        ASSERT_NE(display_, nullptr) << "cannot open " << server_->Name();
        // A failed request shows as an invalid result here, not as the end of the test program.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    void TearDown() override {
        if (pid_ > 0) xwindow::WaitForExit(pid_, std::chrono::milliseconds(0));
        if (display_) XCloseDisplay(display_);
    }

    // Starts the program and waits for its main window to be mapped and drawn.
    Window StartProgram(const std::vector<std::string>& arguments = {},
                        const std::vector<std::string>& environment = {}) {
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
        std::vector<std::string> command = {ProgramUnderTest()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        std::vector<std::string> variables = {"DISPLAY=" + server_->Name(), "QT_QPA_PLATFORM=xcb",
                                              "LC_ALL=C.UTF-8"};
        variables.insert(variables.end(), environment.begin(), environment.end());
        pid_ = xwindow::Spawn(command, variables);
        const auto mapped =
            xwindow::WaitForMappedWindow(display_, pid_, kTitle, std::chrono::seconds(30));
        if (!mapped) {
            ADD_FAILURE() << "no window titled \"" << kTitle << "\" was mapped";
            return None;
        }
        return *mapped;
    }

    // The window's pixels once its layout shows, waiting up to ten seconds for it to draw.
    std::unique_ptr<Screenshot> DrawnLayout(Window window) {
        std::unique_ptr<Screenshot> shot;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            XSync(display_, False);
            shot = std::make_unique<Screenshot>(display_, window);
            if (!shot->Valid() || LayoutDrawn(*shot)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        return shot;
    }

    // Checks `done` every 20 ms until it holds or ten seconds have passed.
    bool WaitUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            XSync(display_, False);
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // A real left click (through the XTEST extension) at (x, y) of `window`.
    void Click(Window window, int x, int y) { xinput::Click(display_, window, x, y); }

    // The window is `scale` times its design, and the disc krug fills the device pixels of its box
    // by the fitting rule, from the decoded picture (waiting up to ten seconds for the drawing).
    void ExpectScaledWindowWithItsDisc(Window window, double scale) {
        const int width = static_cast<int>(std::lround(kWidth * scale));
        const int height = static_cast<int>(std::lround(kHeight * scale));
        XWindowAttributes attributes{};
        ASSERT_TRUE(XGetWindowAttributes(display_, window, &attributes));
        EXPECT_EQ(attributes.width, width);
        EXPECT_EQ(attributes.height, height);

        const RgbBitmap decoded = DecodeJpeg(EmbeddedPictureBytes("krug"));
        const int box = static_cast<int>(std::lround(121 * scale));
        const RgbBitmap disc = StretchNearest(decoded, FitPicture(decoded.size, {box, box}));
        const int left = static_cast<int>(std::lround(480 * scale));
        const int top = static_cast<int>(std::lround(192 * scale));
        int wrong = -1;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            XSync(display_, False);
            const Screenshot shot(display_, window);
            ASSERT_TRUE(shot.Valid());
            wrong = 0;
            for (int y = 0; y < disc.size.height; ++y)
                for (int x = 0; x < disc.size.width; ++x) {
                    const Rgb24 p = disc.At(x, y);
                    wrong += !(shot.At(left + x, top + y) == Rgb{p.r, p.g, p.b});
                }
            if (wrong == 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        } while (std::chrono::steady_clock::now() < deadline);
        EXPECT_EQ(wrong, 0) << "of the disc's " << disc.size.width << " x " << disc.size.height
                            << " device pixels differ from the fitted picture";
    }

    int CloseAndWaitForExit(Window window) {
        xwindow::RequestClose(display_, window);
        const int code = xwindow::WaitForExit(pid_, std::chrono::seconds(10));
        pid_ = -1;
        return code;
    }

    std::unique_ptr<xwindow::VirtualServer> server_;
    Display* display_ = nullptr;
    pid_t pid_ = -1;
};

TEST_F(MainWindowEndToEnd, StartsDrawsItsLayoutAndClosesWithExitCodeZero) {
    const Window window = StartProgram();
    ASSERT_NE(window, None);

    XWindowAttributes attributes{};
    ASSERT_TRUE(XGetWindowAttributes(display_, window, &attributes));
    EXPECT_EQ(attributes.width, kWidth);
    EXPECT_EQ(attributes.height, kHeight);

    // Fixed size: the window tells the window manager it can be neither smaller nor larger.
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(display_, window, &hints, &supplied));
    ASSERT_TRUE((hints.flags & PMinSize) && (hints.flags & PMaxSize));
    EXPECT_EQ(hints.min_width, kWidth);
    EXPECT_EQ(hints.min_height, kHeight);
    EXPECT_EQ(hints.max_width, kWidth);
    EXPECT_EQ(hints.max_height, kHeight);

    // The program's own icon at 16, 32, 48 and 64 pixels, each pixel for pixel the installed
    // one of its size (compared premultiplied, as Qt keeps a pixmap: a partly clear pixel may
    // come back a unit off in a colour channel that its alpha scales down).
    const auto icons = IconImages(CardinalProperty(display_, window, "_NET_WM_ICON"));
    for (const int size : {16, 32, 48, 64}) {
        SCOPED_TRACE(size);
        const QString path =
            size == 32 ? QStringLiteral(ORVANTA_SHELL_FOLDER "/orvanta.png")
                       : QStringLiteral(ORVANTA_SHELL_FOLDER "/icons/orvanta-%1.png").arg(size);
        const QImage installed = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(installed.size(), QSize(size, size)) << path.toStdString();
        const auto icon = std::find_if(icons.begin(), icons.end(), [size](const QImage& image) {
            return image.size() == QSize(size, size);
        });
        ASSERT_NE(icon, icons.end()) << "the window carries no icon of this size";
        EXPECT_EQ(icon->convertToFormat(QImage::Format_ARGB32_Premultiplied), installed)
            << "the window's icon differs from " << path.toStdString();
    }

    // A desktop matches the window to its menu entry (and launch feedback) by WM_CLASS.
    XClassHint wmClass{};
    ASSERT_TRUE(XGetClassHint(display_, window, &wmClass));
    const std::string className = wmClass.res_class ? wmClass.res_class : "";
    XFree(wmClass.res_name);
    XFree(wmClass.res_class);
    EXPECT_EQ(DesktopEntryValue("StartupWMClass"), className)
        << "the menu entry's StartupWMClass is not the window's WM_CLASS";

    const std::unique_ptr<Screenshot> shot = DrawnLayout(window);
    ASSERT_TRUE(shot->Valid());
    shot->SavePpm("main_window_e2e.ppm");

    const Rgb red = FromQRgb(kRed), menu = FromQRgb(kMenuColor);
    EXPECT_TRUE(CaptionIsRed(*shot, kRadiusLeft, kRadiusTop, kRadiusRight, kRadiusBottom))
        << "the red caption \"Радиус (R)\" is not drawn (screenshot: main_window_e2e.ppm)";
    // The formula strip: columns holding the menu colour from x = 144 on, none left of it, and
    // the formula's red text on it.
    EXPECT_FALSE(ColumnHas(*shot, kFormulaLeft - 1, kFormulaTop, kFormulaBottom, menu))
        << "the menu colour reaches left of the formula";
    int stripWidth = 0;
    while (kFormulaLeft + stripWidth < kWidth &&
           ColumnHas(*shot, kFormulaLeft + stripWidth, kFormulaTop, kFormulaBottom, menu))
        ++stripWidth;
    EXPECT_GE(stripWidth, 20) << "no strip of the menu colour as wide as the formula \"P=2пr\"";
    EXPECT_LE(stripWidth, 80) << "the strip reaches beyond the formula";
    EXPECT_GE(
        shot->Count(kFormulaLeft, kFormulaTop, kFormulaLeft + stripWidth, kFormulaBottom, red), 10)
        << "the formula's red (255, 0, 0) text is not drawn on its strip";

    // The disc picture krug, 186 x 173 drawn 121 x 112 at (480, 192): its silver fills the
    // box below and left of the disc's centre, which lands near (540, 248); the dashed radius
    // runs up and to the right of it.
    int silver = 0;
    for (int y = 250; y < 270; ++y)
        for (int x = 515; x < 535; ++x) {
            const Rgb c = shot->At(x, y);
            silver +=
                std::abs(c.r - 192) <= 12 && std::abs(c.g - 192) <= 12 && std::abs(c.b - 192) <= 12;
        }
    EXPECT_GE(silver, 390) << "the disc's silver is not drawn where krug stands";

    EXPECT_EQ(CloseAndWaitForExit(window), 0)
        << "the program did not end with exit code 0 after the close request";
}

// "О программе" (Button2, 75 x 25 at (24, 192)) shows the about window at its place with its
// size; a close request hides it, and the next click shows it again at the same place. (That it
// is the same window object with the same state is checked headless: the toolkit may give it a
// new X window on each showing.)
TEST_F(MainWindowEndToEnd, AboutButtonShowsTheAboutWindowAgainAfterItsClosing) {
    constexpr char kAboutTitle[] = "О Программе Orvanta v2.2";
    const Window main = StartProgram();
    ASSERT_NE(main, None);
    ASSERT_TRUE(DrawnLayout(main)->Valid());

    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing == 1 ? "first showing" : "second showing");
        Click(main, 24 + 37, 192 + 12);
        const auto shown =
            xwindow::WaitForMappedWindow(display_, pid_, kAboutTitle, std::chrono::seconds(10));
        ASSERT_TRUE(shown) << "the about window did not appear";

        XWindowAttributes attributes{};
        ASSERT_TRUE(XGetWindowAttributes(display_, *shown, &attributes));
        EXPECT_EQ(attributes.width, 397);
        EXPECT_EQ(attributes.height, 169);
        EXPECT_EQ(attributes.x, 208);
        EXPECT_EQ(attributes.y, 141);

        xwindow::RequestClose(display_, *shown);
        EXPECT_TRUE(xwindow::WaitForUnmapped(display_, *shown, std::chrono::seconds(10)))
            << "the close request did not hide the about window";
    }
    EXPECT_EQ(CloseAndWaitForExit(main), 0);
}

// What the program offers as PRIMARY, X11's selection that the middle button pastes; "" when it
// owns none or does not answer within five seconds.
std::string PrimarySelection(Display* display) {
    const Window requestor =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom property = XInternAtom(display, "ORVANTA_TEST_PRIMARY", False);
    XConvertSelection(display, XA_PRIMARY, utf8, property, requestor, CurrentTime);
    XFlush(display);
    std::string text;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    XEvent event{};
    bool answered = false;
    while (!answered && std::chrono::steady_clock::now() < deadline) {
        if (XCheckTypedWindowEvent(display, requestor, SelectionNotify, &event))
            answered = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (answered && event.xselection.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, requestor, property, 0, 1 << 16, True, AnyPropertyType,
                               &type, &format, &count, &after, &data) == Success &&
            data) {
            text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
    }
    XDestroyWindow(display, requestor);
    return text;
}

// A drag over the answer (Label8 at (352, 176), 13 pixels high) offers the text it selects as
// PRIMARY, so the middle button pastes it in another program. Window tests run off screen, where
// no PRIMARY exists; only a real X server tells it from the clipboard. (The program answers a
// ping before its widgets have seen the input that came before, so the test waits for what
// the input does: the answer drawn, then PRIMARY offered.)
TEST_F(MainWindowEndToEnd, DragOverTheAnswerOffersItAsPrimarySelection) {
    const Window window = StartProgram();
    ASSERT_NE(window, None);
    ASSERT_TRUE(DrawnLayout(window)->Valid());
    Click(window, 480 + 60, 16 + 10);  // Edit1
    xinput::Type(display_, "2");
    Click(window, 24 + 37, 160 + 12);  // Вычислить
    // The answer row holds nothing but Label8: its text is the only dark ink there.
    const auto answerDrawn = [&] {
        const Screenshot shot(display_, window);
        for (int y = 176; y < 189; ++y)
            for (int x = 352; x < kWidth; ++x)
                if (const Rgb c = shot.At(x, y); c.r < 96 && c.g < 96 && c.b < 96) return true;
        return false;
    };
    ASSERT_TRUE(WaitUntil(answerDrawn)) << "no answer was drawn";
    // From the padding left of the number to well past the answer's end.
    xinput::Drag(display_, window, 360, 176 + 6, 600, 176 + 6);
    std::string primary;
    WaitUntil([&] {
        primary = PrimarySelection(display_);
        return primary.find("12.5600000000") != std::string::npos;
    });
    EXPECT_NE(primary.find("12.5600000000"), std::string::npos)
        << "PRIMARY holds \"" << primary << "\", not the answer dragged over";
    EXPECT_EQ(primary.find_first_not_of(' '), primary.find("12.5600000000"))
        << "PRIMARY holds \"" << primary << "\"";
    EXPECT_EQ(CloseAndWaitForExit(window), 0);
}

// PRIMARY owned by the test with `text`, served from a connection and a thread of its own while
// the program asks for it (Qt first asks for the targets, then for the text), until another
// client takes PRIMARY or the owner is destroyed.
class PrimaryOwner {
public:
    PrimaryOwner(const std::string& displayName, std::string text)
        : display_(XOpenDisplay(displayName.c_str())), text_(std::move(text)) {
        if (!display_) return;
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
        XSelectInput(display_, window_, PropertyChangeMask);
        // A server time for the ownership: the time of a change to one of the owner's properties.
        const Atom stamp = XInternAtom(display_, "ORVANTA_TEST_STAMP", False);
        XChangeProperty(display_, window_, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
        XEvent event{};
        XWindowEvent(display_, window_, PropertyChangeMask, &event);
        XSetSelectionOwner(display_, XA_PRIMARY, window_, event.xproperty.time);
        XSync(display_, False);
        owned_ = XGetSelectionOwner(display_, XA_PRIMARY) == window_;
        if (owned_) server_ = std::thread([this] { Serve(); });
    }
    ~PrimaryOwner() {
        stop_ = true;
        if (server_.joinable()) server_.join();
        if (display_) XCloseDisplay(display_);
    }
    PrimaryOwner(const PrimaryOwner&) = delete;
    PrimaryOwner& operator=(const PrimaryOwner&) = delete;

    bool Owned() const { return owned_; }

private:
    void Serve() {
        const Atom targets = XInternAtom(display_, "TARGETS", False);
        const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
        const Atom plain = XInternAtom(display_, "text/plain;charset=utf-8", False);
        while (!stop_) {
            if (!XPending(display_)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            XEvent event{};
            XNextEvent(display_, &event);
            if (event.type == SelectionClear) return;
            if (event.type != SelectionRequest) continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XSelectionEvent reply{};
            reply.type = SelectionNotify;
            reply.display = display_;
            reply.requestor = request.requestor;
            reply.selection = request.selection;
            reply.target = request.target;
            reply.time = request.time;
            reply.property = request.property != None ? request.property : request.target;
            if (request.target == targets) {
                const Atom offered[] = {targets, utf8, plain, XA_STRING};
                XChangeProperty(display_, request.requestor, reply.property, XA_ATOM, 32,
                                PropModeReplace, reinterpret_cast<const unsigned char*>(offered),
                                std::size(offered));
            } else if (request.target == utf8 || request.target == plain ||
                       request.target == XA_STRING) {
                XChangeProperty(display_, request.requestor, reply.property, request.target, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(text_.data()),
                                static_cast<int>(text_.size()));
            } else {
                reply.property = None;
            }
            XSendEvent(display_, request.requestor, False, NoEventMask,
                       reinterpret_cast<XEvent*>(&reply));
            XFlush(display_);
        }
    }

    Display* display_;
    std::string text_;
    Window window_ = None;
    bool owned_ = false;
    std::atomic<bool> stop_ = false;
    std::thread server_;
};

// The two ways of pasting PRIMARY into an edit on X11.
struct PrimaryPaste {
    const char* name;
    bool middleButton;  // else Ctrl+Shift+Insert
};

constexpr PrimaryPaste kPrimaryPastes[] = {{"CtrlShiftInsert", false}, {"MiddleButton", true}};

void PrintTo(const PrimaryPaste& row, std::ostream* out) { *out << row.name; }

class PrimaryPasteEndToEnd : public MainWindowEndToEnd,
                             public testing::WithParamInterface<PrimaryPaste> {};

// PRIMARY pasted into Edit1 (121 x 21 at (480, 16)) keeps its first line only, as the clipboard
// does (tests/gui/long_paste_test.cpp, where no PRIMARY exists). The field's text is read back
// through PRIMARY too: a drag over the field selects it, and the program offers it there.
TEST_P(PrimaryPasteEndToEnd, KeepsTheFirstLineOnly) {
    const Window window = StartProgram();
    ASSERT_NE(window, None);
    ASSERT_TRUE(DrawnLayout(window)->Valid());
    Click(window, 480 + 60, 16 + 10);  // the focus in the empty Edit1, nothing selected
    {
        PrimaryOwner owner(server_->Name(), "2.5\n3.5\n");
        ASSERT_TRUE(owner.Owned());
        if (GetParam().middleButton)
            xinput::Click(display_, window, 480 + 60, 16 + 10, 2);
        else
            xinput::PressKey(display_, XK_Insert, {XK_Control_L, XK_Shift_L});
        // From the field's left padding to beyond its end: all its text.
        xinput::Drag(display_, window, 480 + 2, 16 + 10, 480 + 118, 16 + 10);
        std::string primary;
        WaitUntil([&] {
            primary = PrimarySelection(display_);
            return primary == "2.5";
        });
        EXPECT_EQ(primary, "2.5") << "Edit1 does not hold the pasted first line alone";
    }
    EXPECT_EQ(CloseAndWaitForExit(window), 0);
}

INSTANTIATE_TEST_SUITE_P(Way, PrimaryPasteEndToEnd, testing::ValuesIn(kPrimaryPastes),
                         [](const auto& row) { return std::string(row.param.name); });

// The program reads no command line, so Qt's own options change nothing: -qwindowtitle would
// rename the window, -reverse mirror its layout, -platform take it off the X server. Qt's
// environment variables still act: with QT_SCALE_FACTOR=2 the window has twice the pixels, and
// the disc (186 x 173) fits whole into its box of 242 x 242 device pixels, so it is shown pixel
// for pixel as decoded, at the box's top left.
TEST_F(MainWindowEndToEnd, QtOptionsAreNotReadButItsEnvironmentIs) {
    const Window window = StartProgram(
        {"-qwindowtitle", "Renamed", "-reverse", "-platform", "offscreen"}, {"QT_SCALE_FACTOR=2"});
    ASSERT_NE(window, None) << "the window is not titled as designed";
    ExpectScaledWindowWithItsDisc(window, 2.0);
    EXPECT_EQ(CloseAndWaitForExit(window), 0);
}

// A screen of 120 dots per inch (Xft.dpi, as a desktop sets it) scales the window by 1.25, not
// rounded to 1: 761 x 400 pixels, and the disc fitted into its box of 151 x 151 device pixels.
TEST_F(MainWindowEndToEnd, ScreenOf120DpiScalesTheWindowByAQuarter) {
    const char resources[] = "Xft.dpi:\t120\n";
    XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(resources),
                    sizeof resources - 1);
    XSync(display_, False);
    const Window window = StartProgram();
    ASSERT_NE(window, None);
    ExpectScaledWindowWithItsDisc(window, 1.25);
    EXPECT_EQ(CloseAndWaitForExit(window), 0);
}

}  // namespace
