/*
 * Holds the figures as fixed strokes and a table that ties each drawing function to a name and a
 * canvas size. DrawFigure looks the name up, makes a white canvas of that size and lets the
 * function paint on it. Coordinates are absolute pixels, so a size and its strokes must change
 * together. Within a figure the order of calls matters, because later strokes cover earlier ones.
 */
#include "figure_drawings.h"

#include <stdexcept>
#include <string>

#include "bold_letters.h"
#include "form_definition.h"

namespace drawing {
namespace {

// Dashes and gaps of every dashed line, in steps along the line.
constexpr int kDash = 7, kGap = 5;

Pen Solid(Rgb colour, int thickness) { return {colour, thickness}; }
Pen Dashed(Rgb colour, int thickness) { return {colour, thickness, kDash, kGap}; }

void Kvadrat(Canvas& c) {
    // The box lists left, right, top, bottom. The lower rows of the first letter, 18 to 21, fall
    // on the top edge, so the letters come after the outline.
    DrawRectOutline(c, {13, 206, 18, 204}, 4, kRed);
    DrawLetters(c, "a", {75, 83, 11, 21}, kBlack);
    DrawLetters(c, "a", {4, 12, 89, 99}, kBlack);
    DrawLetters(c, "a", {207, 215, 98, 108}, kBlack);
    DrawLetters(c, "a", {104, 113, 212, 222}, kBlack);
}

void Krug(Canvas& c) {
    const Box disc{4, 182, 4, 168};
    // The rim recolours the disc's own outermost pixels, so it must follow the fill. The dashed
    // radius starts at the middle of the box, (4 + 182) / 2 = 93 and (4 + 168) / 2 = 86.
    FillEllipse(c, disc, kSilver);
    DrawEllipseRim(c, disc, 1, kBlack);
    DrawLine(c, {93, 86}, {169, 44}, Dashed(kBlack, 3));
    DrawLetters(c, "r", {112, 116, 62, 70}, kRed);
}

void Para(Canvas& c) {
    // Corners go round the shape in order; swapping two neighbours would make the edges cross.
    DrawClosedOutline(c, {{50, 14}, {213, 14}, {172, 108}, {6, 108}}, Solid(kRed, 3));
    DrawLetters(c, "a", {119, 127, 5, 15}, kBlack);
    DrawLetters(c, "h", {4, 13, 37, 50}, kBlack);
}

// A box in oblique view: the front face and the back face (left, top, right, bottom), the
// three edges meeting at the hidden back lower-left corner dashed.
void ObliqueBox(Canvas& c, Box front, Box back, const Pen& solid, const Pen& dashed) {
    // All three dashed edges start at this corner, so each has a full dash there. They are drawn
    // first so that the solid edges cover them where they cross.
    const Point hidden{back.left, back.bottom};
    DrawLine(c, hidden, {back.left, back.top}, dashed);
    DrawLine(c, hidden, {back.right, back.bottom}, dashed);
    DrawLine(c, hidden, {front.left, front.bottom}, dashed);
    DrawClosedOutline(c,
                      {{front.left, front.top},
                       {front.right, front.top},
                       {front.right, front.bottom},
                       {front.left, front.bottom}},
                      solid);
    DrawLine(c, {back.left, back.top}, {back.right, back.top}, solid);
    DrawLine(c, {back.right, back.top}, {back.right, back.bottom}, solid);
    DrawLine(c, {front.left, front.top}, {back.left, back.top}, solid);
    DrawLine(c, {front.right, front.top}, {back.right, back.top}, solid);
    DrawLine(c, {front.right, front.bottom}, {back.right, back.bottom}, solid);
}

void Paral(Canvas& c) {
    // As a Box, the front face spans x 6 to 191 and y 83 to 190. The hidden corner comes out at
    // (24, 163), within that face.
    ObliqueBox(c, {6, 191, 83, 190}, {24, 210, 56, 163}, Solid(kBlack, 3), Dashed(kBlack, 3));
    DrawLetters(c, "b", {13, 20, 121, 130}, kRed);
    DrawLetters(c, "a", {103, 109, 176, 183}, kRed);
}

void Piramid(Canvas& c) {
    // The back corner lies inside the outline of the other three, so its three edges are the
    // dashed ones.
    const Point apex{113, 20}, left{22, 192}, right{200, 192}, back{137, 158};
    DrawLine(c, back, apex, Dashed(kRed, 3));
    DrawLine(c, back, left, Dashed(kRed, 3));
    DrawLine(c, back, right, Dashed(kRed, 3));
    DrawClosedOutline(c, {apex, right, left}, Solid(kRed, 3));
    // The height is marked beside the figure: a thinner line runs left from near the apex, then
    // down to about the level of the base.
    DrawLine(c, {106, 16}, {17, 16}, Dashed(kBlack, 2));
    DrawLine(c, {17, 16}, {17, 191}, Dashed(kBlack, 2));
    DrawLetters(c, "h", {4, 11, 91, 102}, kBlack);
    DrawLetters(c, "b", {51, 58, 88, 99}, kBlack);
    DrawLetters(c, "c", {156, 162, 81, 89}, kBlack);
    DrawLetters(c, "a", {105, 111, 203, 211}, kBlack);
}

void Primo(Canvas& c) {
    DrawRectOutline(c, {5, 192, 16, 125}, 3, kBlack);
    DrawLetters(c, "b", {92, 99, 4, 14}, kRed);
    DrawLetters(c, "a", {197, 203, 68, 76}, kRed);
}

void Romb(Canvas& c) {
    DrawClosedOutline(c, {{62, 7}, {116, 96}, {64, 182}, {7, 97}}, Solid(kRed, 3));
    // The 2-pixel brush covers columns 63 and 64. The line starts 4 pixels below the top corner
    // and stops 10 above the bottom one.
    DrawLine(c, {63, 11}, {63, 172}, Dashed(kBlack, 2));
    DrawLetters(c, "a", {5, 11, 53, 61}, kGreen);
    DrawLetters(c, "h", {47, 54, 90, 99}, kGreen);
}

void Piramid2(Canvas& c) {
    // Nine edges in all: three dashed ones to the hidden back corner of the base, three round the
    // top face and three solid ones for the rest.
    const Point topLeft{48, 30}, topBack{125, 14}, topRight{163, 37};
    const Point bottomLeft{12, 154}, bottomRight{210, 154}, bottomBack{160, 128};
    DrawLine(c, bottomLeft, bottomBack, Dashed(kRed, 3));
    DrawLine(c, bottomRight, bottomBack, Dashed(kRed, 3));
    DrawLine(c, topBack, bottomBack, Dashed(kRed, 3));
    DrawClosedOutline(c, {topLeft, topBack, topRight}, Solid(kRed, 3));
    DrawLine(c, bottomLeft, bottomRight, Solid(kRed, 3));
    DrawLine(c, topLeft, bottomLeft, Solid(kRed, 3));
    DrawLine(c, topRight, bottomRight, Solid(kRed, 3));
    // This box is 14 x 12, the text's own size, so the glyphs are copied unstretched. So is s2 in
    // its 16 x 12 box, whose last rows lie over the base line.
    DrawLetters(c, "s1", {47, 60, 7, 18}, kBlack);
    DrawLetters(c, "h", {5, 12, 68, 79}, kBlack);
    DrawLetters(c, "s2", {115, 130, 143, 154}, kBlack);
}

void Tra(Canvas& c) {
    // The parallel sides are the horizontal ones, at y 74 and y 185.
    DrawClosedOutline(c, {{47, 74}, {178, 74}, {212, 185}, {10, 185}}, Solid(kBlack, 3));
}

void Tri(Canvas& c) {
    DrawClosedOutline(c, {{95, 3}, {184, 175}, {4, 175}}, Solid(kRed, 3));
    DrawLetters(c, "b", {34, 41, 71, 82}, kBlack);
    DrawLetters(c, "c", {139, 145, 64, 72}, kBlack);
    DrawLetters(c, "a", {88, 95, 186, 194}, kBlack);
}

void Cil(Canvas& c) {
    // The body runs between the middles of the two ellipses, rows 25 and 179. The ellipses are
    // painted afterwards to cover its straight ends and the ends of the side lines.
    c.Fill({34, 155, 25, 179}, kSilver);
    DrawLine(c, {34, 25}, {34, 179}, Solid(kRed, 3));
    DrawLine(c, {155, 25}, {155, 179}, Solid(kRed, 3));
    const Box top{32, 156, 6, 44}, bottom{35, 153, 163, 196};
    FillEllipse(c, top, kGrey);
    DrawEllipseRim(c, top, 3, kRed);
    FillEllipse(c, bottom, kGrey);
    DrawEllipseRim(c, bottom, 1, kRed);
    DrawLine(c, {92, 177}, {149, 172}, Dashed(kGreen, 2));
    DrawLine(c, {29, 29}, {13, 29}, Dashed(kBlack, 2));
    DrawLine(c, {13, 29}, {13, 175}, Dashed(kBlack, 2));
    DrawLine(c, {13, 175}, {30, 175}, Dashed(kBlack, 2));
    DrawLetters(c, "h", {5, 12, 97, 108}, kGreen);
}

void Kub(Canvas& c) {
    // The two faces are given separately and need not match: the left side shifts by 43 pixels,
    // the right side by 41.
    ObliqueBox(c, {8, 176, 55, 205}, {51, 217, 32, 188}, Solid(kRed, 3), Dashed(kRed, 3));
}

void Okta(Canvas& c) {
    const Point top{87, 1}, bottom{93, 227}, left{0, 117}, right{189, 117}, front{68, 153},
        back{124, 81};
    // The back corner joins every corner but the front one. With the six edges from top and bottom
    // and the two from the front, that makes 12.
    for (Point p : {top, bottom, left, right})
        DrawLine(c, back, p, Dashed(kBlack, 1));
    // This brush reaches 1 pixel left of and above its centre and 2 right and below. At the left,
    // right and bottom corners it overhangs the 190 x 228 canvas, and Plot drops the excess.
    const Pen edge = Solid(kBlack, 4);
    for (Point p : {left, right, front}) {
        DrawLine(c, top, p, edge);
        DrawLine(c, bottom, p, edge);
    }
    DrawLine(c, front, left, edge);
    DrawLine(c, front, right, edge);
}

}  // namespace

const std::array<FigureDrawing, 13>& FigureDrawings() {
    // Named after the image controls of the window design that show them.
    const auto name = [](ControlId control) { return Definition(control).name; };
    using enum ControlId;
    // Built on the first call and kept. The count is fixed here and in the header: a row too few
    // would leave an entry with a null draw pointer.
    static const std::array<FigureDrawing, 13> drawings{{
        {name(kvadrat), 225, 225, Kvadrat},
        {name(krug), 186, 173, Krug},
        {name(para), 220, 116, Para},
        {name(paral), 225, 225, Paral},
        {name(piramid), 225, 225, Piramid},
        {name(primo), 208, 133, Primo},
        {name(romb), 120, 189, Romb},
        {name(piramid2), 215, 161, Piramid2},
        {name(tra), 225, 225, Tra},
        {name(tri), 189, 198, Tri},
        {name(cil), 163, 202, Cil},
        {name(kub), 225, 225, Kub},
        {name(okta), 190, 228, Okta},
    }};
    return drawings;
}

Canvas DrawFigure(std::string_view name) {
    for (const FigureDrawing& d : FigureDrawings()) {
        // Names must match exactly, including case.
        if (d.name != name) continue;
        Canvas canvas(d.width, d.height);
        d.draw(canvas);
        return canvas;
    }
    throw std::invalid_argument("no figure picture named " + std::string(name));
}

}  // namespace drawing
