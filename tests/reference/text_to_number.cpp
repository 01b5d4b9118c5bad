// TextToNumber as the program reads a field: spaces and tabs around the number are ignored and a
// comma stands for the point. A complete number is [sign] digits [point digits] [E [sign] digits]
// (integer and fraction digits may both be missing, a sign alone is not a number, the empty text
// is 0); its digits accumulate as m := m × 10 + digit in extended, then m is scaled by 10 to the
// exponent minus the fraction digits and signed. Any other text gives m as the scan stopped.
#include <algorithm>

#include "model_steps.h"

namespace mpfr_reference {

namespace {

// Exponent digits saturate here: far beyond any sum that can come back below the ±5120 limits.
constexpr long long kExponentCeiling = 1'000'000'000'000'000LL;
constexpr long long kInfinityFrom = 5120;
constexpr long long kZeroFrom = -5120;

struct Scan {
    bool complete = false;
    bool negative = false;
    long long fractionDigits = 0;
    long long exponent = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

std::string_view WithoutSurroundingBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// One pass over the text; onDigit sees each integer and fraction digit in order.
template <typename OnDigit>
Scan ScanNumber(std::string_view text, OnDigit&& onDigit) {
    const std::string_view s = WithoutSurroundingBlanks(text);
    Scan scan;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < s.size() ? s[k] : '\0'; };
    if (s.empty()) {
        scan.complete = true;
        return scan;
    }
    if (IsSign(s[0])) {
        scan.negative = s[0] == '-';
        if (++i == s.size()) return scan;
    }
    for (; i < s.size() && IsDigit(s[i]); ++i)
        onDigit(s[i] - '0');
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        for (++i; i < s.size() && IsDigit(s[i]); ++i) {
            onDigit(s[i] - '0');
            ++scan.fractionDigits;
        }
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < s.size() && IsSign(s[i])) exponentNegative = s[i++] == '-';
        if (!IsDigit(at(i))) return scan;
        long long digits = 0;
        for (; i < s.size() && IsDigit(s[i]); ++i)
            digits = std::min(digits * 10 + (s[i] - '0'), kExponentCeiling);
        scan.exponent = exponentNegative ? -digits : digits;
    }
    scan.complete = i == s.size();
    return scan;
}

}  // namespace

void TextToExtended(Extended& value, std::string_view text) {
    // While m × 10 + digit stays below 2^64 both extended operations are exact, so an integer
    // holds m until then (only a shortcut: the value is the same).
    unsigned long exact = 0;
    bool inExtended = false;
    const Scan scan = ScanNumber(text, [&](int digit) {
        const unsigned long d = static_cast<unsigned long>(digit);
        if (!inExtended && exact <= (~0UL - d) / 10) {
            exact = exact * 10 + d;
            return;
        }
        if (!inExtended) {
            mpfr_set_ui(value.get(), exact, MPFR_RNDN);
            inExtended = true;
        }
        MultiplyBy(value, value, 10);
        AddSmall(value, value, d);
    });
    if (!inExtended) mpfr_set_ui(value.get(), exact, MPFR_RNDN);
    if (!scan.complete) return;
    const long long k = scan.exponent - scan.fractionDigits;
    if (k >= kInfinityFrom)
        mpfr_set_inf(value.get(), 1);
    else if (k <= kZeroFrom)
        mpfr_set_zero(value.get(), 1);
    else
        ScaleExtended(value, k);
    if (scan.negative) mpfr_neg(value.get(), value.get(), MPFR_RNDN);
}

bool IsCompleteNumber(std::string_view text) {
    return ScanNumber(text, [](int) {}).complete;
}

NumberOutcome TextToNumber(std::string_view text) {
    const ExtendedRange range;
    Extended value;
    try {
        TextToExtended(value, text);
    } catch (const ModelFault& fault) {
        return {fault.fault, {}};
    }
    return {Fault::kNone, ToBits(value)};
}

}  // namespace mpfr_reference
