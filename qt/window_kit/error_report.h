// Where the windows send an error that escapes a handler or a picture: to the program's error
// display, which the program names at start-up (PrepareApplication). Until then, and when the
// display itself fails, the message goes to stderr.
#pragma once

#include "control_model.h"

#include <functional>
#include <string>

void SetErrorDisplay(ErrorDisplay display);

// Hands `message` to the error display.
void ReportError(const std::string& message) noexcept;

// Runs `action`, reporting whatever it throws instead of letting it unwind further (into Qt's
// event dispatch, which cannot carry exceptions).
void RunGuarded(const std::function<void()>& action) noexcept;
