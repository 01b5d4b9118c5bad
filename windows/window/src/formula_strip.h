// The formula strip at the bottom of the main window: for1, a plain label, shows the formula on
// its strip of the menu colour; for2, drawn by the window (an owner-drawn STATIC whose window text
// is still its caption), lies above it in the stacking order and paints its opaque rectangle over
// the top rows of for1's. Each exponent of for2 starts just right of the ink of the symbol it
// belongs to (ExponentBases, readable_formula.h), whatever the font's widths, as on Linux; where
// the two texts do not match (one written before the other) the spaces place the exponents.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct PlacedExponent {
    std::wstring text;  // one exponent: a run of non-space characters
    int left;           // its pen position in for2, device pixels
};

struct FormulaText {
    std::string text;  // UTF-8, as the model holds it
    int left;          // the label's left edge in the window, device pixels
    HFONT font;
};

// `gap`: blank pixels between a symbol's ink and its exponent's.
std::vector<PlacedExponent> PlaceExponents(const FormulaText& for1, const FormulaText& for2,
                                           int gap);

// The width for2 needs: its text's, or the end of its last placed exponent if that is further.
int ExponentsWidth(const FormulaText& for2, const std::vector<PlacedExponent>& placed);

// Paints for2: its rectangle in `background`, each exponent in `color` at the rectangle's top.
void DrawExponents(HDC dc, const RECT& rect, HFONT font, COLORREF color, HBRUSH background,
                   const std::vector<PlacedExponent>& placed);
