// The generator's drawings before compression, pixel-exact: each letter's ink fills exactly
// its rectangle, and lines and fills have their thicknesses and extents.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>

#include "picture_drawing/figure_drawings.h"

namespace {

using drawing::Box;
using drawing::Canvas;
using drawing::Rgb;

// `fills` is the smallest rectangle holding all the letter's ink, with inclusive sides in the
// order left, right, top, bottom.
struct LetterCase {
    const char* picture;
    Box fills;
    Rgb colour;
};

// The same rectangles stand in the table of decoded_pixels_test.cpp, so a letter that moves has to
// be changed in both.
const LetterCase kLetters[] = {
    {"kvadrat", {75, 83, 11, 21}, drawing::kBlack},
    {"kvadrat", {4, 12, 89, 99}, drawing::kBlack},
    {"kvadrat", {207, 215, 98, 108}, drawing::kBlack},
    {"kvadrat", {104, 113, 212, 222}, drawing::kBlack},
    {"krug", {112, 116, 62, 70}, drawing::kRed},
    {"para", {119, 127, 5, 15}, drawing::kBlack},
    {"para", {4, 13, 37, 50}, drawing::kBlack},
    {"paral", {13, 20, 121, 130}, drawing::kRed},
    {"paral", {103, 109, 176, 183}, drawing::kRed},
    {"piramid", {4, 11, 91, 102}, drawing::kBlack},
    {"piramid", {51, 58, 88, 99}, drawing::kBlack},
    {"piramid", {156, 162, 81, 89}, drawing::kBlack},
    {"piramid", {105, 111, 203, 211}, drawing::kBlack},
    {"primo", {92, 99, 4, 14}, drawing::kRed},
    {"primo", {197, 203, 68, 76}, drawing::kRed},
    {"romb", {5, 11, 53, 61}, drawing::kGreen},
    {"romb", {47, 54, 90, 99}, drawing::kGreen},
    {"piramid2", {47, 60, 7, 18}, drawing::kBlack},
    {"piramid2", {5, 12, 68, 79}, drawing::kBlack},
    {"piramid2", {115, 130, 143, 154}, drawing::kBlack},
    {"tri", {34, 41, 71, 82}, drawing::kBlack},
    {"tri", {139, 145, 64, 72}, drawing::kBlack},
    {"tri", {88, 95, 186, 194}, drawing::kBlack},
    {"cil", {5, 12, 97, 108}, drawing::kGreen},
};

// The bounding box of `colour` within `around` grown by three pixels.
Box InkAround(const Canvas& c, Box around, Rgb colour) {
    // Starts inside out, so the first matching pixel sets all four sides. If no pixel matches, the
    // box stays that way and can't equal a real rectangle, so a missing letter fails the test.
    Box ink{INT_MAX, INT_MIN, INT_MAX, INT_MIN};
    // The margin lets ink that spills over the rectangle widen the result. Other lines of the
    // letter's colour must stay out of it, or they would be taken for ink. The limits keep At
    // within the canvas.
    for (int y = std::max(0, around.top - 3); y <= std::min(c.Height() - 1, around.bottom + 3); ++y)
        for (int x = std::max(0, around.left - 3); x <= std::min(c.Width() - 1, around.right + 3);
             ++x)
            if (c.At(x, y) == colour) {
                ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
                       std::max(ink.bottom, y)};
            }
    return ink;
}

// Equality in both directions is checked: a letter one pixel too small fails just as one too large
// does.
TEST(FigureDrawingsTest, LettersFillExactlyTheirRectangles) {
    for (const LetterCase& l : kLetters) {
        const Box ink = InkAround(drawing::DrawFigure(l.picture), l.fills, l.colour);
        EXPECT_EQ(std::tie(ink.left, ink.right, ink.top, ink.bottom),
                  std::tie(l.fills.left, l.fills.right, l.fills.top, l.fills.bottom))
            << l.picture << " letter at x " << l.fills.left;
    }
}

// Counts the pixels of one colour from (x, y) onwards, the first included, until another colour or
// the canvas border. A start of another colour gives 0. The step must not be (0, 0), or the loop
// would not end.
int RunLength(const Canvas& c, int x, int y, int dx, int dy, Rgb colour) {
    int n = 0;
    while (x >= 0 && y >= 0 && x < c.Width() && y < c.Height() && c.At(x, y) == colour)
        ++n, x += dx, y += dy;
    return n;
}

