// NumberToText: a = |value| scaled down by powers of ten (k = floor(e × 19728 / 65536) from its
// binary exponent e) until k is 0, so 1 <= a < 16 with the decimal exponent E; the digit string
// is round-to-even(a × 10^17) as a lead digit 0 or 1 and 18 digits. Below E = 36 the fixed form,
// rounded half up on those digits while they reach past the last decimal; from there on
// " d.ddddddddddddddddE+dddd".
#include <cstdio>

#include "model_steps.h"

namespace mpfr_reference {

namespace {

constexpr std::uint64_t kTenTo17 = 100'000'000'000'000'000ULL;
constexpr unsigned long long kTenTo18 = 1'000'000'000'000'000'000ULL;
constexpr long kLastFixedExponent = 35;

std::string RightAligned(const std::string& body, int width) {
    const std::size_t size = static_cast<std::size_t>(width);
    return body.size() >= size ? body : std::string(size - body.size(), ' ') + body;
}

long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// S0 … S18: the lead digit and the 18 digits of round(a × 10^17).
std::string DigitString(const Extended& a) {
    Extended t;
    MultiplyBy(t, a, kTenTo17);
    mpfr_rint(t.get(), t.get(), MPFR_RNDN);  // ties to even
    unsigned long long digits = ToUnsigned64(t);
    const bool leadOne = digits >= kTenTo18;
    if (leadOne) digits -= kTenTo18;
    char text[24];
    std::snprintf(text, sizeof text, "%c%018llu", leadOne ? '1' : '0', digits);
    return text;
}

std::string FixedBody(std::string s, long exponent, int decimals) {
    const long n = exponent + 1 + decimals;
    if (n >= 18) {
        s.append(static_cast<std::size_t>(n - 18), '0');
    } else {
        const bool roundUp = s[static_cast<std::size_t>(n + 1)] >= '5';
        s.resize(static_cast<std::size_t>(n + 1));
        for (long i = n; roundUp && i >= 0; --i) {
            char& digit = s[static_cast<std::size_t>(i)];
            if (digit != '9') {
                ++digit;
                break;
            }
            digit = '0';
        }
    }
    const std::size_t integerStart = s[0] == '1' ? 0 : 1;
    const std::size_t integerEnd = static_cast<std::size_t>(exponent + 2);
    std::string body = s.substr(integerStart, integerEnd - integerStart);
    if (decimals > 0) body += "." + s.substr(integerEnd, static_cast<std::size_t>(decimals));
    return body;
}

std::string ExponentBody(const std::string& s, long exponent) {
    const bool leadOne = s[0] == '1';
    const std::string mantissa = leadOne ? s.substr(0, 18) : s.substr(1, 18);
    char power[32];
    std::snprintf(power, sizeof power, "E+%04ld", leadOne ? exponent + 1 : exponent);
    return mantissa.substr(0, 1) + "." + mantissa.substr(1) + power;
}

}  // namespace

std::string FormatExtended(const Number& value, int width, int decimals) {
    if (mpfr_nan_p(value.get())) return RightAligned("Nan", width);
    const bool negative = mpfr_signbit(value.get()) != 0;
    if (mpfr_inf_p(value.get())) return RightAligned(negative ? "-Inf" : "+Inf", width);
    Extended a;
    mpfr_abs(a.get(), value.get(), MPFR_RNDN);
    long exponent = 0;
    if (mpfr_cmp_ui(a.get(), 10) >= 0) {
        for (;;) {
            const long long e = mpfr_get_exp(a.get()) - 1;  // 2^e <= a < 2^(e+1)
            const long long k = FloorDiv(e * 19728, 65536);
            if (k == 0) break;
            ScaleExtended(a, -k);
            exponent += static_cast<long>(k);
        }
    }
    const std::string digits = DigitString(a);
    if (exponent <= kLastFixedExponent)
        return RightAligned((negative ? "-" : "") + FixedBody(digits, exponent, decimals), width);
    return RightAligned((negative ? "-" : " ") + ExponentBody(digits, exponent), width);
}

std::string NumberToText(ExtendedBits value, int width, int decimals) {
    const ExtendedRange range;
    Extended number;
    FromBits(number, value);
    return FormatExtended(number, width, decimals);
}

}  // namespace mpfr_reference
