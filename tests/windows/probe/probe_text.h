// The probe's line protocol: UTF-8 lines, with \n, \t and \\ escaped inside a field so that a
// text with line breaks stays one line.
#pragma once

#include <string>
#include <vector>

std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& wide);

std::string Escape(const std::string& text);
std::string Unescape(const std::string& field);

// A command line split at spaces into at most `limit` fields; the last field keeps the rest of
// the line, spaces included (for a text argument).
std::vector<std::string> SplitFields(const std::string& line, size_t limit);
