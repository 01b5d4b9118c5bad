// The formula strip at the bottom of the main window, two owner-drawn STATICs whose window texts
// are still their captions: for1 shows the formula on its strip of the menu colour; for2 lies
// above it in the stacking order and paints its opaque rectangle over the top rows of for1's.
// Both keep the design's text heights (20 and 13 pixels) where the font's own is smaller and
// stand their text on the bottom, as the design's font does, so for2 hides nothing of the
// formula. Each exponent of for2 starts just right of the ink of the symbol it belongs to
// (ExponentBases, readable_formula.h), whatever the font's widths, as on Linux; where the two
// texts do not match (one written before the other) the spaces place the exponents.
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

// Paints for1: its rectangle in `background`, the formula in `color` on the rectangle's bottom.
void DrawFormula(HDC dc, const RECT& rect, HFONT font, COLORREF color, HBRUSH background,
                 const std::wstring& formula);

// Paints for2: its rectangle in `background`, each exponent in `color` on the rectangle's bottom.
void DrawExponents(HDC dc, const RECT& rect, HFONT font, COLORREF color, HBRUSH background,
                   const std::vector<PlacedExponent>& placed);
