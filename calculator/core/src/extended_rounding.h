// The one place where extended results are rounded, and the pieces every operation shares: the
// value of an operand as an integer times a power of two, and the NaN rules.
#pragma once

#include <algorithm>
#include <cstdint>

#include "extended.h"
#include "extended_flags.h"
#include "wide_unsigned.h"

namespace orvanta {

// Whether rounding `kept` goes up, given the bits below it at the top of `rest`: to nearest,
// ties to even.
inline bool RoundsUp(std::uint64_t kept, std::uint64_t rest) {
    constexpr std::uint64_t kHalf = std::uint64_t{1} << 63;
    return rest > kHalf || (rest == kHalf && (kept & 1));
}

// negative × significand × 2^exponent, for a nonzero significand, rounded to 64 bits to nearest
// even and packed: tiny after rounding (below 2^-16382 when rounded with an unbounded exponent)
// it is denormalised and rounded again at its place, raising kUnderflow when inexact; beyond the
// range it is infinity with kOverflow. Any rounding raises kInexact.
Extended RoundToExtended(bool negative, int exponent, Wide significand, ExtendedFlags& flags);

// The power of two of a finite operand's significand: x = significand × 2^Scale(x). Denormals
// and pseudo-denormals share the exponent of the smallest normals.
inline int Scale(Extended x) { return std::max<int>(x.BiasedExponent(), 1) - Extended::kBias - 63; }

// What an operation returns for operands of which one is a NaN or an invalid encoding (and raises
// kInvalid where the x87 does); the caller has checked that there is one.
Extended SpecialOperandResult(Extended a, Extended b, ExtendedFlags& flags);
Extended SpecialOperandResult(Extended a, ExtendedFlags& flags);

inline bool IsSpecialOperand(Extended x) { return x.IsNaN() || x.IsUnsupported(); }

// The default NaN, with kInvalid: an operation that has no meaningful result.
inline Extended InvalidOperation(ExtendedFlags& flags) {
    flags.Raise(ExtendedFlags::kInvalid);
    return Extended::DefaultNaN();
}

}  // namespace orvanta
