#include "readable_formula.h"

#include "selection_tables.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The formulas that have exponents, as shown in for1, and as read: each '^' stands for the
// next exponent of for2, left to right. Where an exponent goes depends on the widths of the two
// labels' fonts, so it is written down here rather than worked out from the spaces. Both the
// screen reader's text and the window's placing of the exponents come from this table.
struct FormulaSlots {
    std::string_view shown;
    std::string_view read;
};

constexpr std::array<FormulaSlots, 8> kFormulasWithExponents = {{
    {"     S=пr", "S=пr^"},
    {"      S=a", "S=a^"},
    {"      V=a", "V=a^"},
    {"S=   4пr", "S=4пr^"},
    {"V=  ( 4пr )/3", "V=(4пr^)/3"},
    {"V=S*h=пr*h", "V=S*h=пr^*h"},
    {"S=(p/2(p/2-a)(p/2-b)(p/2-c))", "S=(p/2(p/2-a)(p/2-b)(p/2-c))^"},
    {"    V = (a  2  )/3", "V=(a^2^)/3"},
}};

constexpr std::array<std::string_view, 10> kSuperscriptDigits = {"⁰", "¹", "²", "³", "⁴",
                                                                 "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr std::size_t RunCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        count += text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
    return count;
}

// The read text is the shown one without its spaces, with one '^' after each exponent's symbol.
constexpr bool ReadMatchesShown(const FormulaSlots& formula) {
    std::size_t shown = 0;
    for (std::size_t read = 0; read < formula.read.size(); ++read) {
        if (formula.read[read] == '^') {
            if (read == 0 || formula.read[read - 1] == '^') return false;
            continue;
        }
        while (shown < formula.shown.size() && formula.shown[shown] == ' ')
            ++shown;
        if (shown == formula.shown.size() || formula.shown[shown] != formula.read[read])
            return false;
        ++shown;
    }
    return formula.shown.find_first_not_of(' ', shown) == std::string_view::npos;
}

constexpr const FormulaSlots* Find(std::string_view for1) {
    for (const FormulaSlots& each : kFormulasWithExponents)
        if (each.shown == for1) return &each;
    return nullptr;
}

constexpr bool EveryFormulaWithExponentsIsListed() {
    for (const FormulaSlots& formula : kFormulasWithExponents)
        if (!ReadMatchesShown(formula)) return false;
    for (const selection::FormulaRow& layout : selection::kFigureFormulas) {
        if (!layout.for2 || layout.for2->empty()) continue;
        const FormulaSlots* formula = Find(layout.for1);
        if (!formula || std::ranges::count(formula->read, '^') !=
                            static_cast<std::ptrdiff_t>(RunCount(*layout.for2)))
            return false;
    }
    return true;
}
static_assert(EveryFormulaWithExponentsIsListed());

std::string Exponent(std::string_view exponent) {
    std::string superscript;
    for (char digit : exponent) {
        if (digit < '0' || digit > '9') return "^(" + std::string(exponent) + ")";
        superscript += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
    }
    return superscript;
}

}  // namespace

std::vector<std::string_view> ExponentRuns(std::string_view for2) {
    std::vector<std::string_view> runs;
    for (std::size_t at = for2.find_first_not_of(' '); at != std::string_view::npos;
         at = for2.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(for2.find(' ', at), for2.size());
        runs.push_back(for2.substr(at, end - at));
        at = end;
    }
    return runs;
}

std::vector<std::string_view> ExponentBases(std::string_view for1, std::string_view for2) {
    const FormulaSlots* formula = Find(for1);
    if (!formula ||
        std::ranges::count(formula->read, '^') != static_cast<std::ptrdiff_t>(RunCount(for2)))
        return {};
    std::vector<std::string_view> bases;
    std::size_t shown = 0;  // for1's characters matched so far
    for (char c : formula->read) {
        if (c == '^') {
            bases.push_back(for1.substr(0, shown));
            continue;
        }
        shown = for1.find(c, shown) + 1;  // skipping the spaces (checked at compile time)
    }
    return bases;
}

std::string ReadableFormula(std::string_view for1, std::string_view for2) {
    const FormulaSlots* formula = Find(for1);
    if (!formula) return std::string(TrimSpaces(for1));

    const std::vector<std::string_view> exponents = ExponentRuns(for2);
    std::size_t next = 0;
    std::string read;
    for (char c : formula->read) {
        if (c != '^')
            read += c;
        else if (next < exponents.size())
            read += Exponent(exponents[next++]);
    }
    return read;
}
