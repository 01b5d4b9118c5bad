// The two shapes an answer text may take, checked without regular expressions so the fuzzer
// can call it millions of times: " *-?d+.d{decimals}" of at least 40 characters,
// " {14}[ -]d.d{17}E+dddd", or " {36}[+-]Inf".
#pragma once

#include <cstddef>
#include <string>

inline bool IsAnswerText(const std::string& text, int decimals) {
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    if (text.size() < 40) return false;
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return false;
    const std::string body = text.substr(start);
    if (body == "+Inf" || body == "-Inf") return text.size() == 40;
    const std::string magnitude = body[0] == '-' ? body.substr(1) : body;
    if (magnitude.size() == 25 && magnitude[1] == '.' && magnitude.compare(19, 2, "E+") == 0) {
        for (std::size_t k = 0; k < 25; ++k)
            if (k != 1 && k != 19 && k != 20 && !isDigit(magnitude[k])) return false;
        return text.size() == 40;
    }
    std::size_t k = 0;
    while (k < magnitude.size() && isDigit(magnitude[k]))
        ++k;
    if (k == 0 || k >= magnitude.size() || magnitude[k] != '.') return false;
    const std::size_t decimalsStart = ++k;
    while (k < magnitude.size() && isDigit(magnitude[k]))
        ++k;
    return k == magnitude.size() && k - decimalsStart == static_cast<std::size_t>(decimals);
}
