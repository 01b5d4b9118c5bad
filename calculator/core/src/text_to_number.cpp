// Field text to number, in one pass from the left.
#include <cstdint>
#include <limits>

#include "calculation.h"
#include "conversion_internal.h"
#include "extended_fast_paths.h"
#include "power_of_ten_tables.inc"
#include "short_decimal.h"

namespace orvanta {

namespace {

// Exponent digits saturate here: far beyond 5120, and far from overflowing when the count of
// fraction digits (at most the text's length) is subtracted.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// A tab counts as a space: a cell pasted from a spreadsheet or a terminal may bring one along.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// m := m × 10 + digit, each step rounded to extended. While the value stays below 2^64 those
// steps are exact, so it is kept as an integer until the next step might not be.
class DigitAccumulator {
public:
    void Add(unsigned digit) {
        if (!extended_) {
            if (small_ <= kLastExactStep) {
                small_ = small_ * 10 + digit;
                return;
            }
            extended_ = true;
            large_ = FromUint64(small_);
        }
        large_ = orvanta::Add(Multiply(large_, kTen, flags_), FromUint64(digit), flags_);
    }
    Extended Value() const { return extended_ ? large_ : FromUint64(small_); }
    // The flags of the extended steps: an overflow among them.
    ExtendedFlags& Flags() { return flags_; }

private:
    static constexpr std::uint64_t kLastExactStep =
        (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
    static constexpr Extended kTen = FromUint64(10);
    std::uint64_t small_ = 0;
    Extended large_;
    bool extended_ = false;
    ExtendedFlags flags_;
};

ScannedNumber Partial(DigitAccumulator& m) {
    return {m.Value(), false, m.Flags().Any(ExtendedFlags::kOverflow)};
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
    Extended shortValue;
    if (ExtendedFlags flags; ScanShortDecimal(text, shortValue, flags))
        return {shortValue, true, false};
    const char* p = text.data();
    const char* end = p + text.size();
    while (end != p && IsBlank(end[-1]))
        --end;
    while (p != end && IsBlank(*p))
        ++p;
    if (p == end) return {Extended::Zero(), true, false};  // empty, or blanks only

    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        if (++p == end) return {Extended::Zero(), false, false};
    }
    DigitAccumulator m;
    while (p != end && IsDigit(*p))
        m.Add(static_cast<unsigned>(*p++ - '0'));
    std::int64_t fractionDigits = 0;
    if (p != end && IsPoint(*p)) {
        ++p;
        const char* fraction = p;
        while (p != end && IsDigit(*p))
            m.Add(static_cast<unsigned>(*p++ - '0'));
        fractionDigits = p - fraction;
    }
    std::int64_t exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) ++p;
        if (p == end || !IsDigit(*p)) return Partial(m);
        while (p != end && IsDigit(*p)) {
            exponent = exponent * 10 + (*p++ - '0');
            if (exponent > kExponentCap) exponent = kExponentCap;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (p != end) return Partial(m);

    const std::int64_t k = exponent - fractionDigits;
    ExtendedFlags& flags = m.Flags();
    Extended value;
    if (k >= kScaleLimit)
        value = Extended::Infinity();
    else if (k <= -kScaleLimit)
        value = Extended::Zero();
    else
        value = ScalePowerOfTen(m.Value(), static_cast<int>(k), flags);
    if (negative) value = Negate(value);
    return {value, true, flags.Any(ExtendedFlags::kOverflow)};
}

}  // namespace orvanta

orvanta::Extended TextToNumber(std::string_view text) {
    const orvanta::ScannedNumber scanned = orvanta::ScanNumber(text);
    if (scanned.overflowed) throw EOverflow();
    return scanned.value;
}
