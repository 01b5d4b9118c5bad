// The calculation behind "Вычислить": field texts to numbers, the formulas, and the answer text.
// Plain C++, no window. All arithmetic is x87 extended (long double), every stored value a double.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

static_assert(sizeof(long double) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "Orvanta needs long double to be the x87 80-bit extended format (x86-64, g++ or clang)");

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
// "…" where longer. No closing period: the error display adds it.
std::string FieldErrorMessage(std::string_view caption, std::string_view text);

long double TextToNumber(std::string_view text);
long double ScaleByPowerOfTen(long double x, int k);
std::string NumberToText(long double value, int width, int decimals);
std::string ComputeAnswer(const std::array<std::string, 4>& texts, bool r1Checked, bool nChecked,
                          bool prChecked, bool plChecked, bool obChecked, std::uint8_t& figure);
