// Pieces of the number conversions shared inside the calculation. They assume the caller holds
// an orvanta::fpu::SettingsGuard (a CalculationScope holds one) and report faults through the
// x87 flags or by raising.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orvanta {

// Decimal exponents from here on are beyond the extended range either way: a text's exponent
// of this or more gives infinity, of minus this or less 0. Below it, |k| takes at most one
// entry of each power-of-ten table.
inline constexpr int kScaleLimit = 5120;

// x × 10^k, every step rounded to extended; overflow leaves its flag set, underflow is silent.
long double ScalePowerOfTen(long double x, int k);

// What a scan of a field text found. `value` is the number for a complete text and the partial
// value otherwise; `overflowed` is set when the digits or their scaling left the extended range.
struct ScannedNumber {
    long double value;
    bool complete;
    bool overflowed;
};

// Scans a field text (trailing spaces ignored, a comma read as the decimal point). Never raises.
ScannedNumber ScanNumber(std::string_view text);

// NumberToText without its own floating-point scope.
std::string FormatNumber(long double value, int width, int decimals);

}  // namespace orvanta
