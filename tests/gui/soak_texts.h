// Texts a user might type or paste into a field: numbers as the calculator reads them, numbers
// with a slip in them, junk of every kind, and long texts up to a given size.
#pragma once

#include <QString>

#include <cstddef>
#include <random>

class SoakTexts {
public:
    SoakTexts(std::mt19937_64& random, std::size_t maxBytes)
        : random_(random), maxBytes_(maxBytes) {}

    // A number the calculator reads: "2", "12,5", " 3 ", "1.5e1", "1e400" (too large) ...
    QString GoodNumber();
    // A short text that is no number: "1.2.3", "abc", "1e", "--1", "½" ...
    QString BadNumber();
    // A short text for the keyboard: only characters with their own key.
    QString Typed();
    // Any text for the clipboard: short or, now and then, long (up to the size given), with
    // digits, letters, Cyrillic, control characters and line breaks.
    QString Pasted();

private:
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }
    QString Long();

    std::mt19937_64& random_;
    std::size_t maxBytes_;
};
