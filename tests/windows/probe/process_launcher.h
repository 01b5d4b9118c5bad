// Starts a program as Explorer or `start` would, with the show command a shortcut passes
// (STARTUPINFO.wShowWindow), and waits for its exit code, with a bound.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

// The new process's id, or 0 when it could not start.
DWORD Launch(const std::wstring& program, int showCommand);
// The exit code once the process ended within `timeoutMs`; nothing while it still runs.
std::optional<DWORD> WaitForExit(DWORD pid, DWORD timeoutMs);
// Ends a process this probe started, as a test's last resort.
bool Terminate(DWORD pid);
