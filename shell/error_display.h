// The program-wide error display: every error that escapes an event handler ends up here and
// is shown in a modal error box captioned with the application title. The windows reach it
// through their error report (RunGuarded, ReportError), which PrepareApplication points here.
// The two text rules are plain functions so they can be checked without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The application title derived from the executable's path: the file name after the last '/',
// cut at its first period, every character after the first lower-cased.
// "/opt/CALC.V2.EXE" -> "Calc"; "calc.exe" -> "calc"; "orvanta" -> "orvanta".
std::string ApplicationTitleFromPath(std::string_view executablePath);

// The title of this process, derived once from the running executable.
const std::string& ApplicationTitle();

// The message as the error box shows it: a period is appended when the message is not empty
// and its last byte is greater than '.' (46); "Overflow" -> "Overflow.", "Done!" stays.
std::string MessageWithPeriod(std::string_view message);

// The text of the box shown when building a window fails before the program runs:
// "Exception <class> in module <module> at <address>.\n<message>" with the period rule.
std::string StartupErrorText(std::string_view className, std::string_view module,
                             std::uintptr_t address, std::string_view message);

// Shows a modal box with the error icon and an OK button; the text is plain text, never markup.
using ErrorBoxFunction = std::function<void(const std::string& caption, const std::string& text)>;
void ShowErrorBox(const std::string& caption, const std::string& text);

// Replaces the box (tests read caption and text); an empty function restores the real one.
void SetErrorBox(ErrorBoxFunction box);

// Shows `message` (the period rule applied) in the error box, captioned with the title.
void ShowError(const std::string& message);
