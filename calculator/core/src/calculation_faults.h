// The calculation's faults, read from the flags its extended arithmetic collects: an invalid
// operation, a division by zero or an overflow ends it with an error; the other flags are silent.
#pragma once

#include "extended_arithmetic.h"
#include "extended_fast_paths.h"

namespace orvanta {

// Raises EOverflow, EZeroDivide or EInvalidOp for the fault flags collected. Overflow goes first:
// an invalid operation gives NaN, which no later step can turn into an overflow, so when both
// flags are up the overflow happened first.
[[noreturn]] void RaiseFault(ExtendedFlags flags);

inline void CheckFaults(ExtendedFlags flags) {
    if (flags.Any(ExtendedFlags::kFaults)) [[unlikely]]
        RaiseFault(flags);
}

// Rounds to a double, as every stored value is; a fault so far (a finite value beyond the double
// range among them) raises.
inline double Store(Extended value, ExtendedFlags& flags) {
    const double stored = ToDoubleInline(value, flags);
    CheckFaults(flags);
    return stored;
}

}  // namespace orvanta
