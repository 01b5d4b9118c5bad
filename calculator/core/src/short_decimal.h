// The usual field text, read without a call: a sign, then at most 19 digits with at most one
// point and nothing else. ScanNumber takes every other text.
#pragma once

#include <cstdint>
#include <string_view>

#include "extended_fast_paths.h"
#include "power_of_ten_tables.inc"

namespace orvanta {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsPoint(char c) { return c == '.' || c == ','; }  // a comma too, as typed in Russian

// The digits are exact in 64 bits and the value is one division by an exact power of ten, as
// ScanNumber's general path computes it too. False for anything else.
[[gnu::always_inline]] inline bool ScanShortDecimal(std::string_view text, Extended& value,
                                                    ExtendedFlags& flags) {
    const bool negative = !text.empty() && text[0] == '-';
    if (negative || (!text.empty() && text[0] == '+')) text.remove_prefix(1);
    if (text.empty() || text.size() > 20) return false;
    std::uint64_t m = 0;
    int digits = 0, fractionDigits = -1;
    for (const char c : text) {
        if (IsDigit(c)) {
            m = m * 10 + static_cast<unsigned>(c - '0');
            ++digits;
            fractionDigits += fractionDigits >= 0;
        } else if (IsPoint(c) && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            return false;
        }
    }
    if (digits > 19) return false;
    value = FromUint64(m);
    if (fractionDigits > 0 && m != 0) value = DivideInline(value, kPowersP1[fractionDigits], flags);
    if (negative) value = Negate(value);
    return true;
}

}  // namespace orvanta
