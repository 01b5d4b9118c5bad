// An exact model of the calculation behind "Вычислить", written from its algorithms in MPFR: the
// x87 extended format (64-bit significand, exponent range and subnormals of the 80-bit format)
// for every operation, a double (53 bits, double range, subnormals) for every store, rounding to
// nearest with ties to even. It shares no code with orvanta_core, so the differential test can
// hold the program's answers against it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mpfr_reference {

// The ten bytes of an x87 extended value: sign and biased exponent, then the significand with its
// explicit integer bit.
struct ExtendedBits {
    std::uint16_t signExponent = 0;
    std::uint64_t significand = 0;
    friend bool operator==(const ExtendedBits&, const ExtendedBits&) = default;
};

// "0x3FFF:8000000000000000 (1.000000000000000000e+00)": the bits and a decimal approximation.
std::string Describe(ExtendedBits value);

enum class Fault { kNone, kOverflow, kInvalidOp, kConvertError };
const char* FaultName(Fault fault);

struct NumberOutcome {
    Fault fault = Fault::kNone;  // kNone or kOverflow
    ExtendedBits value;          // meaningful when fault is kNone
};

// A field text as the program reads it: spaces around the number ignored, a comma for the point;
// a complete number is ScaleByPowerOfTen(digits, exponent − fraction digits) with its sign, a
// decimal exponent of 5120 or more gives +infinity and of −5120 or less 0; any other text gives
// the digits read before the scan stopped. Overflow of the extended range is a fault.
NumberOutcome TextToNumber(std::string_view text);

// Whether TextToNumber reads the whole text as a number (what a field the formula reads needs).
bool IsCompleteNumber(std::string_view text);

// x × 10^k by the three tables of nearest-extended powers of ten, in the program's order.
NumberOutcome ScaleByPowerOfTen(ExtendedBits x, int k);

// The answer text of an extended value, right-aligned in `width` characters.
std::string NumberToText(ExtendedBits value, int width, int decimals);

struct AnswerOutcome {
    Fault fault = Fault::kNone;
    std::string answer;       // when fault is kNone
    int field = 0;            // 1 to 4 for kConvertError
    std::uint8_t figure = 0;  // the figure code after the press
};

// One press of "Вычислить" on these inputs.
AnswerOutcome ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                            bool prChecked, bool plChecked, bool obChecked, std::uint8_t figure);

}  // namespace mpfr_reference
