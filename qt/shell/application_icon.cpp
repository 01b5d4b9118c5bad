// The program's icon, set as the application's window icon as soon as the application object
// exists, so every window and the taskbar entry carry it, at each size a window manager or
// taskbar asks for (16, 32, 48 and 64 pixels). Its pixels are built in as a palette and keys
// (window_icon_pixels.inc, from tools/make-icon.py), read here in a loop: no image plugin and no
// PNG decoder is loaded for it at start-up.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>
#include <cstddef>

#include "window_icon_pixels.inc"

namespace {

QImage Decode(const WindowIconImage& image) {
    std::array<unsigned char, 128> index{};
    for (std::size_t i = 0; kWindowIconKeys[i] != '\0'; ++i)
        index[static_cast<unsigned char>(kWindowIconKeys[i]) & 127] = static_cast<unsigned char>(i);
    QImage decoded(image.size, image.size, QImage::Format_ARGB32);
    for (int y = 0; y < image.size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(decoded.scanLine(y));
        for (int x = 0; x < image.size; ++x)
            line[x] = image.palette[index[static_cast<unsigned char>(image.rows[y][x]) & 127]];
    }
    return decoded;
}

void SetApplicationIcon() {
    QIcon icon;
    for (const WindowIconImage& image : kWindowIconImages)
        icon.addPixmap(QPixmap::fromImage(Decode(image)));
    QApplication::setWindowIcon(icon);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(SetApplicationIcon)
