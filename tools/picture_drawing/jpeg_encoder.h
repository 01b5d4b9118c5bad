// Encodes a canvas as the pictures' JPEG form with libjpeg: JFIF 1.01 at 96 x 96 dots per
// inch and no other marker segment of choice, baseline, Y sampled 2 x 2 and Cb, Cr 1 x 1,
// quality 75, the standard Huffman tables, one scan, no restart interval.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"

namespace drawing {

// Throws std::runtime_error with libjpeg's message if the library fails.
std::vector<std::uint8_t> EncodeJpeg(const Canvas& canvas);

}  // namespace drawing
