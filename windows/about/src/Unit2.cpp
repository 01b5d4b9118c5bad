#include "Unit2.h"

#include "about_control_ids.h"
#include "about_form_definition.h"
#include "author.h"
#include "design_colors.h"
#include "design_font.h"
#include "error_report.h"
#include "gdi_handles.h"
#include "modal_run.h"
#include "wide_text.h"

#include <objbase.h>
#include <shellapi.h>

#include <array>
#include <stdexcept>
#include <string>

TForm2* Form2 = nullptr;

namespace {

constexpr std::array<int, kAboutLabelCount> kLabelIds = {
    kAboutLabel1Id, kAboutLabel2Id, kAboutLabel3Id, kAboutLabel4Id, kAboutLabel5Id, kAboutLabel6Id};

// A multi-line edit keeps Tab and Esc for itself (Esc would close its window); the memo leaves
// both to the window, as Tab moves between the memo and the button only and Esc does nothing.
// A memo the focus comes to by Tab keeps its selection, so it does not ask for one either.
WNDPROC editProcedure = nullptr;

LRESULT CALLBACK MemoProc(HWND memo, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = CallWindowProcW(editProcedure, memo, message, wParam, lParam);
    if (message == WM_GETDLGCODE) {
        result &= ~DLGC_HASSETSEL;
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN &&
            (key->wParam == VK_TAB || key->wParam == VK_ESCAPE))
            result &= ~DLGC_WANTALLKEYS;
    }
    return result;
}

// The description with the line breaks of a Windows edit control.
std::wstring MemoText() {
    std::wstring text;
    for (const wchar_t c : ToWide(AboutDescription(kWin32Toolkit))) {
        if (c == L'\n') text += L'\r';
        text += c;
    }
    return text;
}

COLORREF ColorOf(DesignColor color) {
    switch (color) {
        case DesignColor::clRed: return kClRed;
        case DesignColor::clGreen: return kClGreen;
        case DesignColor::clWindowText: break;
    }
    return ClWindowText();
}

HWND CreateChild(HWND parent, const wchar_t* windowClass, const std::wstring& text, DWORD style,
                 DWORD extendedStyle, int id) {
    HWND child = CreateWindowExW(
        extendedStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!child) throw std::runtime_error("CreateWindowExW failed for the about window's controls");
    return child;
}

using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);

// The window's outer size for its client size at `dpi`: Windows 10 1607 and later measure the
// frame at the window's own resolution; older Windows at the screen's.
SIZE OuterSize(int clientWidth, int clientHeight, DWORD style, DWORD extendedStyle, int dpi) {
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    RECT frame{0, 0, clientWidth, clientHeight};
    if (!adjustForDpi || !adjustForDpi(&frame, style, FALSE, extendedStyle, static_cast<UINT>(dpi)))
        AdjustWindowRectEx(&frame, style, FALSE, extendedStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
// The dialog frame, and no icon in the caption.
constexpr DWORD kExtendedStyle = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CONTROLPARENT;

void RegisterWindowClass(WNDPROC procedure) {
    static const bool registered = [procedure] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kAboutWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered) throw std::runtime_error("RegisterClassExW failed for TForm2");
}

}  // namespace

struct TForm2::Resources {
    UniqueFont formFont;  // the window's: memo, button, Label1, Label2
    std::array<UniqueFont, kAboutLabelCount> labelFonts;  // each label's own
    HWND lastFocus = nullptr;  // kept between showings; the memo before the first
};

TForm2::TForm2(HWND application) : application_(application), resources_(new Resources) {
    try {
        Build();
    } catch (...) {
        if (handle_) DestroyWindow(handle_);
        delete resources_;
        throw;
    }
}

TForm2::~TForm2() {
    if (handle_) DestroyWindow(handle_);
    delete resources_;
}

void TForm2::Build() {
    RegisterWindowClass(&TForm2::WindowProc);
    handle_ = CreateWindowExW(kExtendedStyle, kAboutWindowClass, ToWide(kAboutFormCaption).c_str(),
                              kStyle, kAboutFormLeft, kAboutFormTop, kAboutFormClientWidth,
                              kAboutFormClientHeight, application_, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!handle_) throw std::runtime_error("CreateWindowExW failed for TForm2");

    HWND* const labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    for (std::size_t i = 0; i < kAboutLabelCount; ++i) {
        const AboutLabelDefinition& label = AboutLabels()[i];
        // Plain text (no & shortcuts); a link reports its clicks.
        *labels[i] =
            CreateChild(handle_, L"STATIC", ToWide(label.caption),
                        SS_LEFT | SS_NOPREFIX | (label.link ? SS_NOTIFY : 0), 0, kLabelIds[i]);
    }
    Memo1 = CreateChild(handle_, L"EDIT", MemoText(),
                        ES_MULTILINE | ES_READONLY | ES_WANTRETURN | ES_LEFT | WS_TABSTOP,
                        WS_EX_CLIENTEDGE, kAboutMemo1Id);
    editProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(Memo1, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MemoProc)));
    Button1 = CreateChild(handle_, L"BUTTON", ToWide(kAboutButtonCaption),
                          BS_PUSHBUTTON | WS_TABSTOP, 0, kAboutButton1Id);
    resources_->lastFocus = Memo1;
    ApplyDpi(static_cast<UINT>(WindowDpi(handle_)));
}

