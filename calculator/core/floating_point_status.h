// The x87 status word as the calculation's fault detector. Every operation of the calculation is
// x87 extended arithmetic with all exceptions masked; a fault leaves its sticky flag in the status
// word, which is read right after the operation (or the store) that may cause it.
#pragma once

#include <cstdint>

namespace orvanta::fpu {

inline constexpr std::uint16_t kInvalid = 0x01;     // IE (with SF for a stack fault)
inline constexpr std::uint16_t kDenormal = 0x02;    // DE, silent
inline constexpr std::uint16_t kZeroDivide = 0x04;  // ZE
inline constexpr std::uint16_t kOverflow = 0x08;    // OE
inline constexpr std::uint16_t kUnderflow = 0x10;   // UE, silent
inline constexpr std::uint16_t kInexact = 0x20;     // PE, silent
inline constexpr std::uint16_t kFaults = kInvalid | kZeroDivide | kOverflow;

// Extended precision (64-bit significand), round to nearest, every exception masked.
inline constexpr std::uint16_t kControlWord = 0x037F;

inline void ClearFlags() { asm volatile("fnclex" ::: "memory"); }

// Hides where `value` comes from, so that a computation repeated after ClearFlags is really
// done again rather than taken from the first time.
inline void Opaque(long double& value) { asm volatile("" : "+t"(value)); }

// The status word after `value` has been computed: `value` is an input of the asm, so the
// arithmetic that produces it cannot be moved below the read.
inline std::uint16_t StatusAfter(long double value) {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status) : "f"(value));
    return status;
}

// The same after a store. The double passes through the asm, so the rounding store comes
// before the read and whatever uses the stored value comes after it.
inline std::uint16_t StatusAfterStore(double& stored) {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status), "+m"(stored));
    return status;
}

// Raises EOverflow, EZeroDivide or EInvalidOp for the fault flags in status. Overflow goes
// first: an invalid operation gives NaN, which no later step can turn into an overflow, so
// when both flags are up the overflow happened first.
[[noreturn]] void RaiseFault(std::uint16_t status);

inline void CheckFaults(std::uint16_t status) {
    if (status & kFaults) [[unlikely]]
        RaiseFault(status);
}

// Rounds to a double, as every stored value is; a finite value beyond the double range fails.
inline double Store(long double value) {
    double stored = static_cast<double>(value);
    CheckFaults(StatusAfterStore(stored));
    return stored;
}

inline std::uint16_t Status() {
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=a"(status));
    return status;
}

// Keeps the unit at the calculation's settings for one call. When the caller's control word
// differs (another precision or rounding, or unmasked exceptions) ours is loaded and theirs comes
// back on leaving, after the flags are cleared so that an unmasked one cannot fire. The usual
// case costs one read of the control word: clearing the flags (fnclex) costs more than a whole
// conversion, so the conversions leave that to the calculation.
class SettingsGuard {
public:
    SettingsGuard() {
        asm volatile("fnstcw %0" : "=m"(saved_));
        if (saved_ != kControlWord) [[unlikely]]
            Load(kControlWord);
    }
    ~SettingsGuard() {
        if (saved_ != kControlWord) [[unlikely]]
            Load(saved_);
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    static void Load(std::uint16_t word) {
        asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
    }
    std::uint16_t saved_;
};

// One calculation: the settings above, no fault flag left over from before, and on leaving,
// successful or not, every x87 and SSE exception flag cleared, so nothing carries over.
class CalculationScope {
public:
    CalculationScope() {
        if (Status() & kFaults) ClearFlags();
    }
    ~CalculationScope() {
        if (Status() & 0xFF) ClearFlags();
        std::uint32_t mxcsr;
        asm volatile("stmxcsr %0" : "=m"(mxcsr));
        if (mxcsr & 0x3F) {
            mxcsr &= ~std::uint32_t{0x3F};
            asm volatile("ldmxcsr %0" : : "m"(mxcsr) : "memory");
        }
    }
    CalculationScope(const CalculationScope&) = delete;
    CalculationScope& operator=(const CalculationScope&) = delete;

private:
    SettingsGuard settings_;
};

}  // namespace orvanta::fpu
