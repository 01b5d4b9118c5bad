/*
 * Rounds a 128-bit significand into a packed extended value, and picks the NaN to return for
 * special operands. Rounding first normalises the significand, then splits on the biased exponent:
 * normal results may carry into the next exponent or overflow, while smaller ones are shifted down
 * before they are rounded.
 */
#include "extended_rounding.h"

namespace orvanta {

namespace {

std::uint16_t SignBit(bool negative) { return negative ? Extended::kSignBit : 0; }

}  // namespace

Extended RoundToExtended(bool negative, int exponent, Wide significand, ExtendedFlags& flags) {
    const int shift = LeadingZeros(significand);
    significand = ShiftLeft(significand, shift);
    // The value is now 1.f × 2^(biased - bias), with the 64 bits to keep in hi.
    int biased = exponent - shift + 127 + Extended::kBias;
    const bool inexact = significand.lo != 0;
    if (biased >= 1) {
        std::uint64_t kept = significand.hi;
        // Only an all-ones kept wraps to 0: 2^64 − 1 rounded up is 2^64, the integer bit alone
        // with the exponent one higher.
        if (RoundsUp(kept, significand.lo) && ++kept == 0) {
            kept = Extended::kIntegerBit;
            ++biased;
        }
        // Tested after the carry, which can itself lift the exponent to kMaxExponent.
        if (biased >= Extended::kMaxExponent) {
            flags.Raise(ExtendedFlags::kOverflow | ExtendedFlags::kInexact);
            return Extended::Infinity(negative);
        }
        if (inexact) flags.Raise(ExtendedFlags::kInexact);
        return Extended::FromBits(SignBit(negative) | static_cast<std::uint16_t>(biased), kept);
    }

    // Tiny unless rounding to 64 bits carries the value up to 2^-16382.
    const bool tiny = biased < 0 || !(significand.hi == ~std::uint64_t{0} &&
                                      RoundsUp(~std::uint64_t{0}, significand.lo));
    // Field 0 has the scale of field 1, so biased 0 shifts by 1. Shifting the unrounded bits
    // avoids rounding twice.
    const Wide denormal = ShiftRightSticky(significand, 1 - biased);
    std::uint64_t kept = denormal.hi;
    if (RoundsUp(kept, denormal.lo)) ++kept;  // at most up to the integer bit
    if (denormal.lo != 0) {
        flags.Raise(ExtendedFlags::kInexact);
        if (tiny) flags.Raise(ExtendedFlags::kUnderflow);
    }
    // A carry from 2^63 − 1 to 2^63 sets the integer bit, making the result the smallest normal,
    // whose field is 1.
    const std::uint16_t field = (kept & Extended::kIntegerBit) ? 1 : 0;
    return Extended::FromBits(SignBit(negative) | field, kept);
}

Extended SpecialOperandResult(Extended a, Extended b, ExtendedFlags& flags) {
    if (a.IsUnsupported() || b.IsUnsupported()) return InvalidOperation(flags);
    if (a.IsSignalingNaN() || b.IsSignalingNaN()) flags.Raise(ExtendedFlags::kInvalid);
    Extended chosen;
    // Unsupported operands have already returned, so if b is not a NaN, a must be.
    if (!b.IsNaN())
        chosen = a;
    else if (!a.IsNaN())
        chosen = b;
    else if (a.IsSignalingNaN() != b.IsSignalingNaN())
        chosen = a.IsSignalingNaN() ? b : a;  // the quiet one
    else if (a.Significand() != b.Significand())
        chosen = a.Significand() > b.Significand() ? a : b;
    else
        chosen = a.Negative() ? b : a;  // equal payloads: the positive one
    return Extended::FromBits(chosen.SignExponent(), chosen.Significand() | Extended::kQuietBit);
}

Extended SpecialOperandResult(Extended a, ExtendedFlags& flags) {
    if (a.IsUnsupported()) return InvalidOperation(flags);
    if (a.IsSignalingNaN()) flags.Raise(ExtendedFlags::kInvalid);
    return Extended::FromBits(a.SignExponent(), a.Significand() | Extended::kQuietBit);
}

}  // namespace orvanta
