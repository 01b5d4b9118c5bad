// libFuzzer target: ComputeAnswer over arbitrary field texts, buttons and figure codes.
// Input: byte 0 the checked buttons (bit 0 r1, 1 n, 2 pr, 3 pl, 4 ob), byte 1 the figure code,
// then the four texts separated by 0xFF bytes (anything else, NUL included, is text).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "answer_form.h"
#include "calculation.h"

namespace {

std::string Outcome(const std::array<std::string, 4>& texts, std::uint8_t buttons,
                    std::uint8_t& figure) {
    try {
        return ComputeAnswer(texts, buttons & 1, buttons & 2, buttons & 4, buttons & 8,
                             buttons & 16, figure);
    } catch (const EConvertError& e) {
        if (e.field() < 1 || e.field() > 4 ||
            e.text() != texts[static_cast<std::size_t>(e.field() - 1)])
            __builtin_trap();
        return std::string("!convert ") + e.what();
    } catch (const ECalculationError& e) {
        return std::string("!") + e.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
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
        if (!IsAnswerText(first, (buttons & 2) ? 10 : 35)) __builtin_trap();
        if (figureAfter != ((buttons & 1) ? 1 : code)) __builtin_trap();
    } else if (first.rfind("!convert", 0) == 0 && figureAfter != code) {
        __builtin_trap();
    }
    return 0;
}
