// Extended values held exactly against decimals digits × 10^exponent, with big integers, so the
// conversions' tests need no correctly rounded long double of the host (which most processors
// do not have).
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

#include "extended.h"

namespace exact_decimal {

// A nonnegative integer of any size: little-endian 32-bit limbs.
class Natural {
public:
    explicit Natural(std::uint64_t n)
        : limbs_{static_cast<std::uint32_t>(n), static_cast<std::uint32_t>(n >> 32)} {}

    void MultiplyBy(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }
    void MultiplyByPowerOfFive(int n) {
        for (; n >= 13; n -= 13)
            MultiplyBy(1220703125);  // 5^13
        for (; n > 0; --n)
            MultiplyBy(5);
    }
    void ShiftLeft(int bits) {
        limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
        if (bits % 32 == 0) return;
        std::uint32_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint32_t next = limb >> (32 - bits % 32);
            limb = (limb << (bits % 32)) | carry;
            carry = next;
        }
        if (carry) limbs_.push_back(carry);
    }
    // a + n, for an a whose low 64 bits are zero.
    friend Natural Add(Natural a, std::uint64_t n) {
        a.limbs_[0] = static_cast<std::uint32_t>(n);
        a.limbs_[1] = static_cast<std::uint32_t>(n >> 32);
        return a;
    }
    friend int Compare(Natural a, Natural b) {
        a.Trim();
        b.Trim();
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }

private:
    void Trim() {
        while (limbs_.size() > 1 && limbs_.back() == 0)
            limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// The sign of m × 2^binary − digits × 10^decimal.
inline int CompareScaled(Natural m, int binary, std::uint64_t digits, int decimal) {
    // digits × 5^decimal × 2^decimal; a negative power of five moves to the other side.
    Natural right(digits);
    if (decimal >= 0)
        right.MultiplyByPowerOfFive(decimal);
    else
        m.MultiplyByPowerOfFive(-decimal);
    const int twos = binary - decimal;  // m has 2^twos more than right
    if (twos >= 0)
        m.ShiftLeft(twos);
    else
        right.ShiftLeft(-twos);
    return Compare(m, right);
}

// Whether the finite positive normal x lies within halfUnits / 2 units in its last place of
// digits × 10^decimal. With halfUnits 1 this is "x is the nearest extended", a tie going to the
// even significand.
inline bool WithinHalfUnits(orvanta::Extended x, std::uint64_t digits, int decimal,
                            unsigned halfUnits) {
    const std::uint64_t s = x.Significand();
    const int scale = x.BiasedExponent() - orvanta::Extended::kBias - 63;
    // In units of 2^(scale − 2), x is 4s; the unit below a power of two is half as large.
    const std::uint64_t below = s == orvanta::Extended::kIntegerBit ? halfUnits : 2 * halfUnits;
    const std::uint64_t above = 2 * halfUnits;
    const auto bound = [&](bool up) {
        // 4s ± delta in 66 bits: the top two bits of s, and the rest shifted with the delta.
        const std::uint64_t shifted = s << 2;
        const std::uint64_t lo = up ? shifted + above : shifted - below;
        const std::uint64_t hi = (s >> 62) + (up ? lo < shifted : lo > shifted ? ~0ull : 0);
        Natural m(hi);
        m.ShiftLeft(64);
        return CompareScaled(Add(m, lo), scale - 2, digits, decimal);
    };
    const int atLow = bound(false), atHigh = bound(true);
    if (atLow > 0 || atHigh < 0) return false;
    if ((atLow == 0 || atHigh == 0) && halfUnits == 1) return (s & 1) == 0;
    return true;
}

}  // namespace exact_decimal
