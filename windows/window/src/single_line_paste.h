// A paste into one of the fields keeps the first line of the clipboard's text only: a line copied
// from a terminal or a spreadsheet cell carries its line break along.
#pragma once

#include <string>
#include <string_view>

// The text up to its first CR or LF.
std::wstring FirstLine(std::wstring_view text);
