// The floor of the Windows start-up benchmark: the least a Win32 program does to show the main
// window's 51 controls. The same window frame, client size and place, the same kinds of
// standard controls (and a blank image class) at the designed places with their captions, one
// font; no application window, no about window, no pictures, no handlers.
#include "form_definition.h"

#include <windows.h>

#if defined(ORVANTA_FLOOR_SAME_DLLS)
#include <commctrl.h>
#include <objbase.h>
#include <oleauto.h>
#include <shellapi.h>
#endif

#include <string>

namespace {

std::wstring Wide(std::string_view utf8) {
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(),
                                                        static_cast<int>(utf8.size()), wide.data(),
                                                        static_cast<int>(wide.size()))));
    return wide;
}

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcW(window, message, wParam, lParam);
}

struct Kind {
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

Kind KindOf(const ControlDefinition& control) {
    switch (control.kind) {
        case ControlKind::Label:
            if (control.id ==
                ControlId::Label8)  // the answer: a read-only field, as in the program
                return {L"EDIT", ES_READONLY | ES_AUTOHSCROLL, 0};
            return {L"STATIC", SS_LEFT, 0};
        case ControlKind::Image: return {L"TImage", 0, 0};
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup: return {L"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::RadioButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0};
        case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0};
        case ControlKind::Edit: return {L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE};
    }
    return {L"STATIC", 0, 0};
}

}  // namespace

#if defined(ORVANTA_FLOOR_SAME_DLLS)
// The floor that loads the DLLs orvanta.exe imports (comctl32, ole32, oleaut32, shell32) and
// initialises the common controls as it does: what loading them costs at start-up under Wine.
void* volatile const kImported[] = {reinterpret_cast<void*>(&ShellExecuteW),
                                    reinterpret_cast<void*>(&CoTaskMemFree),
                                    reinterpret_cast<void*>(&SysFreeString)};
#endif

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#if defined(ORVANTA_FLOOR_SAME_DLLS)
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
#endif
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = FloorProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"OrvantaFloor";
    RegisterClassW(&windowClass);
    WNDCLASSW imageClass = windowClass;
    imageClass.lpfnWndProc = DefWindowProcW;
    imageClass.hbrBackground = nullptr;
    imageClass.lpszClassName = L"TImage";
    RegisterClassW(&imageClass);

    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
    RECT frame{0, 0, kMainFormClientWidth, kMainFormClientHeight};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    HWND main = CreateWindowExW(exStyle, L"OrvantaFloor", Wide(kMainFormCaption).c_str(), style,
                                kMainFormLeft, kMainFormTop, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"MS Sans Serif");
    // Every control a direct child of the window, as in the program; a group's buttons are
    // placed relative to their group box.
    for (const ControlDefinition& control : MainFormControls()) {
        const Kind kind = KindOf(control);
        int left = control.left, top = control.top;
        if (control.parent != ControlId::Orvanta) {
            left += Definition(control.parent).left;
            top += Definition(control.parent).top;
        }
        HWND child =
            CreateWindowExW(kind.exStyle, kind.className, Wide(control.caption).c_str(),
                            WS_CHILD | kind.style | (control.visible ? WS_VISIBLE : 0) |
                                (control.enabled ? 0 : WS_DISABLED),
                            left, top, control.width, control.height, main,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + Index(control.id))),
                            instance, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (control.checked) SendMessageW(child, BM_SETCHECK, BST_CHECKED, 0);
    }
    ShowWindow(main, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (!IsDialogMessageW(main, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    DeleteObject(font);
    return 0;
}
