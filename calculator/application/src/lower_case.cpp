/*
 * Decodes UTF-8 one code point at a time, maps it through fixed ranges and encodes it again.
 * LowerCaseUtf8 drives the loop: DecodeFirst yields a code point and its length, LowerCase maps
 * it, AppendUtf8 writes it. A byte that starts no valid sequence is copied alone.
 */
#include "lower_case.h"

#include <optional>

namespace {

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

// `text` must not be empty, since byte(0) is read unchecked.
std::optional<Decoded> DecodeFirst(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length;
    char32_t codePoint;
    if (lead < 0x80) return Decoded{lead, 1};
    // 0xC0 and 0xC1 could only start overlong forms of values below 0x80, so they fall through to
    // nullopt.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return std::nullopt;
        // Each continuation byte adds six bits: D0 81 gives 0x10, then 0x10 << 6 | 1 = 0x401.
        codePoint = codePoint << 6 | (byte(i) & 0x3F);
    }
    // Indexed by length: the least value that needs so many bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong; surrogates are refused too.
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return std::nullopt;
    return Decoded{codePoint, length};
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Within(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// In these ranges each capital letter is followed by its small one.
bool CapitalOfAPair(char32_t c) {
    // Parity flips between ranges, as capitals are even in some and odd in others: 0x139 pairs
    // with 0x13A, while 0x138 lies in none.
    const bool even = c % 2 == 0;
    return (Within(c, 0x100, 0x137) && even) || (Within(c, 0x139, 0x148) && !even) ||
           (Within(c, 0x14A, 0x177) && even) || (Within(c, 0x179, 0x17E) && !even) ||
           (Within(c, 0x460, 0x481) && even) || (Within(c, 0x48A, 0x4BF) && even) ||
           (Within(c, 0x4C1, 0x4CE) && !even) || (Within(c, 0x4D0, 0x52F) && even);
}

}  // namespace

char32_t LowerCase(char32_t c) {
    if (Within(c, 'A', 'Z')) return c + 0x20;
    if (Within(c, 0xC0, 0xDE) && c != 0xD7) return c + 0x20;  // Latin-1, not the sign ×
    if (CapitalOfAPair(c)) return c + 1;
    if (c == 0x178) return 0xFF;                                 // Ÿ
    // 0x3A2 is unassigned; shifted it would become 0x3C2, the final sigma.
    if (Within(c, 0x391, 0x3AB) && c != 0x3A2) return c + 0x20;  // Greek
    if (c == 0x386) return 0x3AC;
    if (Within(c, 0x388, 0x38A)) return c + 0x25;
    if (c == 0x38C) return 0x3CC;
    if (Within(c, 0x38E, 0x38F)) return c + 0x3F;
    if (Within(c, 0x410, 0x42F)) return c + 0x20;  // Cyrillic А to Я
    if (Within(c, 0x400, 0x40F)) return c + 0x50;  // Ѐ to Џ, Ё among them
    if (c == 0x4C0) return 0x4CF;
    return c;
}

std::size_t FirstCodePointLength(std::string_view text) {
    if (text.empty()) return 0;
    const auto decoded = DecodeFirst(text);
    return decoded ? decoded->length : 1;
}

std::string LowerCaseUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        if (const auto decoded = DecodeFirst(text)) {
            AppendUtf8(out, LowerCase(decoded->codePoint));
            text.remove_prefix(decoded->length);
        } else {
            // Only one byte is dropped, so a valid character right after a broken lead byte is
            // still decoded.
            out += text.front();
            text.remove_prefix(1);
        }
    }
    return out;
}
