// A tiny bold sans-serif bitmap font for the length marks: a, b, c, h, r, s, 1 and 2.
// Small letters are 9 pixels high, b, h and the digits 12. A text is set on a common
// baseline with one pixel between characters and then stretched (nearest neighbour) so that
// its ink fills exactly the rectangle asked for.
#pragma once

#include <string_view>

#include "canvas.h"

namespace drawing {

// Throws std::invalid_argument for a character the font lacks.
void DrawLetters(Canvas& canvas, std::string_view text, const Box& fills, Rgb colour);

}  // namespace drawing
