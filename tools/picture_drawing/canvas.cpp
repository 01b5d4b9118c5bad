/*
 * Paints into a flat buffer of three bytes per pixel. The drawing functions all end in Plot, which
 * drops points outside the canvas, so shapes may overhang its edges. Lines move a square brush
 * along a Bresenham path, and ellipses test the pixels of their box with InsideEllipse. Later
 * strokes overwrite earlier ones without blending.
 */
#include "canvas.h"

#include <cstdlib>
#include <utility>

namespace drawing {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 3, 255) {}

// Has no range check, unlike Plot: x and y must lie on the canvas.
Rgb Canvas::At(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
}

void Canvas::Plot(int x, int y, Rgb colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 3;
    pixels_[i] = colour.r;
    pixels_[i + 1] = colour.g;
    pixels_[i + 2] = colour.b;
}

void Canvas::Fill(const Box& box, Rgb colour) {
    for (int y = box.top; y <= box.bottom; ++y)
        for (int x = box.left; x <= box.right; ++x)
            Plot(x, y, colour);
}

namespace {

void Stamp(Canvas& canvas, int x, int y, int thickness, Rgb colour) {
    // The division rounds towards zero: thickness 3 covers offsets -1 to 1, thickness 4 covers -1
    // to 2.
    const int low = -(thickness - 1) / 2;
    canvas.Fill({x + low, x + low + thickness - 1, y + low, y + low + thickness - 1}, colour);
}

// Whether the centre of pixel (x, y) lies inside the ellipse inscribed in `b`, in integers:
// (X/W)^2 + (Y/H)^2 <= 1 with X, Y twice the distance from the middle.
bool InsideEllipse(const Box& b, int x, int y) {
    // The products are of fourth degree, hence 64 bits: a 256 x 256 box already makes the
    // right-hand side 2^32.
    const std::int64_t w = b.Width(), h = b.Height();
    const std::int64_t dx = 2 * (x - b.left) + 1 - w;
    const std::int64_t dy = 2 * (y - b.top) + 1 - h;
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

}  // namespace

void DrawLine(Canvas& canvas, Point from, Point to, const Pen& pen) {
    const int dx = std::abs(to.x - from.x), dy = -std::abs(to.y - from.y);
    const int sx = from.x < to.x ? 1 : -1, sy = from.y < to.y ? 1 : -1;
    const int period = pen.dash + pen.gap;
    int err = dx + dy;
    int x = from.x, y = from.y;
    for (int step = 0;; ++step) {
        // Testing for dash 0 first keeps a solid pen, whose period may be 0, away from the
        // remainder. With 7 on and 5 off, steps 0 to 6 paint and 7 to 11 do not.
        if (pen.dash == 0 || step % period < pen.dash)
            Stamp(canvas, x, y, pen.thickness, pen.colour);
        if (x == to.x && y == to.y) break;
        // Both tests use the error from before the step, so one step can move in x and y: (0, 0)
        // to (3, 1) runs through (1, 0) and (2, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void DrawClosedOutline(Canvas& canvas, std::initializer_list<Point> corners, const Pen& pen) {
    // Starting at the last corner draws the closing edge first. Each edge is a line of its own, so
    // a dashed pen starts afresh at every corner.
    const Point* previous = std::data(corners) + corners.size() - 1;
    for (const Point& corner : corners) {
        DrawLine(canvas, *previous, corner, pen);
        previous = &corner;
    }
}

void DrawRectOutline(Canvas& canvas, const Box& outer, int thickness, Rgb colour) {
    // Boxes include both ends, so 4 pixels from 13 run to 13 + 3 = 16.
    const int t = thickness - 1;
    canvas.Fill({outer.left, outer.right, outer.top, outer.top + t}, colour);
    canvas.Fill({outer.left, outer.right, outer.bottom - t, outer.bottom}, colour);
    canvas.Fill({outer.left, outer.left + t, outer.top, outer.bottom}, colour);
    canvas.Fill({outer.right - t, outer.right, outer.top, outer.bottom}, colour);
}

void FillEllipse(Canvas& canvas, const Box& bounds, Rgb colour) {
    for (int y = bounds.top; y <= bounds.bottom; ++y)
        for (int x = bounds.left; x <= bounds.right; ++x)
            if (InsideEllipse(bounds, x, y)) canvas.Plot(x, y, colour);
}

void DrawEllipseRim(Canvas& canvas, const Box& bounds, int thickness, Rgb colour) {
    const int t = thickness;
    for (int y = bounds.top; y <= bounds.bottom; ++y) {
        for (int x = bounds.left; x <= bounds.right; ++x) {
            if (!InsideEllipse(bounds, x, y)) continue;
            bool nearOutside = false;
            // Searches the disc of radius t around an inside pixel and stops at the first outside
            // one. With t = 1 that leaves just the four direct neighbours, as a diagonal has 1 + 1
            // > 1.
            for (int oy = -t; oy <= t && !nearOutside; ++oy)
                for (int ox = -t; ox <= t && !nearOutside; ++ox)
                    nearOutside =
                        ox * ox + oy * oy <= t * t && !InsideEllipse(bounds, x + ox, y + oy);
            if (nearOutside) canvas.Plot(x, y, colour);
        }
    }
}

}  // namespace drawing
