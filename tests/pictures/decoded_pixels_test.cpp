// Decoding each built-in picture shows its drawing: colours at chosen points of its
// coordinates (line corners, insides, fills), its letters in their rectangles, and dashed
// edges broken by gaps where solid ones are not. A decoded pixel counts as the named colour
// it lies nearest to, which absorbs JPEG's fringes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "figure_picture.h"
#include "picture_table.h"

namespace {

// The order matters: NameOf uses an enumerator's value as an index into its own list, so a colour
// added or moved here must change there too. It also needs an entry in kColours, whose at() throws
// for a missing key.
enum class Colour { White, Red, Black, Green, Silver, Grey };

const std::map<Colour, Rgb24> kColours{
    {Colour::White, {255, 255, 255}},  {Colour::Red, {255, 0, 0}},
    {Colour::Black, {0, 0, 0}},        {Colour::Green, {0, 128, 0}},
    {Colour::Silver, {192, 192, 192}}, {Colour::Grey, {128, 128, 128}}};

// Turns the colour into a word so that a failed comparison reads "red" against "white" instead of
// two numbers. The list has to keep the enum's order and length, since the index isn't checked.
const char* NameOf(Colour c) {
    constexpr const char* names[] = {"white", "red", "black", "green", "silver", "grey"};
    return names[static_cast<int>(c)];
}

// Squared distance in RGB space; the root is left out because the results are only compared with
// each other. For (250, 20, 10) it gives 25 + 400 + 100 = 525 to red but 63000 to black, so that
// pixel counts as red.
int Distance(Rgb24 a, Rgb24 b) {
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return dr * dr + dg * dg + db * db;
}

// The named colour nearest to `p` among `candidates`.
Colour Nearest(Rgb24 p, const std::vector<Colour>& candidates) {
    // The list must not be empty, as the iterator is dereferenced unchecked. On a tie min_element
    // keeps the earlier entry: (160, 160, 160) is 3072 away from both silver and grey, and kAll
    // lists silver first, so it counts as silver.
    return *std::min_element(candidates.begin(), candidates.end(), [&](Colour a, Colour b) {
        return Distance(p, kColours.at(a)) < Distance(p, kColours.at(b));
    });
}

// The full palette, for points and letters, where a pixel of any wrong colour should be noticed.
// Edges are judged between just their own two colours instead.
const std::vector<Colour> kAll{Colour::White, Colour::Red,    Colour::Black,
                               Colour::Green, Colour::Silver, Colour::Grey};

// A single pixel and the palette colour it must be nearest to.
struct Probe {
    int x, y;
    Colour colour;
};
// The sides are inclusive and come in the order left, right, top, bottom: {75, 83, 11, 21} is
// columns 75 to 83 and rows 11 to 21.
struct Letters {
    int left, right, top, bottom;
    Colour colour;
};
// A stretch of line including both end points, which must differ because SampleEdge divides by the
// length along the longer axis. The background is what shows beside the line and in its gaps, so
// it is silver or grey where the line crosses a fill.
struct Edge {
    int x0, y0, x1, y1;
    Colour colour, background;
    bool dashed;
};
// The name selects the picture and also becomes part of the test's name. Letters may be empty, as
// for "tra"; the letter test then has nothing to check.
struct Drawing {
    const char* name;
    std::vector<Probe> probes;
    std::vector<Letters> letters;
    std::vector<Edge> edges;
};

using C = Colour;

// A sampled stretch may be shorter than the side it lies on: the left side of "kvadrat" is sampled
// from y 30 to 200, while its corner points are at y 20 and 202.
const std::vector<Drawing> kDrawings{
    {"kvadrat",
     {{14, 20, C::Red},
      {205, 19, C::Red},
      {15, 202, C::Red},
      {204, 202, C::Red},
      {110, 20, C::Red},
      {14, 150, C::Red},
      {110, 110, C::White},
      {220, 3, C::White}},
     {{75, 83, 11, 21, C::Black},
      {4, 12, 89, 99, C::Black},
      {207, 215, 98, 108, C::Black},
      {104, 113, 212, 222, C::Black}},
     {{14, 30, 14, 200, C::Red, C::White, false}}},
    {"krug",
     {{50, 86, C::Silver},
      {93, 30, C::Silver},
      {140, 140, C::Silver},
      {20, 120, C::Silver},
      {2, 2, C::White},
      {178, 8, C::White},
      {183, 170, C::White},
      {93, 171, C::White}},
     {{112, 116, 62, 70, C::Red}},
     {{97, 84, 165, 46, C::Black, C::Silver, true}}},
    {"para",
     {{51, 14, C::Red},
      {212, 14, C::Red},
      {172, 107, C::Red},
      {7, 108, C::Red},
      {110, 60, C::White},
      {200, 100, C::White},
      {15, 20, C::White}},
     {{119, 127, 5, 15, C::Black}, {4, 13, 37, 50, C::Black}},
     {{20, 108, 160, 108, C::Red, C::White, false}}},
    {"paral",
     {{6, 83, C::Black},
      {191, 83, C::Black},
      {191, 190, C::Black},
      {6, 190, C::Black},
      {24, 56, C::Black},
      {210, 56, C::Black},
      {100, 140, C::White},
      {60, 70, C::White},
      {215, 200, C::White}},
     {{13, 20, 121, 130, C::Red}, {103, 109, 176, 183, C::Red}},
     {{24, 60, 24, 160, C::Black, C::White, true},
      {28, 163, 188, 163, C::Black, C::White, true},
      {6, 190, 24, 163, C::Black, C::White, true},
      {10, 83, 188, 83, C::Black, C::White, false},
      {28, 56, 206, 56, C::Black, C::White, false}}},
    {"piramid",
     {{113, 21, C::Red},
      {23, 192, C::Red},
      {199, 192, C::Red},
      {137, 158, C::Red},
      {90, 150, C::White},
      {190, 60, C::White},
      {60, 40, C::White}},
     {{4, 11, 91, 102, C::Black},
      {51, 58, 88, 99, C::Black},
      {156, 162, 81, 89, C::Black},
      {105, 111, 203, 211, C::Black}},
     {{137, 158, 113, 20, C::Red, C::White, true},
      {137, 158, 22, 192, C::Red, C::White, true},
      {137, 158, 200, 192, C::Red, C::White, true},
      {106, 16, 17, 16, C::Black, C::White, true},
      {17, 16, 17, 191, C::Black, C::White, true},
      {26, 192, 196, 192, C::Red, C::White, false}}},
    {"primo",
     {{6, 17, C::Black},
      {191, 17, C::Black},
      {191, 124, C::Black},
      {6, 124, C::Black},
      {100, 70, C::White},
      {200, 20, C::White}},
     {{92, 99, 4, 14, C::Red}, {197, 203, 68, 76, C::Red}},
     {{6, 20, 6, 120, C::Black, C::White, false}}},
    {"romb",
     {{62, 8, C::Red},
      {115, 96, C::Red},
      {64, 181, C::Red},
      {8, 97, C::Red},
      {30, 97, C::White},
      {110, 20, C::White},
      {10, 180, C::White}},
     {{5, 11, 53, 61, C::Green}, {47, 54, 90, 99, C::Green}},
     {{63, 11, 63, 172, C::Black, C::White, true}}},
    {"piramid2",
     {{48, 30, C::Red},
      {125, 14, C::Red},
      {163, 37, C::Red},
      {13, 154, C::Red},
      {209, 154, C::Red},
      {90, 100, C::White},
      {200, 30, C::White}},
     {{47, 60, 7, 18, C::Black}, {5, 12, 68, 79, C::Black}, {115, 130, 143, 154, C::Black}},
     {{12, 154, 160, 128, C::Red, C::White, true},
      {210, 154, 160, 128, C::Red, C::White, true},
      {125, 14, 160, 128, C::Red, C::White, true},
      {47, 34, 13, 150, C::Red, C::White, false}}},
    {"tra",
     {{47, 74, C::Black},
      {178, 74, C::Black},
      {211, 185, C::Black},
      {11, 185, C::Black},
      {110, 130, C::White},
      {20, 100, C::White},
      {110, 30, C::White}},
     {},
     {{14, 185, 208, 185, C::Black, C::White, false}}},
    {"tri",
     {{95, 4, C::Red},
      {5, 175, C::Red},
      {183, 175, C::Red},
      {95, 120, C::White},
      {20, 50, C::White},
      {170, 50, C::White}},
     {{34, 41, 71, 82, C::Black}, {139, 145, 64, 72, C::Black}, {88, 95, 186, 194, C::Black}},
     {{93, 7, 6, 171, C::Red, C::White, false}}},
    {"cil",
     {{60, 100, C::Silver},
      {130, 120, C::Silver},
      {34, 100, C::Red},
      {155, 100, C::Red},
      {94, 25, C::Grey},
      {70, 185, C::Grey},
      {94, 7, C::Red},
      {160, 100, C::White},
      {25, 60, C::White},
      {5, 5, C::White}},
     {{5, 12, 97, 108, C::Green}},
     {{13, 29, 13, 175, C::Black, C::White, true},
      {92, 177, 149, 172, C::Green, C::Grey, true},
      {34, 50, 34, 160, C::Red, C::Silver, false}}},
    {"kub",
     {{8, 55, C::Red},
      {176, 55, C::Red},
      {176, 205, C::Red},
      {8, 205, C::Red},
      {51, 32, C::Red},
      {217, 32, C::Red},
      {217, 188, C::Red},
      {100, 130, C::White},
      {200, 215, C::White}},
     {},
     {{51, 36, 51, 184, C::Red, C::White, true},
      {55, 188, 213, 188, C::Red, C::White, true},
      {8, 205, 51, 188, C::Red, C::White, true},
      {12, 55, 172, 55, C::Red, C::White, false}}},
    {"okta",
     {{87, 2, C::Black},
      {93, 226, C::Black},
      {1, 117, C::Black},
      {189, 117, C::Black},
      {68, 153, C::Black},
      {100, 60, C::White},
      {30, 60, C::White},
      {160, 200, C::White}},
     {},
     {{87, 1, 124, 81, C::Black, C::White, true},
      {93, 227, 124, 81, C::Black, C::White, true},
      {124, 81, 0, 117, C::Black, C::White, true},
      {124, 81, 189, 117, C::Black, C::White, true},
      {84, 6, 3, 113, C::Black, C::White, false}}},
};

// Walks the edge one pixel at a time along its longer axis and tells, at each step, whether
// the line's colour is there (the nearest of line and background colours within one pixel).
std::vector<bool> SampleEdge(const RgbBitmap& b, const Edge& e) {
    // One step per pixel of the longer axis leaves no pixel skipped. From (97, 84) to (165, 46)
    // the differences are 68 and 38, giving 68 steps and 69 samples.
    const int steps = std::max(std::abs(e.x1 - e.x0), std::abs(e.y1 - e.y0));
    std::vector<bool> on;
    for (int i = 0; i <= steps; ++i) {
        // Multiplying as double before dividing keeps the fraction until lround. On the edge
        // above, i = 34 gives x = 97 + 34 = 131 and y = 84 - 19 = 65.
        const int x = e.x0 + static_cast<int>(std::lround(double(e.x1 - e.x0) * i / steps));
        const int y = e.y0 + static_cast<int>(std::lround(double(e.y1 - e.y0) * i / steps));
        // One hit among the nine pixels around the point is enough, and it ends both loops. This
        // forgives a line lying one pixel beside the computed path, but it also makes gaps look
        // shorter than they are.
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                // Edges may touch the border: one in "okta" ends at x 0, where the left neighbour
                // would be column -1. Clamping repeats the border pixel instead of reading outside
                // the bitmap.
                const int px = std::clamp(x + dx, 0, b.size.width - 1),
                          py = std::clamp(y + dy, 0, b.size.height - 1);
                // With two candidates, a blurred pixel can't fall to some third palette colour.
                // The line's colour stands first, so it wins a tie.
                found = Nearest(b.At(px, py), {e.colour, e.background}) == e.colour;
            }
        on.push_back(found);
    }
    return on;
}

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter.
void PrintTo(const Drawing& d, std::ostream* out) { *out << d.name; }

