// The model's steps on MPFR values, shared by its parts; each may throw ModelFault.
#pragma once

#include <string>
#include <string_view>

#include "model_arithmetic.h"

namespace mpfr_reference {

// x := x × 10^k (k < 0 divides), the way ScaleByPowerOfTen does it.
void ScaleExtended(Extended& x, long long k);

// value := the field text's number (TextToNumber).
void TextToExtended(Extended& value, std::string_view text);

// The answer text of a value held exactly in extended (NumberToText).
std::string FormatExtended(const Number& value, int width, int decimals);

}  // namespace mpfr_reference
