// Pieces of the number conversions shared inside the calculation. They raise no errors: each
// reports what went wrong through the flags its arithmetic collects or in what it returns.
#pragma once

#include <string>
#include <string_view>

#include "extended_arithmetic.h"

namespace orvanta {

// Decimal exponents from here on are beyond the extended range either way: a text's exponent
// of this or more gives infinity, of minus this or less 0. Below it, |k| takes at most one
// entry of each power-of-ten table.
inline constexpr int kScaleLimit = 5120;

// x × 10^k, every step rounded to extended; overflow leaves its flag, underflow is silent.
Extended ScalePowerOfTen(Extended x, int k, ExtendedFlags& flags);

// What a scan of a field text found. `value` is the number for a complete text and the partial
// value otherwise; `overflowed` is set when the digits or their scaling left the extended range.
struct ScannedNumber {
    Extended value;
    bool complete;
    bool overflowed;
};

// Scans a field text (spaces and tabs around it ignored, a comma read as the decimal point).
ScannedNumber ScanNumber(std::string_view text);

// NumberToText; its arithmetic can only be inexact or underflow, so no flags are kept.
std::string FormatNumber(Extended value, int width, int decimals);

}  // namespace orvanta
