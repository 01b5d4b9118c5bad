/*
 * Names a failed start-up step by module and offset in an error box. RunStartupStep hands the step
 * to its two-argument overload together with a handler that reads the current exception, so the
 * handler has to run while that exception is still being handled.
 */
#include "startup_error.h"

#include "current_exception.h"
#include "error_text.h"
#include "startup_step.h"
#include "wide_text.h"

#include <windows.h>

#include <cstdint>
#include <string>

namespace {

struct ModuleAddress {
    std::string module;
    std::uintptr_t offset;
};

ModuleAddress ModuleAddressOf(const void* address) {
    HMODULE module = nullptr;
    // An address that belongs to no loaded module is given whole, under a fixed module name.
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            static_cast<LPCWSTR>(address), &module))
        return {"orvanta.exe", reinterpret_cast<std::uintptr_t>(address)};
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring name(path);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, keeping the whole
    // name.
    name = name.substr(name.find_last_of(L"\\/") + 1);
    return {ToUtf8(name),
            reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(module)};
}

void ShowStartupError(StartupStep step) {
    const ModuleAddress where = ModuleAddressOf(reinterpret_cast<const void*>(step));
    const std::string text = StartupErrorText(CurrentExceptionClassName(), where.module,
                                              where.offset, CurrentExceptionMessage());
    MessageBoxW(nullptr, ToWide(text).c_str(), L"Application Error",
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace

bool RunStartupStep(StartupStep step) noexcept {
    return RunStartupStep(step, [step] { ShowStartupError(step); });
}
