// The calculation behind "Вычислить": field texts to numbers, the formulas, and the answer text.
// Plain C++, no window. All arithmetic is x87 extended (orvanta::Extended, in software, the same
// bits on every processor), every stored value a double.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "extended.h"

// The faults a calculation can raise. what() is the message without a closing period;
// the error display adds it.
class ECalculationError : public std::exception {};

class EInvalidOp : public ECalculationError {
public:
    const char* what() const noexcept override { return "Invalid floating point operation"; }
};
class EZeroDivide : public ECalculationError {
public:
    const char* what() const noexcept override { return "Floating point division by zero"; }
};
class EOverflow : public ECalculationError {
public:
    const char* what() const noexcept override { return "Floating point overflow"; }
};
class EUnderflow : public ECalculationError {
public:
    const char* what() const noexcept override { return "Floating point underflow"; }
};

// A field that the checked formula reads holds text that is not a number.
class EConvertError : public ECalculationError {
public:
    EConvertError(int field, std::string text);
    int field() const noexcept { return field_; }  // 1 to 4: Edit1 to Edit4
    const std::string& text() const noexcept { return text_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    int field_;
    std::string text_;
    std::string message_;
};

// В поле «<caption>» не число: «<text>», the text cut to 40 UTF-8 characters and followed by
// "…" where longer, each control character shown escaped: \t, \n, \r, and \xNN for the others
// (NUL, DEL ...), so the message stays one readable line. No closing period: the error display
// adds it.
std::string FieldErrorMessage(std::string_view caption, std::string_view text);

// A field text to a number. Leading and trailing spaces and tabs are ignored and a comma is read
// as the decimal point. A complete number ([sign] digits [point digits] [E [sign] digits])
// accumulates its digits as m := m × 10 + digit in extended, then gives ScaleByPowerOfTen(m,
// exponent − fraction digits), negated after "-" (so "-0" is negative zero). A decimal exponent of
// 5120 or more gives +infinity and one of −5120 or less gives 0, whatever the digits (exponent
// digits beyond any int saturate). Any other text gives the digits read before the scan stopped,
// with no scaling and no sign ("1.2.3" gives 12, "abc" 0): bad syntax never raises here. Raises
// EOverflow when the digits or the scaling leave the extended range ("1e5000"). Example:
// TextToNumber(" 1,5e1 ") is 15.
orvanta::Extended TextToNumber(std::string_view text);

// x × 10^k with the nearest-extended powers of ten: x × P1[k mod 32], then × P2[(k div 32) mod 16]
// and × P3[k div 512] where those are not 0, each rounded to extended; for k < 0 the same steps
// divide. |k| of 5120 or more goes 10^4608 at a time first. Underflow is silent; raises
// EOverflow beyond the extended range (EInvalidOp for a signalling NaN or an invalid encoding).
// Example: ScaleByPowerOfTen(1.5, 3) is 1500.
orvanta::Extended ScaleByPowerOfTen(orvanta::Extended x, int k);

// The answer text: at least `width` characters, right-aligned, never cut. Takes at most 18
// significant digits (19 when the first is 1) from round(a × 10^17) after scaling a = |value|
// to [1, 16), then zeros. Below 2^120 the fixed form with `decimals` decimals, rounded half up
// on those digits; from 2^120 on " d.ddddddddddddddddE+dddd". A negative value (−0 too) shows
// "-"; infinity gives "+Inf" or "-Inf", a NaN (or an encoding the x87 rejects) "Nan". Width and
// decimals are taken in 0..1024; with no decimals there is no point. Never raises.
// Example: NumberToText(12.56, 40, 10) is 27 spaces + "12.5600000000".
std::string NumberToText(orvanta::Extended value, int width, int decimals);

// One press of "Вычислить". Converts the four texts (Edit1..Edit4) in turn and stores each as a
// double; sets figure to 1 when r1 is checked; evaluates the perimeter, area and/or volume
// formula of figure in extended arithmetic with π = 3.14 and 10 decimals when n is checked, or
// the double nearest π and 35 decimals; formats the result 40 wide.
// Raises EConvertError for a text that is not a number in a field the formula reads (figure
// untouched), EOverflow for a value or store beyond the double range (any field), EInvalidOp for
// an invalid operation (an impossible triangle) or when no checked quantity has a formula for
// the figure. It touches no floating-point state of the processor.
// Example: texts {"2", "", "", ""}, r1, n and pr checked → 27 spaces + "12.5600000000", figure 1.
std::string ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                          bool prChecked, bool plChecked, bool obChecked, std::uint8_t& figure);
