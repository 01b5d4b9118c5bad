// Shared by the calculation's tests: a calculation described as the window would set it up.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>

#include "calculation.h"

enum class Quantity { kPerimeter, kArea, kVolume };

struct Press {
    std::array<std::string, 4> texts;
    Quantity quantity = Quantity::kPerimeter;
    std::uint8_t figure = 1;
    bool approximate = true;
    bool r1 = false;  // set for the circle by Circle()
};

inline std::string Compute(const Press& press, std::uint8_t& figure) {
    figure = press.figure;
    return ComputeAnswer(press.texts, press.r1, press.approximate,
                         press.quantity == Quantity::kPerimeter, press.quantity == Quantity::kArea,
                         press.quantity == Quantity::kVolume, figure);
}

inline std::string Compute(const Press& press) {
    std::uint8_t figure = 0;
    return Compute(press, figure);
}

// `spaces` spaces followed by `text`: how the answers are written down.
inline std::string Spaced(int spaces, const std::string& text) {
    return std::string(static_cast<std::size_t>(spaces), ' ') + text;
}

inline Press Circle(std::string radius, Quantity quantity = Quantity::kPerimeter,
                    bool approximate = true) {
    Press press;
    press.texts = {std::move(radius), "", "", ""};
    press.quantity = quantity;
    press.figure = 1;
    press.r1 = true;
    press.approximate = approximate;
    return press;
}

inline Press Figure(std::uint8_t figure, Quantity quantity, std::array<std::string, 4> texts,
                    bool approximate = true) {
    Press press;
    press.texts = std::move(texts);
    press.quantity = quantity;
    press.figure = figure;
    press.approximate = approximate;
    return press;
}
