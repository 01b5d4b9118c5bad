// The start-up time of a program as its user sees it: from CreateProcess to a visible top-level
// window of the given class, polled every millisecond.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

// The new process's id (0 when it could not start) and the microseconds it took to show its
// window (-1 when none showed within `timeoutMs`).
std::pair<DWORD, long long> TimeToVisibleWindow(const std::wstring& program, int showCommand,
                                                const std::wstring& className, DWORD timeoutMs);
