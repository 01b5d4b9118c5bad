// Extended arithmetic in plain integer C++, giving the bits and the flags that an x87 gives under
// the control word 0x037F (64-bit precision, round to nearest even, every exception masked) on
// every processor: results rounded once, to nearest with ties to even; denormal results with
// tininess judged after rounding; overflow to infinity; an invalid operation gives the default
// NaN. A NaN operand gives a NaN: a quiet one over a signalling one, of two alike the one with
// the larger significand, quieted. Unnormals, pseudo-infinities and pseudo-NaNs are invalid
// operands; pseudo-denormals are taken as denormals.
// Example: ExtendedFlags flags; Add(FromUint64(1), FromDouble(0.5), flags) is 1.5, flags empty.
#pragma once

#include <bit>
#include <cstdint>

#include "extended.h"
#include "extended_flags.h"

namespace orvanta {

Extended Add(Extended a, Extended b, ExtendedFlags& flags);
Extended Subtract(Extended a, Extended b, ExtendedFlags& flags);
Extended Multiply(Extended a, Extended b, ExtendedFlags& flags);
Extended Divide(Extended a, Extended b, ExtendedFlags& flags);
Extended SquareRoot(Extended a, ExtendedFlags& flags);

// A divisor prepared for many divisions: the value and the reciprocal of its significand
// (⌊(2^128 − 1) / significand⌋ − 2^64), with which dividing multiplies instead. The quotient and
// flags are exactly Divide's, whatever the divisor. Example: the powers of ten that scale a field's
// digits.
struct PreparedDivisor {
    Extended value;
    std::uint64_t reciprocal;
};
PreparedDivisor Prepare(Extended divisor);
Extended Divide(Extended a, const PreparedDivisor& b, ExtendedFlags& flags);

// a × 2^k for k = 1 or 2, a / 2 for k = −1: the formulas' doublings and halvings, bits and flags
// as Multiply by 2 or 4 and Divide by 2 give them, usually by a change of the exponent alone.
Extended ScaleByPowerOfTwo(Extended a, int k, ExtendedFlags& flags);

// Exact; no flags.
constexpr Extended FromUint64(std::uint64_t n) {
    if (n == 0) return Extended::Zero();
    const int shift = std::countl_zero(n);
    return Extended::FromBits(static_cast<std::uint16_t>(Extended::kBias + 63 - shift), n << shift);
}
constexpr Extended FromInt64(std::int64_t n) {
    const std::uint64_t magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const Extended x = FromUint64(magnitude);
    return n < 0 ? Extended::FromBits(x.SignExponent() | Extended::kSignBit, x.Significand()) : x;
}

// A double widened, always exactly (FLD): a denormal raises kDenormal, a signalling NaN comes
// back quieted with kInvalid.
Extended FromDoubleBitsUnusual(std::uint64_t bits, ExtendedFlags& flags);  // not normal
inline Extended FromDoubleBits(std::uint64_t bits, ExtendedFlags& flags) {
    // A normal double, what the formulas widen all the time, here where it can be inlined.
    const unsigned exponent = static_cast<unsigned>(bits >> 52) & 0x7FF;
    if (exponent - 1 >= 0x7FE) return FromDoubleBitsUnusual(bits, flags);
    const std::uint16_t sign = (bits >> 63) != 0 ? Extended::kSignBit : 0;
    return Extended::FromBits(
        static_cast<std::uint16_t>(sign | (exponent - 1023 + Extended::kBias)),
        Extended::kIntegerBit | ((bits & ((std::uint64_t{1} << 52) - 1)) << 11));
}
inline Extended FromDouble(double value, ExtendedFlags& flags) {
    return FromDoubleBits(std::bit_cast<std::uint64_t>(value), flags);
}

// Stored as a double (FST): rounded to 53 bits, to nearest even; beyond the double range it is
// infinity with kOverflow, tiny after rounding it becomes subnormal or zero (with kUnderflow when
// inexact). A NaN keeps its sign and its top payload bits, quieted.
std::uint64_t ToDoubleBits(Extended x, ExtendedFlags& flags);
double ToDouble(Extended x, ExtendedFlags& flags);

// Rounded to an integer, to nearest even (FISTP): a NaN, an infinity or a result outside int64
// gives INT64_MIN (the integer indefinite) with kInvalid.
std::int64_t RoundToInt64(Extended x, ExtendedFlags& flags);

enum class Ordering { kLess, kEqual, kGreater, kUnordered };
// a against b (FCOMI): -0 equals +0; a NaN or invalid operand is unordered, with kInvalid.
Ordering Compare(Extended a, Extended b, ExtendedFlags& flags);

// The sign bit changed or cleared, whatever the value (FCHS, FABS); no flags.
constexpr Extended Negate(Extended x) {
    return Extended::FromBits(x.SignExponent() ^ Extended::kSignBit, x.Significand());
}
constexpr Extended Abs(Extended x) {
    return Extended::FromBits(x.SignExponent() & ~Extended::kSignBit & 0xFFFF, x.Significand());
}

// e with 2^e <= |x| < 2^(e+1), for a finite nonzero x (denormals included).
int BinaryExponent(Extended x);

}  // namespace orvanta
