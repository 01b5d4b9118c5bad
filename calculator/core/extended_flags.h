// The exception flags of extended arithmetic, collected as the x87 status word collects them:
// each operation raises the flags of what happened to it and none is ever cleared by one. The bit
// values are those of the x87 status word, so the two can be compared directly.
#pragma once

#include <cstdint>

namespace orvanta {

class ExtendedFlags {
public:
    static constexpr std::uint8_t kInvalid = 0x01;     // an invalid operation or operand
    static constexpr std::uint8_t kDenormal = 0x02;    // an operand was denormal
    static constexpr std::uint8_t kZeroDivide = 0x04;  // a finite nonzero number divided by 0
    static constexpr std::uint8_t kOverflow = 0x08;    // a rounded result beyond the range
    static constexpr std::uint8_t kUnderflow = 0x10;   // tiny after rounding and inexact
    static constexpr std::uint8_t kInexact = 0x20;     // the result was rounded
    // The calculation's faults; denormal operands, underflow and inexact results are silent.
    static constexpr std::uint8_t kFaults = kInvalid | kZeroDivide | kOverflow;

    void Raise(std::uint8_t flags) { bits_ |= flags; }
    std::uint8_t Bits() const { return bits_; }
    bool Any(std::uint8_t flags) const { return (bits_ & flags) != 0; }

private:
    std::uint8_t bits_ = 0;
};

}  // namespace orvanta
