// The calculation's errors and the message of a field that holds no number.
#include "calculation.h"
#include "floating_point_status.h"

namespace {

constexpr std::size_t kShownCharacters = 40;

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The first kShownCharacters UTF-8 characters of text, then "…" when there is more. A character
// is a lead byte with the continuation bytes after it, so no character is ever split.
std::string Shortened(std::string_view text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(static_cast<unsigned char>(text[i]))) continue;
        if (characters == kShownCharacters) return std::string(text.substr(0, i)) + "…";
        ++characters;
    }
    return std::string(text);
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

namespace orvanta::fpu {

void RaiseFault(std::uint16_t status) {
    if (status & kOverflow) throw EOverflow();
    if (status & kZeroDivide) throw EZeroDivide();
    throw EInvalidOp();
}

}  // namespace orvanta::fpu
