/*
 * Words error messages for display, one as a closed sentence, one as a start-up report with class,
 * module and zero-padded hexadecimal address.
 */
#include "error_text.h"

#include <cstdio>

std::string MessageWithPeriod(std::string_view message) {
    std::string text(message);
    // Endings up to '.' in byte order, such as "!" or ")", get no period; the unsigned cast lets a
    // UTF-8 ending, 0x80 or more, get one.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

std::string StartupErrorText(std::string_view className, std::string_view module,
                             std::uintptr_t address, std::string_view message) {
    char addressText[2 * sizeof(std::uintptr_t) + 1];
    std::snprintf(addressText, sizeof addressText, "%0*llX",
                  static_cast<int>(2 * sizeof(std::uintptr_t)),
                  static_cast<unsigned long long>(address));
    std::string text = "Exception ";
    text.append(className).append(" in module ").append(module).append(" at ");
    text.append(addressText).append(".\n").append(message);
    if (text.back() != '.') text += '.';
    return text;
}
