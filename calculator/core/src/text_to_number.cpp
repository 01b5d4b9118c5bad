// Field text to number, in one pass from the left.
#include <cstdint>
#include <limits>

#include "calculation.h"
#include "conversion_internal.h"
#include "floating_point_status.h"

namespace orvanta {

namespace {

// Exponent digits saturate here: far beyond 5120, and far from overflowing when the count of
// fraction digits (at most the text's length) is subtracted.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsPoint(char c) { return c == '.' || c == ','; }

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
            large_ = static_cast<long double>(small_);
        }
        large_ = large_ * 10 + static_cast<long double>(digit);
    }
    long double Value() const { return extended_ ? large_ : static_cast<long double>(small_); }
    // Below 2^64 every step was exact: no overflow to look for.
    bool Extended() const { return extended_; }

private:
    static constexpr std::uint64_t kLastExactStep =
        (std::numeric_limits<std::uint64_t>::max() - 9) / 10;
    std::uint64_t small_ = 0;
    long double large_ = 0;
    bool extended_ = false;
};

// A value below 2^64 times at most 10^kSafeScale stays below the largest extended.
constexpr int kSafeScale = 4912;

// The overflow flag is read only where an overflow is possible: reading it costs about as much
// as the rest of a short conversion.
ScannedNumber Finish(long double value, bool complete, bool mayOverflow) {
    const bool overflowed = mayOverflow && (fpu::StatusAfter(value) & fpu::kOverflow);
    return {value, complete, overflowed};
}

}  // namespace

ScannedNumber ScanNumber(std::string_view text) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (end != p && end[-1] == ' ')
        --end;
    while (p != end && *p == ' ')
        ++p;
    if (p == end) return {0.0L, true, false};  // empty, or spaces only

    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') {
        if (++p == end) return {0.0L, false, false};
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
        if (p == end || !IsDigit(*p)) return Finish(m.Value(), false, m.Extended());
        while (p != end && IsDigit(*p)) {
            exponent = exponent * 10 + (*p++ - '0');
            if (exponent > kExponentCap) exponent = kExponentCap;
        }
        if (negativeExponent) exponent = -exponent;
    }
    if (p != end) return Finish(m.Value(), false, m.Extended());

    const std::int64_t k = exponent - fractionDigits;
    long double value;
    if (k >= kScaleLimit)
        value = std::numeric_limits<long double>::infinity();
    else if (k <= -kScaleLimit)
        value = 0.0L;
    else
        value = ScalePowerOfTen(m.Value(), static_cast<int>(k));
    // A digit accumulation that overflowed has left its flag, whatever the scaling did after.
    ScannedNumber scanned =
        Finish(value, true, m.Extended() || (k > kSafeScale && k < kScaleLimit));
    if (negative) scanned.value = -scanned.value;
    return scanned;
}

}  // namespace orvanta

long double TextToNumber(std::string_view text) {
    orvanta::fpu::SettingsGuard settings;
    orvanta::ScannedNumber scanned = orvanta::ScanNumber(text);
    if (scanned.overflowed) [[unlikely]] {
        // The flag may be one the caller left behind: clear it and convert again to be sure.
        orvanta::fpu::ClearFlags();
        scanned = orvanta::ScanNumber(text);
        orvanta::fpu::ClearFlags();
        if (scanned.overflowed) throw EOverflow();
    }
    return scanned.value;
}
