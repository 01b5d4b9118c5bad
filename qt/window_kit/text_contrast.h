// The contrast of a text against what is behind it, as WCAG 2 measures it, and the least change of
// a text colour that makes it readable.
#pragma once

#include <QColor>

// What WCAG 2 asks of body text (level AA).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of an sRGB colour: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// (L1 + 0.05) / (L2 + 0.05), L1 the lighter one's luminance: from 1 (equal) to 21 (black on
// white). Pure red on white is 4.0.
double ContrastRatio(const QColor& a, const QColor& b);

// `text` where it stands out from `background` by `ratio`; otherwise the colour of the same hue
// and saturation (HSL) whose lightness is moved, as little as reaches `ratio`, away from the
// background: towards white on a dark background, black on a light one, and at most to them.
// Pure red on #323232 (3.2:1) becomes #ff6666 (4.5:1).
QColor WithContrast(const QColor& text, const QColor& background, double ratio = kReadableContrast);
