// What a screen reader learns of a window through MSAA (oleacc): its accessible name, role,
// value and state, as one line of tab-separated key=value facts.
#pragma once

#include <windows.h>

#include <string>

std::string AccessibleFacts(HWND window);
