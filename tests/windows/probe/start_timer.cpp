/*
 * Reads the clock before Launch, so that process creation counts, then polls the new process's
 * windows until one is visible or the time is up.
 */
#include "start_timer.h"

#include "process_launcher.h"
#include "window_facts.h"

namespace {

long long Microseconds() {
    static const LONGLONG frequency = [] {
        LARGE_INTEGER value;
        QueryPerformanceFrequency(&value);
        return value.QuadPart;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    // Multiplying first keeps the precision: 25 ticks at 10,000,000 per second give 2
    // microseconds, where dividing first would give 0.
    return now.QuadPart * 1000000 / frequency;
}

bool HasVisibleWindow(DWORD pid, const std::wstring& className) {
    for (HWND window : TopLevelWindows(pid, className))
        if (IsWindowVisible(window)) return true;
    return false;
}

}  // namespace

std::pair<DWORD, long long> TimeToVisibleWindow(const std::wstring& program, int showCommand,
                                                const std::wstring& className, DWORD timeoutMs) {
    const long long started = Microseconds();
    const DWORD pid = Launch(program, showCommand);
    if (pid == 0) return {0, -1};
    // Widened before the multiplication, which would wrap in a DWORD from 4,294,968 ms on.
    const long long deadline = started + static_cast<long long>(timeoutMs) * 1000;
    while (Microseconds() < deadline) {
        if (HasVisibleWindow(pid, className)) return {pid, Microseconds() - started};
        Sleep(1);
    }
    // The process is left running, so its id is returned with the -1.
    return {pid, -1};
}
