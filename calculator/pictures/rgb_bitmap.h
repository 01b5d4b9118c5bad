// A decoded picture: 24-bit colour, rows top to bottom, three bytes (red, green, blue) a pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PictureSize {
    int width = 0;
    int height = 0;
    friend bool operator==(PictureSize, PictureSize) = default;
};

struct Rgb24 {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(Rgb24, Rgb24) = default;
};

struct RgbBitmap {
    PictureSize size;
    std::vector<std::uint8_t> pixels;  // size.width * size.height * 3

    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * size.width + x) * 3;
    }
    Rgb24 At(int x, int y) const {
        const std::size_t i = Offset(x, y);
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};
