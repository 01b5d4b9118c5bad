// The application's title, which captions the error boxes and names the program in the taskbar:
// derived from the executable's file name, so that a renamed copy carries its new name.
#pragma once

#include <string>
#include <string_view>

// The file name after the last '/' or '\', cut at its first period, every character after the
// first lower-cased (UTF-8 in and out).
// "/opt/CALC.V2.EXE" -> "Calc"; "C:\Program Files\Orvanta\orvanta.exe" -> "orvanta".
std::string ApplicationTitleFromPath(std::string_view executablePath);
