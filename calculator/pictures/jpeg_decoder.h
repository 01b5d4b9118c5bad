// Decoding of the built-in JPEG pictures with libjpeg, straight through its API: create,
// read the header, start, read every scanline at full size into 24-bit colour, finish,
// destroy. libjpeg's own error handler would end the process; here every error, and every
// warning about damaged data (a truncated stream among them), becomes a JpegError.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "rgb_bitmap.h"

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pictures larger than this in either direction are refused as damaged.
inline constexpr int kMaxPictureSide = 4096;

// Reads only the header: the picture's width and height. Throws JpegError.
PictureSize ReadJpegSize(std::span<const std::uint8_t> jpeg);

// Decodes the whole picture into 24-bit colour. Throws JpegError, e.g. "Premature end of
// JPEG file" for a stream cut short.
RgbBitmap DecodeJpeg(std::span<const std::uint8_t> jpeg);
