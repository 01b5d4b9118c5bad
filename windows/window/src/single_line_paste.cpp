/*
 * Cuts the text at its first line break; with none, npos keeps it whole.
 */
#include "single_line_paste.h"

std::wstring FirstLine(std::wstring_view text) {
    return std::wstring(text.substr(0, text.find_first_of(L"\r\n")));
}