// Fonts, places and sizes for `dpi`: the design's rule, as for the main window; each label
// sizes itself to its text.
void TForm2::ApplyDpi(UINT dpi) {
    const DesignScale scale = DesignScaleAt(static_cast<int>(dpi));
    resources_->formFont = CreateFormFont(scale);
    const HWND labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
    for (std::size_t i = 0; i < kAboutLabelCount; ++i) {
        const AboutLabelDefinition& label = AboutLabels()[i];
        resources_->labelFonts[i] = CreateOwnFont(label.fontHeight, scale);
        const HFONT font = resources_->labelFonts[i].get();
        const std::wstring text = WindowText(labels[i]);
        const SIZE size = TextExtent(font, text.c_str(), static_cast<int>(text.size()));
        SendMessageW(labels[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        MoveWindow(labels[i], ScaleLength(label.left, scale), ScaleLength(label.top, scale),
                   size.cx, size.cy, TRUE);
    }
    const auto place = [&](HWND control, const AboutBoxDefinition& box) {
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(resources_->formFont.get()),
                     FALSE);
        MoveWindow(control, ScaleLength(box.left, scale), ScaleLength(box.top, scale),
                   ScaleLength(box.width, scale), ScaleLength(box.height, scale), TRUE);
    };
    place(Memo1, kAboutMemo);
    place(Button1, kAboutButton);
    const SIZE outer = OuterSize(ScaleLength(kAboutFormClientWidth, scale),
                                 ScaleLength(kAboutFormClientHeight, scale), kStyle, kExtendedStyle,
                                 static_cast<int>(dpi));
    SetWindowPos(handle_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(handle_, nullptr, TRUE);
}

int TForm2::ShowModal() {
    if (IsWindowVisible(handle_) || !IsWindowEnabled(handle_) || InModalRun(handle_))
        throw std::runtime_error("Cannot make a visible window modal");
    if (HWND captured = GetCapture()) {
        SendMessageW(captured, WM_CANCELMODE, 0, 0);
        ReleaseCapture();
    }
    return RunModal(handle_, GetActiveWindow());
}

void TForm2::Button1Click() { EndModal(handle_, mrCancel); }

void TForm2::Label3Click() { OpenLink(kWebLink, ToWide(WebLinkFailureText())); }

void TForm2::Label4Click() { OpenLink(kMailLink, ToWide(MailLinkFailureText())); }

// Hands the link to the shell without waiting for what opens it. Where the shell reports that
// nothing opens it, a box over the about window says so, naming the address (Ctrl+C copies a
// message box's text).
void TForm2::OpenLink(const char* link, const std::wstring& failure) {
    // The shell may hand the link to an extension that needs COM on this thread; the thread is
    // the program's only one and keeps COM until the end.
    static const HRESULT com =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    (void)com;
    const INT_PTR result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        application_, L"open", ToWide(link).c_str(), nullptr, nullptr, SW_SHOWNOACTIVATE));
    if (result > 32) return;
    MessageBoxW(handle_, failure.c_str(), WindowText(application_).c_str(), MB_OK | MB_ICONWARNING);
}

LRESULT CALLBACK TForm2::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm2*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm2*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {  // the owner's end takes this window with it
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return RunGuarded(LRESULT{0}, [&] { return form->Dispatch(message, wParam, lParam); });
}

LRESULT TForm2::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND: {
            const auto control = reinterpret_cast<HWND>(lParam);
            const int code = HIWORD(wParam);
            if (control == Button1 && code == BN_CLICKED)
                Button1Click();
            else if (control == Label3 && code == STN_CLICKED)
                Label3Click();
            else if (control == Label4 && code == STN_CLICKED)
                Label4Click();
            // Enter: the focused button is pressed (the memo keeps Enter for itself). Esc
            // (IDCANCEL) presses nothing: the window has no cancel button.
            else if (LOWORD(wParam) == IDOK && !control && GetFocus() == Button1)
                Button1Click();
            return 0;
        }
        case WM_CLOSE:  // the close box, the window menu's Close, Alt+F4
            EndModal(handle_, mrCancel);
            if (!InModalRun(handle_)) ShowWindow(handle_, SW_HIDE);
            return 0;
        case WM_ACTIVATE:
            // The focus goes back to the control that had it, the memo the first time.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(handle_, focus)) resources_->lastFocus = focus;
            } else {
                SetFocus(resources_->lastFocus);
            }
            return 0;
        case WM_SETCURSOR: {
            const auto under = reinterpret_cast<HWND>(wParam);
            if (LOWORD(lParam) == HTCLIENT &&
                (under == Label3 || under == Label4 || under == Button1)) {
                SetCursor(LoadCursorW(nullptr, IDC_HAND));
                return TRUE;
            }
            break;
        }
        case WM_CTLCOLORSTATIC: {
            const auto dc = reinterpret_cast<HDC>(wParam);
            const auto control = reinterpret_cast<HWND>(lParam);
            if (control == Memo1) {  // read-only, yet a field the text is read from
                SetTextColor(dc, ClWindowText());
                SetBkColor(dc, GetSysColor(COLOR_WINDOW));
                return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
            }
            const HWND labels[] = {Label1, Label2, Label3, Label4, Label5, Label6};
            for (std::size_t i = 0; i < kAboutLabelCount; ++i)
                if (control == labels[i]) SetTextColor(dc, ColorOf(AboutLabels()[i].color));
            SetBkColor(dc, ClBtnFace());
            return reinterpret_cast<LRESULT>(ClBtnFaceBrush());
        }
        case WM_DPICHANGED: {
            const auto* suggested = reinterpret_cast<const RECT*>(lParam);
            SetWindowPos(handle_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            ApplyDpi(HIWORD(wParam));
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}
