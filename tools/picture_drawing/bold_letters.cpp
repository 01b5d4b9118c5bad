/*
 * Draws short texts from a table of bitmap glyphs. DrawLetters looks characters up with Find, sets
 * them side by side in a temporary ink mask at their own size, then samples that mask for each
 * pixel of the target box. Only ink is plotted, so the canvas shows through between the strokes.
 */
#include "bold_letters.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace drawing {
namespace {

struct Glyph {
    char letter;
    std::array<std::string_view, 12> rows;  // '#' is ink; unused rows are empty
    // Counting gives the height only because the used rows come first; Width takes row 0 as the
    // measure, so a glyph's used rows must be equally long.
    int Height() const {
        return static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [](auto r) { return !r.empty(); }));
    }
    int Width() const { return static_cast<int>(rows[0].size()); }
};

constexpr std::array<Glyph, 8> kGlyphs{{
    {'a',
     {".#####.", "##...##", ".....##", "..#####", ".##..##", "##...##", "##...##", "##..###",
      ".###.##"}},
    {'c',
     {"..####.", ".######", "##...##", "##.....", "##.....", "##.....", "##...##", ".######",
      "..####."}},
    {'r', {"##.##", "#####", "###..", "##...", "##...", "##...", "##...", "##...", "##..."}},
    {'s',
     {".#####.", "##...##", "##.....", "###....", ".#####.", "....###", ".....##", "##...##",
      ".#####."}},
    {'b',
     {"##......", "##......", "##......", "##.####.", "###..###", "##....##", "##....##",
      "##....##", "##....##", "##....##", "###..###", "##.####."}},
    {'h',
     {"##......", "##......", "##......", "##.####.", "###..###", "##....##", "##....##",
      "##....##", "##....##", "##....##", "##....##", "##....##"}},
    {'1',
     {"...##.", "..###.", ".####.", "##.##.", "...##.", "...##.", "...##.", "...##.", "...##.",
      "...##.", "...##.", "######"}},
    {'2',
     {".######.", "##....##", "......##", "......##", ".....##.", "....##..", "...##...",
      "..##....", ".##.....", "##......", "##......", "########"}},
}};

const Glyph& Find(char letter) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == letter) return g;
    throw std::invalid_argument(std::string("no glyph for '") + letter + "'");
}

}  // namespace

void DrawLetters(Canvas& canvas, std::string_view text, const Box& fills, Rgb colour) {
    // Set the text at its own size on one baseline.
    int width = -1, height = 0;
    // Each glyph adds a blank column, and the start at -1 takes off the last one: "s1" gives -1 +
    // 8 + 7 = 14 columns. An unknown character throws here, before anything is plotted.
    for (char c : text) {
        width += Find(c).Width() + 1;
        height = std::max(height, Find(c).Height());
    }
    std::vector<bool> ink(static_cast<std::size_t>(width) * height, false);
    int pen = 0;
    for (char c : text) {
        const Glyph& g = Find(c);
        // Shorter glyphs move down to the shared bottom row: an s, 9 high, beside a 1, 12 high,
        // starts at row 3.
        const int top = height - g.Height();
        for (int y = 0; y < g.Height(); ++y)
            for (int x = 0; x < g.Width(); ++x)
                if (g.rows[y][x] == '#')
                    ink[static_cast<std::size_t>(top + y) * width + pen + x] = true;
        pen += g.Width() + 1;
    }
    // Stretch it into the rectangle, sampling at pixel centres so the first and last rows and
    // columns of ink always survive.
    for (int y = 0; y < fills.Height(); ++y) {
        // With b's 12 rows squeezed into 11, y = 4 gives 108 / 22 = 4 and y = 5 gives 132 / 22 =
        // 6, so row 5 is left out.
        const int sy = (2 * y + 1) * height / (2 * fills.Height());
        for (int x = 0; x < fills.Width(); ++x) {
            const int sx = (2 * x + 1) * width / (2 * fills.Width());
            if (ink[static_cast<std::size_t>(sy) * width + sx])
                canvas.Plot(fills.left + x, fills.top + y, colour);
        }
    }
}

}  // namespace drawing
