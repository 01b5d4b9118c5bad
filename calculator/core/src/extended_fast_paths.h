// The common case of addition, multiplication, division by a prepared divisor and the store to a
// double, normal operands and a
// normal result, inline, so that the formulas, which are made of little else, need no call for
// it. Add, Multiply, Divide and ToDoubleBits begin with the same code, so the x87 differential test
// holds it too. Each Try… returns false, having raised no flag, for anything else.
#pragma once

#include <bit>
#include <utility>

#include "extended_arithmetic.h"
#include "extended_rounding.h"

namespace orvanta {

inline bool IsNormal(Extended x) {
    return x.BiasedExponent() - 1u < Extended::kMaxExponent - 1u &&
           (x.Significand() & Extended::kIntegerBit);
}

inline Extended Packed(bool negative, int biased, std::uint64_t significand) {
    return Extended::FromBits(
        static_cast<std::uint16_t>((negative ? Extended::kSignBit : 0) | biased), significand);
}

[[gnu::always_inline]] inline bool TryAddNormals(Extended a, Extended b, ExtendedFlags& flags,
                                                 Extended& result) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    if (a.BiasedExponent() < b.BiasedExponent() ||
        (a.BiasedExponent() == b.BiasedExponent() && a.Significand() < b.Significand()))
        std::swap(a, b);
    const int distance = a.BiasedExponent() - b.BiasedExponent();
    if (distance >= 64 || a.BiasedExponent() >= Extended::kMaxExponent - 2) return false;
    if (a.Negative() == b.Negative()) {
        // Summed in 64 bits: b's bits below a's last place at the top of `rest`, a carry moving
        // one more bit there.
        const std::uint64_t aligned = b.Significand() >> distance;
        std::uint64_t rest = distance == 0 ? 0 : b.Significand() << (64 - distance);
        std::uint64_t sum = a.Significand() + aligned;
        int biased = a.BiasedExponent();
        if (sum < aligned) {
            rest = (sum << 63) | (rest >> 1) | (rest & 1);
            sum = (sum >> 1) | Extended::kIntegerBit;
            ++biased;
        }
        if (RoundsUp(sum, rest) && ++sum == 0) {
            sum = Extended::kIntegerBit;
            ++biased;
        }
        if (rest != 0) flags.Raise(ExtendedFlags::kInexact);
        result = Packed(a.Negative(), biased, sum);
        return true;
    }
    // Opposite signs: within 128 bits the difference is exact, so it is normalised and rounded
    // once; a denormal result is left to Add.
    const Wide smaller =
        distance == 0 ? Wide{b.Significand(), 0}
                      : Wide{b.Significand() >> distance, b.Significand() << (64 - distance)};
    const Wide difference = Wide{a.Significand(), 0} - smaller;
    if (IsZero(difference)) {
        result = Extended::Zero();  // x − x is +0
        return true;
    }
    const int shift = LeadingZeros(difference);
    int biased = a.BiasedExponent() - shift;
    if (biased < 1) return false;
    const Wide normalised = ShiftLeft(difference, shift);
    std::uint64_t kept = normalised.hi;
    if (RoundsUp(kept, normalised.lo) && ++kept == 0) {
        kept = Extended::kIntegerBit;
        ++biased;
    }
    if (normalised.lo != 0) flags.Raise(ExtendedFlags::kInexact);
    result = Packed(a.Negative(), biased, kept);
    return true;
}

[[gnu::always_inline]] inline bool TryMultiplyNormals(Extended a, Extended b, ExtendedFlags& flags,
                                                      Extended& result) {
    if (!IsNormal(a) || !IsNormal(b)) return false;
    const Wide product = MultiplyWide(a.Significand(), b.Significand());
    // The product's top bit is bit 127 or 126.
    const int top = static_cast<int>(product.hi >> 63);
    int biased = a.BiasedExponent() + b.BiasedExponent() - Extended::kBias + top;
    if (biased < 1 || biased >= Extended::kMaxExponent - 1) return false;
    std::uint64_t kept = top ? product.hi : (product.hi << 1) | (product.lo >> 63);
    const std::uint64_t rest = top ? product.lo : product.lo << 1;
    if (RoundsUp(kept, rest) && ++kept == 0) {
        kept = Extended::kIntegerBit;
        ++biased;
    }
    if (rest != 0) flags.Raise(ExtendedFlags::kInexact);
    result = Packed(a.Negative() != b.Negative(), biased, kept);
    return true;
}

