/*
 * Measures the two formula texts, places the exponents over their symbols and paints both strips.
 * PlaceExponents produces pen positions relative to for2's left edge, which ExponentsWidth turns
 * into a needed width and DrawExponents into pixels. All three must be given the same font for
 * for2, or the measured places no longer fit the drawn glyphs. DrawFormula uses the same painter,
 * with the whole formula as one run at position 0.
 */
#include "formula_strip.h"

#include "design_font.h"
#include "gdi_handles.h"
#include "readable_formula.h"
#include "wide_text.h"

#include <algorithm>
#include <string_view>

namespace {

struct Ink {
    int left;   // from the pen position to the first inked column
    int right;  // from the pen position to just after the last inked column
};

// A glyph's ink; a font without ABC widths (a bitmap font) inks its whole advance.
Ink InkOf(HDC dc, wchar_t character) {
    ABC abc{};
    // abcA is the blank before the ink and may be negative when a glyph overhangs to the left.
    // With abcA 1 and abcB 6 the ink runs from 1 to 7; abcC, the blank after it, is left out.
    if (GetCharABCWidthsW(dc, character, character, &abc))
        return {abc.abcA, abc.abcA + static_cast<int>(abc.abcB)};
    INT width = 0;
    GetCharWidth32W(dc, character, character, &width);
    return {0, width};
}

int Width(HDC dc, const std::wstring& text) {
    if (text.empty()) return 0;
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// Draws `text` with each character at the place its measured advances give it, so that the
// drawing is exactly as wide as GetTextExtentPoint32 measured it (Wine's own placing can drift a
// pixel or two over a line).
void DrawMeasured(HDC dc, int x, int y, const std::wstring& text) {
    if (text.empty()) return;
    const int length = static_cast<int>(text.size());
    std::vector<int> ends(text.size());
    SIZE size{};
    // With a null fit pointer the maximum extent of 0 is ignored, so an end position is filled in
    // for every character.
    GetTextExtentExPointW(dc, text.c_str(), length, 0, nullptr, ends.data(), &size);
    std::vector<int> advances(text.size());
    // The ends are cumulative and ExtTextOutW wants single steps: ends 7, 12, 20 become advances
    // 7, 5, 8.
    for (std::size_t i = 0; i < text.size(); ++i)
        advances[i] = ends[i] - (i ? ends[i - 1] : 0);
    ExtTextOutW(dc, x, y, 0, nullptr, text.c_str(), static_cast<UINT>(length), advances.data());
}

}  // namespace

std::vector<PlacedExponent> PlaceExponents(const FormulaText& for1, const FormulaText& for2,
                                           int gap) {
    const WindowDc screen(nullptr);
    HDC dc = screen.get();
    std::vector<PlacedExponent> placed;
    {
        const SelectedObject own(dc, for2.font);
        for (std::string_view run : ExponentRuns(for2.text)) {
            // The subtraction is valid only because each run is a view into for2.text itself. The
            // offset counts UTF-8 bytes, so the prefix is cut first and converted to wide text
            // afterwards.
            const auto offset = static_cast<std::size_t>(run.data() - for2.text.data());
            placed.push_back(
                {ToWide(run), Width(dc, ToWide(std::string_view(for2.text).substr(0, offset)))});
        }
    }
    const std::vector<std::string_view> bases = ExponentBases(for1.text, for2.text);
    // Bases and exponents are paired by index, so unequal counts leave the positions measured from
    // the spaces.
    if (bases.size() != placed.size()) return placed;

    std::vector<int> inkRights;
    {
        const SelectedObject symbols(dc, for1.font);
        for (std::string_view base : bases) {
            const std::wstring wide = ToWide(base);
            const std::wstring symbol = wide.substr(wide.size() - 1);
            // Each base is measured as the text from for1's start through its symbol, and must not
            // be empty. With for1.left 10, a base 50 wide, a symbol 8 wide and ink ending at 7,
            // the ink's right edge is 10 + 42 + 7 = 59 in window coordinates.
            const int symbolOrigin = Width(dc, wide) - Width(dc, symbol);
            inkRights.push_back(for1.left + symbolOrigin + InkOf(dc, symbol[0]).right);
        }
    }
    const SelectedObject own(dc, for2.font);
    int previousEnd = 0;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Subtracting the exponent's own left blank makes `gap` count from ink to ink, and
        // subtracting for2.left moves from window to label coordinates. For an ink edge of 59, gap
        // 1, left blank 1 and for2.left 12, the pen goes to 47.
        const int left = inkRights[i] + gap - InkOf(dc, placed[i].text[0]).left - for2.left;
        // An exponent never starts before the previous one ends, nor, for the first, left of
        // for2's edge.
        placed[i].left = std::max(left, previousEnd);
        previousEnd = placed[i].left + Width(dc, placed[i].text);
    }
    return placed;
}

int ExponentsWidth(const FormulaText& for2, const std::vector<PlacedExponent>& placed) {
    const std::wstring text = ToWide(for2.text);
    int width =
        static_cast<int>(TextExtent(for2.font, text.c_str(), static_cast<int>(text.size())).cx);
    for (const PlacedExponent& exponent : placed) {
        const SIZE size =
            TextExtent(for2.font, exponent.text.c_str(), static_cast<int>(exponent.text.size()));
        width = std::max(width, exponent.left + static_cast<int>(size.cx));
    }
    return width;
}

void DrawFormula(HDC dc, const RECT& rect, HFONT font, COLORREF color, HBRUSH background,
                 const std::wstring& formula) {
    DrawExponents(dc, rect, font, color, background, {{formula, 0}});
}

void DrawExponents(HDC dc, const RECT& rect, HFONT font, COLORREF color, HBRUSH background,
                   const std::vector<PlacedExponent>& placed) {
    FillRect(dc, &rect, background);
    const SelectedObject selected(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    // The y given is the top of the character cell: with a bottom of 40 and tmHeight 16 the text
    // starts at 24.
    for (const PlacedExponent& exponent : placed)
        DrawMeasured(dc, rect.left + exponent.left, rect.bottom - metrics.tmHeight, exponent.text);
}
