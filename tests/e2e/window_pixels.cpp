/*
 * Reads a window's contents from the X server into a QImage and waits for a window to finish
 * drawing. Painted calls Grab repeatedly and compares successive images, so both pixel paths in
 * Grab must give the same colour for the same pixel. A window that cannot be read yields a null
 * image, not an error.
 */
#include "window_pixels.h"

#include "x_window.h"

#include <X11/Xutil.h>

#include <cstring>
#include <memory>
#include <thread>

namespace xpixels {
namespace {

using Clock = std::chrono::steady_clock;

// Scales one colour field to 0..255, rounding down: with mask 0xF800 the shift is 11 and top is
// 31, so a field of 16 gives 131. The zero-mask exit also keeps the shift loop finite.
int Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long value = (pixel & mask) >> shift, top = mask >> shift;
    return static_cast<int>(value * 255 / top);
}

bool IsXrgb8888(const XImage& image) {
    return image.bits_per_pixel == 32 && image.byte_order == LSBFirst &&
           image.red_mask == 0xFF0000 && image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

}  // namespace

QImage Grab(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    struct Destroy {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };
    const std::unique_ptr<XImage, Destroy> image(
        XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                  static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap));
    if (!image) return {};

    QImage result(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        if (IsXrgb8888(*image)) {
            std::memcpy(row, image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                        static_cast<size_t>(attributes.width) * 4);
            // The fourth byte is padding in X; setting it to 0xFF matches what qRgb gives on the
            // slower path.
            for (int x = 0; x < attributes.width; ++x)
                row[x] |= 0xFF000000u;
            continue;
        }
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            row[x] = qRgb(Channel(pixel, image->red_mask), Channel(pixel, image->green_mask),
                          Channel(pixel, image->blue_mask));
        }
    }
    return result;
}

// Returns the last image whether it matched, stayed unchanged for `quiet` or ran out of time, so
// the caller must still compare it.
QImage Painted(Display* display, Window window, const QImage& expected,
               std::chrono::milliseconds quiet, std::chrono::milliseconds timeout) {
    // Taken before the pings, so their time counts towards the timeout; one grab is still made.
    const Clock::time_point start = Clock::now();
    for (int ping = 0; ping < 2; ++ping)
        xwindow::Ping(display, window, timeout);

    QImage last = Grab(display, window);
    Clock::time_point lastChange = Clock::now();
    for (;;) {
        if (!expected.isNull() && last == expected) return last;
        const Clock::time_point now = Clock::now();
        if (now - lastChange >= quiet || now - start >= timeout) return last;
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        QImage next = Grab(display, window);
        if (next != last) {
            last = std::move(next);
            lastChange = Clock::now();
        }
    }
}

}  // namespace xpixels
