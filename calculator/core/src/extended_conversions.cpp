// Between extended and the integer and double formats.
#include <bit>
#include <limits>

#include "extended_arithmetic.h"
#include "extended_fast_paths.h"
#include "extended_rounding.h"

namespace orvanta {

namespace {

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFractionBits = 52;
constexpr std::uint64_t kDoubleFraction = (std::uint64_t{1} << kDoubleFractionBits) - 1;
constexpr std::uint64_t kDoubleQuietBit = std::uint64_t{1} << 51;
constexpr std::uint64_t kDoubleSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kDoubleInfinity = std::uint64_t{0x7FF} << kDoubleFractionBits;
// The quiet NaN with its sign bit set and the rest of its fraction clear; an unsupported encoding
// gives it whatever its own sign.
constexpr std::uint64_t kDoubleDefaultNaN = 0xFFF8000000000000;
}  // namespace

// Every double fits in extended exactly, so nothing here rounds or raises kInexact. Only a
// signaling NaN comes back changed, with its quiet bit set.
Extended FromDoubleBitsUnusual(std::uint64_t bits, ExtendedFlags& flags) {
    const std::uint16_t sign = (bits & kDoubleSignBit) ? Extended::kSignBit : 0;
    const int exponent = static_cast<int>((bits >> kDoubleFractionBits) & 0x7FF);
    const std::uint64_t fraction = bits & kDoubleFraction;
    if (exponent == 0x7FF) {
        // Extended stores its integer bit explicitly at bit 63, so the 52 fraction bits move up by
        // 11 to sit right below it. An infinity has fraction 0 and keeps the integer bit alone.
        std::uint64_t significand = Extended::kIntegerBit | (fraction << 11);
        if (fraction != 0 && !(fraction & kDoubleQuietBit)) {
            flags.Raise(ExtendedFlags::kInvalid);
            significand |= Extended::kQuietBit;
        }
        return Extended::FromBits(sign | Extended::kMaxExponent, significand);
    }
    if (exponent == 0) {
        if (fraction == 0) return Extended::FromBits(sign, 0);
        flags.Raise(ExtendedFlags::kDenormal);
        // fraction × 2^−1074, normal in extended.
        const int shift = std::countl_zero(fraction);
        // The leading one moves to bit 63 and the exponent drops by the same shift: fraction 1
        // gives shift 63, exponent kBias - 1074 and significand 2^63.
        return Extended::FromBits(
            sign | static_cast<std::uint16_t>(Extended::kBias - 1074 + 63 - shift),
            fraction << shift);
    }
    return Extended::FromBits(
        sign | static_cast<std::uint16_t>(exponent - kDoubleBias + Extended::kBias),
        Extended::kIntegerBit | (fraction << 11));
}

std::uint64_t ToDoubleBits(Extended x, ExtendedFlags& flags) {
    const std::uint64_t sign = x.Negative() ? kDoubleSignBit : 0;
    if (std::uint64_t bits; TryToDoubleBits(x, flags, bits)) return bits;
    if (x.IsUnsupported()) {
        flags.Raise(ExtendedFlags::kInvalid);
        return kDoubleDefaultNaN;
    }
    if (x.IsNaN()) {
        if (x.IsSignalingNaN()) flags.Raise(ExtendedFlags::kInvalid);
        // The payload loses its low 11 bits. Setting the quiet bit keeps the fraction nonzero even
        // when only those bits were set, so the result cannot turn into an infinity.
        return sign | kDoubleInfinity | ((x.Significand() >> 11) & kDoubleFraction) |
               kDoubleQuietBit;
    }
    if (x.IsInfinity()) return sign | kDoubleInfinity;
    if (x.IsZero()) return sign;

    const int shift = std::countl_zero(x.Significand());
    const std::uint64_t significand = x.Significand() << shift;
    // For 1.0 the scale is -63 and the shift 0, which gives 1023.
    int biased = Scale(x) - shift + 63 + kDoubleBias;  // of the leading bit
    if (biased >= 1) {
        const Wide split = ShiftRightSticky(Wide{significand, 0}, 11);
        std::uint64_t kept = split.hi;
        if (RoundsUp(kept, split.lo) && ++kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++biased;
        }
        // Tested after rounding, because a carry can lift 0x7FE to 0x7FF.
        if (biased >= 0x7FF) {
            flags.Raise(ExtendedFlags::kOverflow | ExtendedFlags::kInexact);
            return sign | kDoubleInfinity;
        }
        if (split.lo != 0) flags.Raise(ExtendedFlags::kInexact);
        return sign | (static_cast<std::uint64_t>(biased) << kDoubleFractionBits) |
               (kept & kDoubleFraction);
    }
    // Tiny unless rounding to 53 bits carries the value up to the smallest normal double.
    const bool tiny = biased < 0 || significand >> 11 != (std::uint64_t{1} << 53) - 1 ||
                      !RoundsUp(1, significand << 53);
    // Bits are kept in units of 2^-1074, the last place of a denormal double. For 2^-1074 itself
    // biased is -51, so the shift is 63 and kept is 1.
    const Wide split = ShiftRightSticky(Wide{significand, 0}, 11 + 1 - biased);
    std::uint64_t kept = split.hi;
    if (RoundsUp(kept, split.lo)) ++kept;  // up to 2^52 at most: the smallest normal's bits
    // A denormal result that is exact raises neither flag.
    if (split.lo != 0) {
        flags.Raise(ExtendedFlags::kInexact);
        if (tiny) flags.Raise(ExtendedFlags::kUnderflow);
    }
    return sign | kept;
}

double ToDouble(Extended x, ExtendedFlags& flags) {
    return std::bit_cast<double>(ToDoubleBits(x, flags));
}

// Rounds the magnitude as an unsigned integer, then checks it against the sign's limit. Failure
// returns the smallest int64, which is also the proper result for -2^63, so only kInvalid tells
// them apart.
std::int64_t RoundToInt64(Extended x, ExtendedFlags& flags) {
    constexpr std::int64_t kIndefinite = std::numeric_limits<std::int64_t>::min();
    if (!x.IsFinite()) {
        flags.Raise(ExtendedFlags::kInvalid);
        return kIndefinite;
    }
    if (x.IsZero()) return 0;
    const int scale = Scale(x);
    std::uint64_t magnitude;
    bool inexact = false;
    if (scale >= 0) {
        // The scale > 0 test keeps the shift count below 64, since shifting by 64 is undefined.
        if (scale >= 64 || (scale > 0 && x.Significand() >> (64 - scale) != 0)) {
            flags.Raise(ExtendedFlags::kInvalid);
            return kIndefinite;
        }
        magnitude = x.Significand() << scale;
    } else {
        const Wide split = ShiftRightSticky(Wide{x.Significand(), 0}, -scale);
        // For 2.75 the scale is -62: split.hi is 2, split.lo holds the 0.75, and the magnitude
        // becomes 3.
        magnitude = split.hi + RoundsUp(split.hi, split.lo);
        inexact = split.lo != 0;
    }
    constexpr std::uint64_t kTwoTo63 = std::uint64_t{1} << 63;
    // The negative range reaches one further, so -2^63 fits while 2^63 does not.
    const std::uint64_t limit = x.Negative() ? kTwoTo63 : kTwoTo63 - 1;
    if (magnitude > limit) {
        flags.Raise(ExtendedFlags::kInvalid);  // and not inexact, even when it was rounded
        return kIndefinite;
    }
    if (inexact) flags.Raise(ExtendedFlags::kInexact);
    // Negated while still unsigned, so a magnitude of 2^63 causes no signed overflow.
    return x.Negative() ? static_cast<std::int64_t>(0 - magnitude)
                        : static_cast<std::int64_t>(magnitude);
}

}  // namespace orvanta
