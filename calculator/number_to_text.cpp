// Number to answer text: at most 18 (19) significant digits from the value, the rest zeros.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "calculation.h"
#include "conversion_internal.h"
#include "floating_point_status.h"

namespace orvanta {

namespace {

constexpr int kLargestFixedExponent = 35;   // from 2^120 on, the exponent form
constexpr int kDigits = 19;                 // S0 … S18
constexpr std::uint64_t kLeadDigitOne = 1'000'000'000'000'000'000;  // 10^18
constexpr int kMaxWidth = 1024;
constexpr int kMaxDecimals = 1024;

// t rounded to an integer under the current rounding (to nearest, ties to even).
std::int64_t RoundToInteger(long double t) {
    std::int64_t rounded;
    asm("fistpll %0" : "=m"(rounded) : "t"(t) : "st");
    return rounded;
}

std::string Padded(std::string body, int width) {
    if (static_cast<int>(body.size()) < width)
        body.insert(0, static_cast<std::size_t>(width) - body.size(), ' ');
    return body;
}

}  // namespace

std::string FormatNumber(long double value, int width, int decimals) {
    width = std::clamp(width, 0, kMaxWidth);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (std::isinf(value))
        return Padded(value > 0 ? "+Inf" : "-Inf", width);
    if (std::isnan(value))
        return Padded("Nan", width);

    const bool negative = std::signbit(value);
    long double a = std::fabs(value);
    int exponent10 = 0;
    if (a >= 10) {
        for (;;) {
            const int e = std::ilogb(a);
            const int k = static_cast<int>((static_cast<std::int64_t>(e) * 19728) >> 16);
            if (k == 0)
                break;
            a = ScalePowerOfTen(a, -k);
            exponent10 += k;
        }
    }

    // The digit string S0 … S18: a lead digit 0 or 1, then the 18 digits of t.
    std::int64_t t = RoundToInteger(a * 1e17L);
    char digits[kDigits];
    digits[0] = '0';
    if (t >= static_cast<std::int64_t>(kLeadDigitOne)) {
        digits[0] = '1';
        t -= static_cast<std::int64_t>(kLeadDigitOne);
    }
    for (int i = kDigits - 1; i >= 1; --i) {
        digits[i] = static_cast<char>('0' + t % 10);
        t /= 10;
    }

    std::string body;
    if (exponent10 > kLargestFixedExponent) {
        const char* mantissa = digits + 1;
        if (digits[0] == '1') {
            ++exponent10;
            mantissa = digits;
        }
        body.reserve(26);
        body += negative ? '-' : ' ';
        body += mantissa[0];
        body += '.';
        body.append(mantissa + 1, 17);
        body += "E+";
        char e[4];
        for (int i = 3, rest = exponent10; i >= 0; --i, rest /= 10)
            e[i] = static_cast<char>('0' + rest % 10);
        body.append(e, 4);
        return Padded(std::move(body), width);
    }

    // Fixed form: S0 … Sn, n = E + 1 + decimals, rounded half up at Sn while the digits reach it.
    const int n = exponent10 + 1 + decimals;
    std::string s(static_cast<std::size_t>(n) + 1, '0');
    if (n >= kDigits - 1) {
        std::copy(digits, digits + kDigits, s.begin());
    } else {
        std::copy(digits, digits + n + 1, s.begin());
        if (digits[n + 1] >= '5') {
            int i = n;
            while (s[i] == '9') {
                s[i] = '0';
                --i;
            }
            ++s[i];  // S0 is at most 1 here, so the carry always stops
        }
    }
    const int integerStart = s[0] == '1' ? 0 : 1;
    body.reserve(static_cast<std::size_t>(n) + 3);
    if (negative)
        body += '-';
    body.append(s, integerStart, static_cast<std::size_t>(exponent10 + 2 - integerStart));
    if (decimals > 0) {
        body += '.';
        body.append(s, static_cast<std::size_t>(exponent10) + 2, static_cast<std::size_t>(decimals));
    }
    return Padded(std::move(body), width);
}

}  // namespace orvanta

std::string NumberToText(long double value, int width, int decimals) {
    orvanta::fpu::Scope scope;
    return orvanta::FormatNumber(value, width, decimals);
}
