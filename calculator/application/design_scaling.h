// How a window's design, drawn at 96 pixels per inch, is laid out on a screen of another
// resolution, as the toolkit the windows were designed with did it:
// 1. the form font's height is scaled by dpi / 96 (-11 at 96 -> -22 at 192);
// 2. every position and size, the client area's included, is scaled by the ratio of that font's
//    resulting text height (measured on the screen) to the design's 13 pixels;
// 3. so is the point size of every font a control sets for itself; points are the design's,
//    72 to 96 pixels, so a font keeps its height relative to the form font.
// At 96 pixels per inch nothing changes, whatever the font measures. Plain integer arithmetic,
// rounded half away from zero as the platform's MulDiv does.
#pragma once

inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignTextHeight = 13;  // the form font's text height at 96 dpi
inline constexpr int kDesignFormFontHeight = -11;

struct DesignScale {
    int dpi = kDesignDpi;
    int textHeight = kDesignTextHeight;  // the scaled form font's text height on this screen
    friend bool operator==(DesignScale, DesignScale) = default;
};

// a * b / c rounded half away from zero; c must not be 0.
int MulDivRounded(int a, int b, int c);

// Step 1: the form font's height at `dpi` (negative, as designed): -11 -> -MulDiv(11, dpi, 96).
int FormFontHeightAt(int dpi);

// The scale of a screen: `measuredTextHeight` is the text height of a font of FormFontHeightAt(dpi)
// pixels there. At 96 dpi it is the design's own scale.
DesignScale DesignScaleFor(int dpi, int measuredTextHeight);

// Step 2: a designed position or size.  At {192, 27}: 609 -> 1265.
int ScaleLength(int designPixels, DesignScale scale);

// Step 3: the height of a font a control sets for itself, designed `designHeight` (negative):
// its point size (designHeight * 72 / 96, rounded) scaled by textHeight / 13, back in pixels.
// At {192, 27}: -16 (12 pt) -> 25 pt -> -33.
int ScaleOwnFontHeight(int designHeight, DesignScale scale);
