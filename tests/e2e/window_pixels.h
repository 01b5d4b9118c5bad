// A window's pixels as the screen shows them, and when to take them: after the program has
// handled the input sent to it and has finished painting.
#pragma once

// Qt before Xlib, whose macros (None, Bool, Status) would break Qt's headers.
#include <QImage>

#include <X11/Xlib.h>

#include <chrono>

namespace xpixels {

// The client area of `window` as the screen shows it, in QImage::Format_RGB32; a null image
// when the window cannot be read (unmapped, destroyed).
QImage Grab(Display* display, Window window);

// The window's picture once painting has finished. First the program must answer two pings (so
// it has handled everything sent before and then run its pending repaints), then the pixels
// are taken until they equal `expected` (a null image never does) or have stayed the same for
// `quiet`; after `timeout` the last grab is returned as it is.
QImage Painted(Display* display, Window window, const QImage& expected,
               std::chrono::milliseconds quiet = std::chrono::milliseconds(300),
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace xpixels
