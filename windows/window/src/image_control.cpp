/*
 * Shows a picture in a child window of its own class, fitted to the window's current size. Create
 * passes the object to WindowProc, which stores it in the window's user data and sends each paint
 * to Paint. Paint gets pixel rows from DibRows, which converts the fitted picture once per box
 * size and reuses the result. Since the window holds a plain pointer, the object must stay at its
 * address while the window lives.
 */
#include "image_control.h"

#include "control_ids.h"
#include "design_colors.h"
#include "error_report.h"

namespace {

// GDI expects each row to fill a multiple of 4 bytes: width 5 needs 15 bytes and gets 16, width 4
// needs 12 and stays at 12.
constexpr int DibStride(int width) { return (width * 3 + 3) & ~3; }

}  // namespace

ImageControl::ImageControl(std::string_view pictureName) : picture_(pictureName) {}

void ImageControl::RegisterWindowClass() {
    // The static's initialiser runs once, so further images do not register the class again.
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &ImageControl::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kImageWindowClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

HWND ImageControl::Create(HWND parent, int id, DWORD style, const RECT& box, const wchar_t* name) {
    RegisterWindowClass();
    window_ = CreateWindowExW(0, kImageWindowClass, name, style, box.left, box.top,
                              box.right - box.left, box.bottom - box.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), this);
    return window_;
}

LRESULT CALLBACK ImageControl::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    // Null for messages that arrive before WM_NCCREATE and after WM_NCDESTROY; those go to
    // DefWindowProcW.
    auto* self = reinterpret_cast<ImageControl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND: return 1;  // WM_PAINT fills the whole box
        case WM_PAINT:
            if (self) {
                // A paint can arrive while CreateWindowExW is still running, before Create has
                // stored the handle.
                self->window_ = window;
                RunGuarded([self] { self->Paint(); });
                return 0;
            }
            break;
        // The picture is refitted to the new size, so the whole box must be redrawn, not just the
        // newly exposed part.
        case WM_SIZE: InvalidateRect(window, nullptr, FALSE); break;
        case WM_NCDESTROY: SetWindowLongPtrW(window, GWLP_USERDATA, 0); break;
        default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

const std::vector<BYTE>& ImageControl::DibRows(PictureSize box, PictureSize& drawn) {
    if (box == rowsBox_ && !rows_.empty()) {
        drawn = rowsDrawn_;
        return rows_;
    }
    const RgbBitmap& fitted = picture_.Drawn(box);
    const int stride = DibStride(fitted.size.width);
    // The zero fill also covers the padding bytes at the end of each row, which the loop never
    // writes.
    rows_.assign(static_cast<std::size_t>(stride) * fitted.size.height, 0);
    for (int y = 0; y < fitted.size.height; ++y)
        for (int x = 0; x < fitted.size.width; ++x) {
            const Rgb24 pixel = fitted.At(x, y);
            // A 24-bit DIB stores blue first, then green, then red.
            BYTE* target = &rows_[static_cast<std::size_t>(y) * stride + x * 3];
            target[0] = pixel.b;
            target[1] = pixel.g;
            target[2] = pixel.r;
        }
    // The key is recorded only once the rows are filled; if Drawn throws, the earlier rows and
    // their box still match.
    rowsBox_ = box;
    rowsDrawn_ = drawn = fitted.size;
    return rows_;
}

void ImageControl::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    RECT client{};
    GetClientRect(window_, &client);
    FillRect(dc, &client, ClBtnFaceBrush());
    // EndPaint must follow whatever the decoder throws.
    struct PaintEnd {
        HWND window;
        PAINTSTRUCT* paint;
        ~PaintEnd() { EndPaint(window, paint); }
    } end{window_, &paint};
    // After one failure only the background is painted, so the decoder is not run, and the error
    // not raised, at every repaint.
    if (failed_ || client.right <= 0 || client.bottom <= 0) return;
    PictureSize drawn{};
    const std::vector<BYTE>* rows = nullptr;
    try {
        rows = &DibRows({client.right, client.bottom}, drawn);
    } catch (...) {
        failed_ = true;
        throw;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = drawn.width;
    info.bmiHeader.biHeight = -drawn.height;  // rows top to bottom
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // The rows are copied unscaled to the top left corner; where the picture is smaller than the
    // box, the button face colour stays visible.
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(drawn.width), static_cast<DWORD>(drawn.height),
                      0, 0, 0, static_cast<UINT>(drawn.height), rows->data(), &info,
                      DIB_RGB_COLORS);
}
