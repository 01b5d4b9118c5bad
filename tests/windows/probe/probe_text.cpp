/*
 * Converts text between UTF-16 and UTF-8 and packs it into the fields of a command or answer line.
 * Outgoing text is narrowed and then escaped; an incoming line is split first, and its text fields
 * are then unescaped and widened.
 */
#include "probe_text.h"

#include <windows.h>

std::wstring Widen(const std::string& utf8) {
    if (utf8.empty()) return {};
    // The first call only measures. With an explicit length no terminator is counted, so the size
    // fits the string exactly; a length of 0 would be an error, hence the early return.
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::string Narrow(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::string Escape(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
            case '\\': escaped += "\\\\"; break;
            case '\n': escaped += "\\n"; break;
            case '\r': escaped += "\\r"; break;
            case '\t': escaped += "\\t"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

std::string Unescape(const std::string& field) {
    std::string text;
    for (size_t i = 0; i < field.size(); ++i) {
        // A lone backslash at the end of the field has nothing to escape and is kept.
        if (field[i] != '\\' || i + 1 == field.size()) {
            text += field[i];
            continue;
        }
        switch (field[++i]) {
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            // Any other escaped character stands for itself, which is also how a doubled backslash
            // becomes one.
            default: text += field[i];
        }
    }
    return text;
}

// Splits at single spaces, so two in a row give an empty field. With limit 3, "settext 5 a b"
// gives "settext", "5" and "a b"; "settext 5 " gives an empty third field, which still counts as
// an argument.
std::vector<std::string> SplitFields(const std::string& line, size_t limit) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (start <= line.size() && fields.size() + 1 < limit) {
        const size_t space = line.find(' ', start);
        if (space == std::string::npos) break;
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    if (start <= line.size()) fields.push_back(line.substr(start));
    return fields;
}
