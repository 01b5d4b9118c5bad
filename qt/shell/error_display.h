// The program-wide error display: every error that escapes an event handler ends up here and
// is shown in a modal error box captioned with the application title. The windows reach it
// through their error report (RunGuarded, ReportError), which PrepareApplication points here.
// The text rules are those of every front-end (application_title.h, error_text.h).
#pragma once

#include "application_title.h"
#include "error_text.h"

#include <functional>
#include <string>
#include <string_view>

// The title of this process, derived once from the running executable.
const std::string& ApplicationTitle();

// Shows a modal box with the error icon and an OK button; the text is plain text, never markup.
using ErrorBoxFunction = std::function<void(const std::string& caption, const std::string& text)>;
void ShowErrorBox(const std::string& caption, const std::string& text);

// Replaces the box (tests read caption and text); an empty function restores the real one.
void SetErrorBox(ErrorBoxFunction box);

// Shows `message` (the period rule applied) in the error box, captioned with the title.
void ShowError(const std::string& message);
