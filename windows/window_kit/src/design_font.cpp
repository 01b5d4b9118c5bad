/*
 * Makes the design's fonts and measures text in them. A resolution gives a scale by measuring a
 * trial form font, and that scale then sets the heights of the fonts made for the controls.
 * Measuring selects the font into the screen's device context for the length of one call.
 */
#include "design_font.h"

#include <stdexcept>

namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Windows 10 1607 and later; looked up, so that the program still starts on older Windows.
GetDpiForWindowFunction GetDpiForWindowIfPresent() {
    static const auto function = reinterpret_cast<GetDpiForWindowFunction>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return function;
}

}  // namespace

int WindowDpi(HWND window) {
    // A zero from the per-window call, as for an invalid window, falls through to the screen's
    // resolution.
    if (const auto getDpiForWindow = GetDpiForWindowIfPresent())
        if (const UINT dpi = getDpiForWindow(window)) return static_cast<int>(dpi);
    const WindowDc screen(nullptr);
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY);
    return dpi > 0 ? dpi : kDesignDpi;
}

UniqueFont CreateDesignFont(int pixelHeight) {
    HFONT font = CreateFontW(pixelHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_SWISS, kDesignFontFace);
    if (!font) throw std::runtime_error("CreateFontW failed");
    return UniqueFont(font);
}

int TextHeight(HFONT font) {
    const WindowDc screen(nullptr);
    const SelectedObject selected(screen.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    return metrics.tmHeight;
}

SIZE TextExtent(HFONT font, const wchar_t* text, int length) {
    const WindowDc screen(nullptr);
    // Declared after the device context, so it is destroyed first: the font is deselected before
    // the context is released.
    const SelectedObject selected(screen.get(), font);
    SIZE size{};
    if (length == 0) {
        GetTextExtentPoint32W(screen.get(), L" ", 1, &size);
        return size;
    }
    GetTextExtentPoint32W(screen.get(), text, length, &size);
    ABC last{};
    // With a width of 40 and an abcC of -2 the result is 42. Where the ABC query fails, as for
    // fonts that are not TrueType, the plain width stands.
    if (GetCharABCWidthsW(screen.get(), text[length - 1], text[length - 1], &last) && last.abcC < 0)
        size.cx -= last.abcC;
    return size;
}

DesignScale DesignScaleAt(int dpi) {
    if (dpi == kDesignDpi) return {};
    // The trial font is a temporary that lives to the end of this full expression, so its handle
    // is valid while it is measured.
    return DesignScaleFor(dpi, TextHeight(CreateDesignFont(FormFontHeightAt(dpi)).get()));
}

UniqueFont CreateFormFont(DesignScale scale) {
    return CreateDesignFont(FormFontHeightAt(scale.dpi));
}

UniqueFont CreateOwnFont(int designHeight, DesignScale scale) {
    return CreateDesignFont(ScaleOwnFontHeight(designHeight, scale));
}