// a / b for a b with its reciprocal: the quotient's 64 bits, the next bit and the remainder.
[[gnu::always_inline]] inline bool TryDividePrepared(Extended a, const PreparedDivisor& b,
                                                     ExtendedFlags& flags, Extended& result) {
    if (!IsNormal(a) || !IsNormal(b.value)) return false;
    const std::uint64_t n = a.Significand(), d = b.value.Significand();
    int biased = a.BiasedExponent() - b.value.BiasedExponent() + Extended::kBias;
    std::uint64_t kept, remainder;
    bool half;
    if (n >= d) {
        // n / d in [1, 2): 1, then the 64 fraction bits of (n − d) / d.
        const std::uint64_t fraction = DivideWide(Wide{n - d, 0}, d, b.reciprocal, remainder);
        kept = Extended::kIntegerBit | (fraction >> 1);
        half = (fraction & 1) != 0;
    } else {
        // n / d in (1/2, 1): 64 bits, then one more from the remainder.
        kept = DivideWide(Wide{n, 0}, d, b.reciprocal, remainder);
        half = remainder >= d - remainder;
        remainder = half ? remainder - (d - remainder) : remainder << 1;
        --biased;
    }
    if (biased < 1 || biased >= Extended::kMaxExponent - 1) return false;
    if (half || remainder != 0) flags.Raise(ExtendedFlags::kInexact);
    kept += half && (remainder != 0 || (kept & 1));
    // A carry out of 64 bits leaves 0: the significand 2^63 one exponent higher.
    result = kept == 0
                 ? Packed(a.Negative() != b.value.Negative(), biased + 1, Extended::kIntegerBit)
                 : Packed(a.Negative() != b.value.Negative(), biased, kept);
    return true;
}

// A normal value well inside the double's range: its top 53 bits rounded by the 11 below them.
[[gnu::always_inline]] inline bool TryToDoubleBits(Extended x, ExtendedFlags& flags,
                                                   std::uint64_t& bits) {
    constexpr int kFractionBits = 52;
    const int biased = x.BiasedExponent() - Extended::kBias + 1023;
    if (!(x.Significand() & Extended::kIntegerBit) || biased < 1 || biased >= 0x7FE) return false;
    std::uint64_t kept = x.Significand() >> 11;
    const std::uint64_t rest = x.Significand() << 53;
    if (rest != 0) flags.Raise(ExtendedFlags::kInexact);
    // A carry out of 53 bits makes 2^53, whose fraction is 0 with the exponent one higher.
    kept += RoundsUp(kept, rest);
    bits = (x.Negative() ? std::uint64_t{1} << 63 : 0) |
           ((static_cast<std::uint64_t>(biased) << kFractionBits) + kept -
            (std::uint64_t{1} << kFractionBits));
    return true;
}

// A normal a times 2^k with a normal result: exact, the significand kept.
inline bool TryScaleNormal(Extended a, int k, Extended& result) {
    const int biased = a.BiasedExponent() + k;
    if (!IsNormal(a) || biased < 1 || biased >= Extended::kMaxExponent - 1) return false;
    result = Packed(a.Negative(), biased, a.Significand());
    return true;
}

// Add, Subtract, Multiply, Divide by a prepared divisor, ScaleByPowerOfTwo and ToDouble with
// their common case inline.
[[gnu::always_inline]] inline Extended AddInline(Extended a, Extended b, ExtendedFlags& flags) {
    Extended result;
    return TryAddNormals(a, b, flags, result) ? result : Add(a, b, flags);
}
[[gnu::always_inline]] inline Extended SubtractInline(Extended a, Extended b,
                                                      ExtendedFlags& flags) {
    Extended result;  // normal operands: Subtract is Add of the negation
    return TryAddNormals(a, Negate(b), flags, result) ? result : Subtract(a, b, flags);
}
[[gnu::always_inline]] inline Extended MultiplyInline(Extended a, Extended b,
                                                      ExtendedFlags& flags) {
    Extended result;
    return TryMultiplyNormals(a, b, flags, result) ? result : Multiply(a, b, flags);
}
[[gnu::always_inline]] inline Extended DivideInline(Extended a, const PreparedDivisor& b,
                                                    ExtendedFlags& flags) {
    Extended result;
    return TryDividePrepared(a, b, flags, result) ? result : Divide(a, b, flags);
}
[[gnu::always_inline]] inline Extended ScaleByPowerOfTwoInline(Extended a, int k,
                                                               ExtendedFlags& flags) {
    Extended result;
    return TryScaleNormal(a, k, result) ? result : ScaleByPowerOfTwo(a, k, flags);
}
[[gnu::always_inline]] inline double ToDoubleInline(Extended x, ExtendedFlags& flags) {
    std::uint64_t bits;
    return TryToDoubleBits(x, flags, bits) ? std::bit_cast<double>(bits) : ToDouble(x, flags);
}

}  // namespace orvanta
