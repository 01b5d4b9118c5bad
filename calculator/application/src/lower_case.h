// Lower-casing of UTF-8 text without a locale, so that a title is the same on every system.
#pragma once

#include <string>
#include <string_view>

// The lower-case letter of one code point: the Latin, Greek and Cyrillic alphabets; every other
// code point is its own.
char32_t LowerCase(char32_t codePoint);

// `text` with every code point lower-cased; bytes that are no valid UTF-8 are kept as they are.
std::string LowerCaseUtf8(std::string_view text);

// The length in bytes of the UTF-8 sequence `text` begins with; 1 for an invalid one.
std::size_t FirstCodePointLength(std::string_view text);
