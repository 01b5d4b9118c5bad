// A small rasteriser for the figure pictures: lines of a given thickness without smoothing,
// dashes, rectangles and ellipses. Integer arithmetic only, so every machine draws the same
// pixels.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace drawing {

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGreen{0, 128, 0};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};

struct Point {
    int x, y;
};

// Inclusive pixel rectangle: x range then y range.
struct Box {
    int left, right, top, bottom;
    int Width() const { return right - left + 1; }
    int Height() const { return bottom - top + 1; }
};

class Canvas {
public:
    Canvas(int width, int height);  // white

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rgb At(int x, int y) const;
    void Plot(int x, int y, Rgb colour);  // pixels outside the canvas are ignored
    void Fill(const Box& box, Rgb colour);
    const std::vector<std::uint8_t>& Rgb24() const { return pixels_; }  // rows top to bottom

private:
    int width_, height_;
    std::vector<std::uint8_t> pixels_;
};

// A pen draws with a square brush of `thickness` pixels centred on the line (for an even
// thickness the extra pixel lies right of and below the middle). A dashed pen is on for `dash`
// steps and off for `gap` steps along the line's longer axis, starting with a dash.
struct Pen {
    Rgb colour;
    int thickness = 1;
    int dash = 0;  // 0: solid
    int gap = 0;
};

void DrawLine(Canvas& canvas, Point from, Point to, const Pen& pen);
void DrawClosedOutline(Canvas& canvas, std::initializer_list<Point> corners, const Pen& pen);
// A rectangle outline lying inside the outer corners, `thickness` pixels wide.
void DrawRectOutline(Canvas& canvas, const Box& outer, int thickness, Rgb colour);
// Ellipses fill the pixels whose centres lie inside the ellipse inscribed in `bounds`.
void FillEllipse(Canvas& canvas, const Box& bounds, Rgb colour);
// The ellipse's own pixels within `thickness` of its outside (Euclidean).
void DrawEllipseRim(Canvas& canvas, const Box& bounds, int thickness, Rgb colour);

}  // namespace drawing
