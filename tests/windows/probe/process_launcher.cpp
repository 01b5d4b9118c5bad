/*
 * Starts processes and keeps their handles in a map by process id, where WaitForExit and Terminate
 * look them up; they act on no other process. An open handle also keeps Windows from giving the id
 * to a new process.
 */
#include "process_launcher.h"

#include <map>

namespace {

std::map<DWORD, HANDLE>& Launched() {
    static std::map<DWORD, HANDLE> processes;
    return processes;
}

}  // namespace

DWORD Launch(const std::wstring& program, int showCommand) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // Without this flag wShowWindow is ignored.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(showCommand);
    PROCESS_INFORMATION process{};
    // The quotes keep a path with spaces as one argument; CreateProcessW needs a writable buffer
    // here.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return 0;
    CloseHandle(process.hThread);
    Launched()[process.dwProcessId] = process.hProcess;
    return process.dwProcessId;
}

std::optional<DWORD> WaitForExit(DWORD pid, DWORD timeoutMs) {
    const auto found = Launched().find(pid);
    // An unknown id gives the same empty result as a time-out.
    if (found == Launched().end()) return std::nullopt;
    if (WaitForSingleObject(found->second, timeoutMs) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(found->second, &code);
    return code;
}

bool Terminate(DWORD pid) {
    const auto found = Launched().find(pid);
    return found != Launched().end() && TerminateProcess(found->second, 255);
}
