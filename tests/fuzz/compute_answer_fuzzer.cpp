// libFuzzer target: ComputeAnswer over arbitrary field texts, buttons and figure codes.
// Input: byte 0 the checked buttons (bit 0 r1, 1 n, 2 pr, 3 pl, 4 ob), byte 1 the figure code,
// then the four texts separated by 0xFF bytes (anything else, NUL included, is text).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "calculation.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// " *-?d+.(10 or 35 decimals)", " {14}[ -]d.d{17}E+dddd" or " {36}[+-]Inf", at least 40 wide.
bool IsAnswerText(const std::string& text, int decimals) {
    if (text.size() < 40)
        return false;
    std::size_t i = text.find_first_not_of(' ');
    if (i == std::string::npos)
        return false;
    const std::string body = text.substr(i);
    if (body == "+Inf" || body == "-Inf")
        return text.size() == 40;
    const std::string unsigned_ = body[0] == '-' ? body.substr(1) : body;
    if (unsigned_.size() == 25 && unsigned_[1] == '.' && unsigned_.compare(19, 2, "E+") == 0) {
        for (std::size_t k = 0; k < 25; ++k)
            if (k != 1 && k != 19 && k != 20 && !IsDigit(unsigned_[k]))
                return false;
        return text.size() == 40;
    }
    std::size_t k = body[0] == '-' ? 1 : 0;
    const std::size_t integerStart = k;
    while (k < body.size() && IsDigit(body[k]))
        ++k;
    if (k == integerStart || k >= body.size() || body[k] != '.')
        return false;
    const std::size_t decimalsStart = ++k;
    while (k < body.size() && IsDigit(body[k]))
        ++k;
    return k == body.size() && k - decimalsStart == static_cast<std::size_t>(decimals);
}

std::string Outcome(const std::array<std::string, 4>& texts, std::uint8_t buttons, std::uint8_t& figure) {
    try {
        return ComputeAnswer(texts, buttons & 1, buttons & 2, buttons & 4, buttons & 8, buttons & 16, figure);
    } catch (const EConvertError& e) {
        if (e.field() < 1 || e.field() > 4 || e.text() != texts[static_cast<std::size_t>(e.field() - 1)])
            __builtin_trap();
        return std::string("!convert ") + e.what();
    } catch (const ECalculationError& e) {
        return std::string("!") + e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2)
        return 0;
    const std::uint8_t buttons = data[0];
    const std::uint8_t code = data[1];
    std::array<std::string, 4> texts;
    std::size_t field = 0;
    for (std::size_t i = 2; i < size; ++i) {
        if (data[i] == 0xFF && field < 3)
            ++field;
        else
            texts[field] += static_cast<char>(data[i]);
    }

    std::uint8_t figure = code;
    const std::string first = Outcome(texts, buttons, figure);
    const std::uint8_t figureAfter = figure;
    figure = code;
    if (Outcome(texts, buttons, figure) != first || figure != figureAfter)
        __builtin_trap();  // the same press must give the same answer
    if (first[0] != '!') {
        if (!IsAnswerText(first, (buttons & 2) ? 10 : 35))
            __builtin_trap();
        if (figureAfter != ((buttons & 1) ? 1 : code))
            __builtin_trap();
    } else if (first.rfind("!convert", 0) == 0 && figureAfter != code) {
        __builtin_trap();
    }
    return 0;
}
