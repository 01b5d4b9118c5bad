// Number to answer text: at most 18 (19) significant digits from the value, the rest zeros.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "calculation.h"
#include "conversion_internal.h"
#include "extended_fast_paths.h"
#include "power_of_ten_tables.inc"

namespace orvanta {

namespace {

constexpr int kLargestFixedExponent = 35;  // from 2^120 on, the exponent form
constexpr int kDigits = 19;                // S0 … S18
constexpr std::int64_t kLeadDigitOne = 1'000'000'000'000'000'000;  // 10^18
constexpr int kMaxWidth = 1024;
constexpr int kMaxDecimals = 1024;

constexpr Extended kTen = FromUint64(10);
constexpr Extended kTenTo17 = FromUint64(100'000'000'000'000'000);

// The nine decimal digits of n < 10^9, leading zeros included: n / 10^8 in 2^57 fixed point, whose
// fraction times 100 gives the next two digits each time, by multiplications alone (exact for every
// n < 10^9, as an exhaustive check showed).
void WriteNineDigits(std::uint32_t n, char* out) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    constexpr std::uint64_t kFraction = (std::uint64_t{1} << 57) - 1;
    std::uint64_t y = std::uint64_t{n} * 1'441'151'881;  // ⌈2^57 / 10^8⌉
    out[0] = static_cast<char>('0' + (y >> 57));
    for (int i = 1; i < 9; i += 2) {
        y = (y & kFraction) * 100;
        std::memcpy(out + i, kPairs + 2 * (y >> 57), 2);
    }
}

// `body` right-aligned in at least `width` characters, built in one allocation.
std::string Padded(const char* body, std::size_t length, int width) {
    const std::size_t size = std::max(length, static_cast<std::size_t>(width));
    std::string text(size, ' ');
    std::memcpy(text.data() + (size - length), body, length);
    return text;
}

std::string Padded(std::string_view body, int width) {
    return Padded(body.data(), body.size(), width);
}

}  // namespace

std::string FormatNumber(Extended value, int width, int decimals) {
    width = std::clamp(width, 0, kMaxWidth);
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    if (value.IsInfinity()) [[unlikely]]
        return Padded(value.Negative() ? "-Inf" : "+Inf", width);
    if (!value.IsFinite()) [[unlikely]]
        return Padded("Nan", width);

    // Every step below is at most inexact or underflows: silent, so the flags are not kept.
    ExtendedFlags flags;
    const bool negative = value.Negative();
    Extended a = Abs(value);
    int exponent10 = 0;
    if (Compare(a, kTen, flags) != Ordering::kLess) {
        for (;;) {
            const int k =
                static_cast<int>((static_cast<std::int64_t>(BinaryExponent(a)) * 19728) >> 16);
            if (k == 0) break;
            // Below 10^32 one division by the table's power, as ScalePowerOfTen would do it.
            a = k < 32 ? DivideInline(a, kPowersP1[k], flags) : ScalePowerOfTen(a, -k, flags);
            exponent10 += k;
        }
    }

    // The digit string S0 … S18: a lead digit 0 or 1, then the 18 digits of t.
    std::int64_t t = RoundToInt64(MultiplyInline(a, kTenTo17, flags), flags);
    char digits[kDigits];
    digits[0] = '0';
    if (t >= kLeadDigitOne) {
        digits[0] = '1';
        t -= kLeadDigitOne;
    }
    WriteNineDigits(static_cast<std::uint32_t>(t / 1'000'000'000), digits + 1);
    WriteNineDigits(static_cast<std::uint32_t>(t % 1'000'000'000), digits + 10);

    char body[kLargestFixedExponent + kMaxDecimals + 8];
    char* out = body;
    if (exponent10 > kLargestFixedExponent) {
        // " d.ddddddddddddddddE+dddd" from the 18 digits that lead, unrounded.
        const char* mantissa = digits + 1;
        if (digits[0] == '1') {
            ++exponent10;
            mantissa = digits;
        }
        *out++ = negative ? '-' : ' ';
        *out++ = mantissa[0];
        *out++ = '.';
        out = std::copy(mantissa + 1, mantissa + 18, out);
        *out++ = 'E';
        *out++ = '+';
        for (int i = 3, rest = exponent10; i >= 0; --i, rest /= 10)
            out[i] = static_cast<char>('0' + rest % 10);
        out += 4;
        return Padded(body, static_cast<std::size_t>(out - body), width);
    }

    // Fixed form: S0 … Sn with n = E + 1 + decimals; zeros past S18, or rounded half up at Sn.
    const int n = exponent10 + 1 + decimals;
    char s[kLargestFixedExponent + kMaxDecimals + 3];
    if (n >= kDigits - 1) {
        std::copy(digits, digits + kDigits, s);
        std::fill(s + kDigits, s + n + 1, '0');
    } else {
        std::copy(digits, digits + n + 1, s);
        if (digits[n + 1] >= '5') {
            int i = n;
            while (s[i] == '9')
                s[i--] = '0';
            ++s[i];  // S0 is 0 or 1 here, so the carry stops at the latest there
        }
    }
    const int integerStart = s[0] == '1' ? 0 : 1;
    if (negative) *out++ = '-';
    out = std::copy(s + integerStart, s + exponent10 + 2, out);
    if (decimals > 0) {
        *out++ = '.';
        out = std::copy(s + exponent10 + 2, s + n + 1, out);
    }
    return Padded(body, static_cast<std::size_t>(out - body), width);
}

}  // namespace orvanta

std::string NumberToText(orvanta::Extended value, int width, int decimals) {
    return orvanta::FormatNumber(value, width, decimals);
}
