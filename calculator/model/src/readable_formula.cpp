#include "readable_formula.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The formulas that have exponents, as shown in for1, and as read: each '^' stands for the
// next exponent of for2, left to right. Where an exponent goes depends on the widths of the two
// labels' fonts, so it is written down here rather than worked out from the spaces.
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

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string_view::npos;
         at = text.find_first_not_of(' ', at)) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::string Exponent(std::string_view exponent) {
    std::string superscript;
    for (char digit : exponent) {
        if (digit < '0' || digit > '9') return "^(" + std::string(exponent) + ")";
        superscript += kSuperscriptDigits[static_cast<std::size_t>(digit - '0')];
    }
    return superscript;
}

}  // namespace

std::string ReadableFormula(std::string_view for1, std::string_view for2) {
    const FormulaSlots* formula = nullptr;
    for (const FormulaSlots& each : kFormulasWithExponents)
        if (each.shown == for1) formula = &each;
    if (!formula) return std::string(TrimSpaces(for1));

    const std::vector<std::string_view> exponents = Words(for2);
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
