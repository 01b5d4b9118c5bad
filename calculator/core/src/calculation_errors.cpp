// The calculation's errors and the message of a field that holds no number.
#include "calculation.h"
#include "calculation_faults.h"

namespace {

constexpr std::size_t kShownCharacters = 40;

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// A control character as a visible escape: a raw NUL would end the message wherever it is taken
// as a C string (as what() is), a line break would break the one-line message, and a tab or the
// others show as an empty box or nothing at all.
std::string Escaped(unsigned char byte) {
    switch (byte) {
        case '\t': return "\\t";
        case '\n': return "\\n";
        case '\r': return "\\r";
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        }
    }
}

// The first kShownCharacters UTF-8 characters of text, then "…" when there is more. A character
// is a lead byte with the continuation bytes after it, so no character is ever split.
std::string Shortened(std::string_view text) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuationByte(byte) && characters++ == kShownCharacters) return shown + "…";
        if (IsControl(byte))
            shown += Escaped(byte);
        else
            shown += text[i];
    }
    return shown;
}

}  // namespace

std::string FieldErrorMessage(std::string_view caption, std::string_view text) {
    std::string message = "В поле «";
    message += caption;
    message += "» не число: «";
    message += Shortened(text);
    message += "»";
    return message;
}

EConvertError::EConvertError(int field, std::string text)
    : field_(field),
      text_(std::move(text)),
      message_(FieldErrorMessage("Edit" + std::to_string(field), text_)) {}

namespace orvanta {

void RaiseFault(ExtendedFlags flags) {
    if (flags.Any(ExtendedFlags::kOverflow)) throw EOverflow();
    if (flags.Any(ExtendedFlags::kZeroDivide)) throw EZeroDivide();
    throw EInvalidOp();
}

}  // namespace orvanta
