// One case run through the program (orvanta_core) and the MPFR reference; a mismatch comes back
// as a report with the inputs, the reference's outcome and the program's.
#pragma once

#include <optional>
#include <string>

#include "differential_inputs.h"

namespace differential {

std::optional<std::string> CheckPress(const PressInputs& press);
std::optional<std::string> CheckTextToNumber(const std::string& text);
std::optional<std::string> CheckScaleByPowerOfTen(mpfr_reference::ExtendedBits x, int k);
std::optional<std::string> CheckNumberToText(mpfr_reference::ExtendedBits value, int decimals);

// A text as C++ source: printable ASCII as is, other bytes as \xNN, long runs of one character
// as ' + 200 × "0" + ', so a failure can be reproduced from the log.
std::string Quoted(const std::string& text);

}  // namespace differential