// Runs across the sides of "kvadrat" and "primo" start on the outermost pixel and go inwards, so
// one number checks both place and thickness. A 4-pixel side starting at x 13 covers 13 to 16;
// moved one pixel inwards it would give 0, moved outwards 3.
TEST(FigureDrawingsTest, LinesAndFillsHaveTheirThicknessAndExtent) {
    const Canvas kvadrat = drawing::DrawFigure("kvadrat");
    EXPECT_EQ(RunLength(kvadrat, 13, 100, 1, 0, drawing::kRed), 4);    // left side, outer x 13
    EXPECT_EQ(RunLength(kvadrat, 100, 204, 0, -1, drawing::kRed), 4);  // bottom side, outer y 204
    EXPECT_EQ(kvadrat.At(12, 100), drawing::kWhite);

    const Canvas krug = drawing::DrawFigure("krug");
    EXPECT_EQ(krug.At(4, 86), drawing::kBlack);  // outline, 1 pixel, disc x 4..182, y 4..168
    EXPECT_EQ(krug.At(182, 86), drawing::kBlack);
    // The lowest row of the disc is reached near its middle column 93 but not at x 40, which tells
    // a round outline from a box.
    EXPECT_EQ(krug.At(40, 168), drawing::kWhite);
    EXPECT_EQ(krug.At(93, 168), drawing::kBlack);
    EXPECT_EQ(krug.At(3, 86), drawing::kWhite);
    EXPECT_EQ(krug.At(5, 86), drawing::kSilver);

    const Canvas primo = drawing::DrawFigure("primo");
    EXPECT_EQ(RunLength(primo, 100, 16, 0, 1, drawing::kBlack), 3);   // top side, outer y 16
    EXPECT_EQ(RunLength(primo, 192, 70, -1, 0, drawing::kBlack), 3);  // right side, outer x 192

    const Canvas tri = drawing::DrawFigure("tri");
    // Starting one row above y 175 and finding 3 red pixels puts the line on rows 174 to 176.
    EXPECT_EQ(RunLength(tri, 95, 174, 0, 1, drawing::kRed), 3);  // base at y 175, 3 thick

    const Canvas romb = drawing::DrawFigure("romb");
    // A white run of exactly 1 shows that the line doesn't reach x 62 and that x 63 is already
    // something else.
    EXPECT_EQ(RunLength(romb, 62, 12, 1, 0, drawing::kWhite), 1);  // dashed line at x 63..64
    EXPECT_EQ(RunLength(romb, 63, 12, 1, 0, drawing::kBlack), 2);

    const Canvas cil = drawing::DrawFigure("cil");
    EXPECT_EQ(cil.At(94, 6), drawing::kRed);  // top rim
    EXPECT_EQ(cil.At(94, 9), drawing::kGrey);
    EXPECT_EQ(cil.At(94, 196), drawing::kRed);  // bottom rim, 1 pixel
    EXPECT_EQ(cil.At(94, 195), drawing::kGrey);
    EXPECT_EQ(cil.At(94, 100), drawing::kSilver);

    const Canvas okta = drawing::DrawFigure("okta");
    EXPECT_EQ(okta.At(124, 81), drawing::kBlack);  // hidden vertex, where the 1-pixel dashes start
    // At x 120 the line from (124, 81) to (0, 117) has fallen by 36 * 4 / 124, about 1, so it
    // passes near y 82, well within the rows searched. Exactly one black pixel there means that a
    // dash covers this column and is 1 pixel thick.
    int blackInColumn = 0;                         // the edge back to left crosses x 120 once
    for (int y = 76; y <= 90; ++y)
        blackInColumn += okta.At(120, y) == drawing::kBlack;
    EXPECT_EQ(blackInColumn, 1);
    // A white run of length 0 says only that the pixel at x 4 isn't white.
    EXPECT_EQ(RunLength(okta, 4, 117, 1, 0, drawing::kWhite),
              0);  // solid edges 4 thick at the left vertex
}

}  // namespace