// GoogleTest builds a new fixture for each test, so every test decodes its own picture, and a
// decoding error is reported before the test body runs.
class DecodedPixelsTest : public testing::TestWithParam<Drawing> {
protected:
    FigurePicture picture{GetParam().name};
    // Refers to the bitmap held by `picture`, so it must stay declared after it: members are
    // initialised in declaration order.
    const RgbBitmap& bitmap = picture.Bitmap();
};

TEST_P(DecodedPixelsTest, ColoursAtTheDrawingsPoints) {
    for (const Probe& p : GetParam().probes) {
        const Rgb24 c = bitmap.At(p.x, p.y);
        EXPECT_EQ(NameOf(Nearest(c, kAll)), std::string(NameOf(p.colour)))
            << "at (" << p.x << ", " << p.y << "): " << int{c.r} << "," << int{c.g} << ","
            << int{c.b};
    }
}

TEST_P(DecodedPixelsTest, LettersStandInTheirRectangles) {
    for (const Letters& l : GetParam().letters) {
        int inked = 0;
        for (int y = l.top; y <= l.bottom; ++y)
            for (int x = l.left; x <= l.right; ++x)
                inked += Nearest(bitmap.At(x, y), kAll) == l.colour;
        // Both sides are inclusive, hence the + 1. The rectangle 75..83 by 11..21 has 9 * 11 = 99
        // pixels, so at least 99 / 5 = 19 must be inked; strokes cover only part of a letter's
        // rectangle.
        const int area = (l.right - l.left + 1) * (l.bottom - l.top + 1);
        EXPECT_GE(inked, area / 5)
            << NameOf(l.colour) << " letter at x " << l.left << ".." << l.right;
    }
}

