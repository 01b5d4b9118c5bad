// A value in the x87 80-bit extended format, held as its bits: sign and 15-bit biased exponent,
// and a 64-bit significand whose top bit is the explicit integer bit. Every bit pattern can be
// held, including those the x87 rejects as operands (unnormals, pseudo-infinities, pseudo-NaNs).
// The arithmetic on it is in extended_arithmetic.h; this is only the value.
#pragma once

#include <cstdint>

namespace orvanta {

class Extended {
public:
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kExponentMask = 0x7FFF;
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;  // infinities and NaNs
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    constexpr Extended() = default;
    static constexpr Extended FromBits(std::uint16_t signExponent, std::uint64_t significand) {
        Extended x;
        x.signExponent_ = signExponent;
        x.significand_ = significand;
        return x;
    }
    static constexpr Extended Zero(bool negative = false) {
        return FromBits(negative ? kSignBit : 0, 0);
    }
    static constexpr Extended Infinity(bool negative = false) {
        return FromBits((negative ? kSignBit : 0) | kMaxExponent, kIntegerBit);
    }
    // The x87's default NaN ("real indefinite"), the result of an invalid operation.
    static constexpr Extended DefaultNaN() {
        return FromBits(kSignBit | kMaxExponent, kIntegerBit | kQuietBit);
    }

    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr bool Negative() const { return (signExponent_ & kSignBit) != 0; }
    constexpr std::uint16_t BiasedExponent() const { return signExponent_ & kExponentMask; }

    constexpr bool IsZero() const { return BiasedExponent() == 0 && significand_ == 0; }
    // Exponent 0 with a nonzero significand: a denormal, or a pseudo-denormal when the integer
    // bit is set. The x87 takes both, reporting a denormal operand.
    constexpr bool IsDenormal() const { return BiasedExponent() == 0 && significand_ != 0; }
    constexpr bool IsInfinity() const {
        return BiasedExponent() == kMaxExponent && significand_ == kIntegerBit;
    }
    constexpr bool IsNaN() const {
        return BiasedExponent() == kMaxExponent && (significand_ & kIntegerBit) &&
               significand_ != kIntegerBit;
    }
    constexpr bool IsSignalingNaN() const { return IsNaN() && !(significand_ & kQuietBit); }
    // Encodings the x87 (since the 387) refuses as operands with an invalid operation: a clear
    // integer bit under a nonzero exponent (unnormals, pseudo-infinities, pseudo-NaNs).
    constexpr bool IsUnsupported() const {
        return BiasedExponent() != 0 && !(significand_ & kIntegerBit);
    }
    constexpr bool IsFinite() const { return BiasedExponent() != kMaxExponent && !IsUnsupported(); }

    friend constexpr bool operator==(Extended, Extended) = default;  // the same bits

private:
    std::uint16_t signExponent_ = 0;
    std::uint64_t significand_ = 0;
};

}  // namespace orvanta
