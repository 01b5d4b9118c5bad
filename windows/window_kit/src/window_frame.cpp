/*
 * Grows a client rectangle by the frame of the window's current styles and returns the outer size.
 */
#include "window_frame.h"

namespace {

using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

AdjustForDpiFunction AdjustForDpiIfPresent() {
    // Looked up at run time once, as a static import would stop the program loading where the
    // function is missing.
    static const auto function = reinterpret_cast<AdjustForDpiFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    return function;
}

}  // namespace

SIZE FrameSizeForClient(HWND window, SIZE client, int dpi) {
    RECT rect{0, 0, client.cx, client.cy};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window, GWL_EXSTYLE));
    if (const auto adjust = AdjustForDpiIfPresent())
        adjust(&rect, style, FALSE, exStyle, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    // Left and top turn negative: 200 wide with 8-pixel borders gives 208 - (-8) = 216.
    return {rect.right - rect.left, rect.bottom - rect.top};
}