TEST_P(DecodedPixelsTest, DashedEdgesHaveGapsAndSolidOnesNone) {
    for (const Edge& e : GetParam().edges) {
        const std::vector<bool> on = SampleEdge(bitmap, e);
        // A gap is counted where a sample is off and the one before it was on, so an off run at
        // the very start adds to longestGap but not to gaps. The trace "##..###." gives gaps 2 and
        // longestGap 2.
        int gaps = 0, longestGap = 0, run = 0;
        for (std::size_t i = 0; i < on.size(); ++i) {
            run = on[i] ? 0 : run + 1;
            longestGap = std::max(longestGap, run);
            gaps += !on[i] && i > 0 && on[i - 1];
        }
        // Counts the samples that show the line, not the separate strokes: 5 for "##..###.".
        const int dashes = static_cast<int>(std::count(on.begin(), on.end(), true));
        std::string trace;
        for (bool b : on)
            trace += b ? '#' : '.';
        // The three bounds work together: at least two breaks, none of them long, and a third of
        // the samples on the line.
        if (e.dashed) {
            EXPECT_GE(gaps, 2) << trace;
            EXPECT_LE(longestGap, 10) << trace;  // gaps of a few pixels, not a missing line
            EXPECT_GE(dashes, static_cast<int>(on.size()) / 3) << trace;
        } else {
            // Zero gaps alone would accept a line missing from its start, or missing altogether,
            // since no sample goes from on to off there. The count below demands that every sample
            // is on.
            EXPECT_EQ(gaps, 0) << trace;
            EXPECT_EQ(dashes, static_cast<int>(on.size())) << trace;
        }
    }
}

// The name becomes the suffix of each test's name, so names in the table must be unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, DecodedPixelsTest, testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

// Size() is asked for first, while nothing has been decoded, so the header's size and the decoded
// bitmap's size are each held against the table.
TEST(PictureSizeTest, HeaderAndBitmapHaveTheTablesSize) {
    for (const PictureRow& row : kPictureRows) {
        FigurePicture picture(row.name);
        EXPECT_EQ(picture.Size(), row.picture) << row.name;
        EXPECT_EQ(picture.Bitmap().size, row.picture) << row.name;
    }
}

}  // namespace
