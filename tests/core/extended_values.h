// Extended values for the calculation's tests, written the same way on every processor.
#pragma once

#include <string_view>

#include "calculation.h"
#include "extended_arithmetic.h"

namespace extended_values {

using orvanta::Extended;

// A double widened to extended: exact.
inline Extended Ext(double x) {
    orvanta::ExtendedFlags flags;
    return orvanta::FromDouble(x, flags);
}

// The extended value nearest to a decimal of at most 19 significant digits and a power of ten
// of at most 27 (as an x86 compiler reads a long double literal): the conversion then multiplies
// or divides exact integers once.
inline Extended Decimal(std::string_view text) { return TextToNumber(text); }

inline Extended Quotient(Extended a, Extended b) {
    orvanta::ExtendedFlags flags;
    return orvanta::Divide(a, b, flags);
}

inline constexpr Extended kLargest = Extended::FromBits(0x7FFE, 0xFFFFFFFFFFFFFFFF);
inline constexpr Extended kSmallestDenormal = Extended::FromBits(0, 1);
inline constexpr Extended kQuietNaN = Extended::FromBits(0x7FFF, 0xC000000000000000);

}  // namespace extended_values
