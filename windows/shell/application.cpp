#include "application.h"

#include "control_ids.h"
#include "error_report.h"
#include "wide_text.h"

#include <stdexcept>

TApplication* Application = nullptr;

namespace {

// Posted to itself: activation is handed on once the application window's own has settled.
constexpr UINT kActivateLastPopup = WM_APP + 1;

void RegisterApplicationWindowClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = DefWindowProcW;  // replaced per window once it exists
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, L"MAINICON");
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kApplicationWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

}  // namespace

TApplication::TApplication(const std::string& title) : title_(title) {
    RegisterApplicationWindowClass();
    handle_ = CreateWindowExW(0, kApplicationWindowClass, ToWide(title_).c_str(),
                              WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                              GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                              0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!handle_) throw std::runtime_error("the application window could not be made");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TApplication::WindowProc));
}

TApplication::~TApplication() {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
    if (Application == this) Application = nullptr;
}

int TApplication::Run(HWND mainWindow, int showCommand) {
    mainWindow_ = mainWindow;
    if (showCommand == SW_SHOWMINNOACTIVE) {
        // The main window is marked minimised, then the application is: Windows hides the
        // windows of a minimised owner until it is restored.
        ShowWindow(mainWindow_, SW_SHOWMINNOACTIVE);
        ShowWindow(handle_, SW_SHOWMINNOACTIVE);
        ShowOwnedPopups(handle_, FALSE);  // what Windows does by itself; Wine does not
    } else {
        ShowWindow(handle_, SW_SHOWNOACTIVATE);
        ShowWindow(mainWindow_, showCommand == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
        SetForegroundWindow(mainWindow_);
    }
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // Every window the application owns is hidden before any is destroyed; the entry goes too.
    ShowOwnedPopups(handle_, FALSE);
    ShowWindow(handle_, SW_HIDE);
    return static_cast<int>(message.wParam);
}

void TApplication::ActivateLastPopup() const {
    HWND popup = GetLastActivePopup(handle_);
    if (popup == handle_ || !IsWindowVisible(popup) || !IsWindowEnabled(popup)) popup = mainWindow_;
    if (popup && IsWindowVisible(popup) && IsWindowEnabled(popup)) SetForegroundWindow(popup);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TApplication*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    return RunGuarded(LRESULT{0}, [&] { return self->Dispatch(message, wParam, lParam); });
}

LRESULT TApplication::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    // The application is minimised: its windows are hidden, the entry stays.
                    ShowOwnedPopups(handle_, FALSE);
                    break;
                case SC_RESTORE: {
                    const LRESULT result = DefWindowProcW(handle_, message, wParam, lParam);
                    ShowOwnedPopups(handle_, TRUE);
                    // A program started minimised shows its main window at its designed place.
                    if (mainWindow_ && (IsIconic(mainWindow_) || !IsWindowVisible(mainWindow_)))
                        ShowWindow(mainWindow_, SW_RESTORE);
                    ActivateLastPopup();
                    return result;
                }
                default: break;
            }
            break;
        case WM_ACTIVATE:
            if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
                PostMessageW(handle_, kActivateLastPopup, 0, 0);
            break;
        case kActivateLastPopup: ActivateLastPopup(); return 0;
        case WM_CLOSE:
            // The entry's Close closes the main window, which ends the program.
            if (mainWindow_) PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
            return 0;
        default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
