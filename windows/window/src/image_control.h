// The image controls (TImage): child windows of class "TImage" that show one figure picture,
// fitted into the control's box in device pixels (FitPicture, picture_fitting.h) and drawn at
// its top-left corner; the rest of the box shows the button face. The JPEG header is read when
// the control is made, so a damaged picture fails the window's construction; the pixels are
// decoded at the first painting and kept. The window text is the picture's accessible name.
#pragma once

#include "figure_picture.h"
#include "form_definition.h"

#include <windows.h>

#include <string_view>
#include <vector>

class ImageControl {
public:
    // Reads the picture's header: throws JpegError for a damaged one. No window yet.
    explicit ImageControl(std::string_view pictureName);
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;

    // Makes the child window; `style` carries WS_VISIBLE as the model has it.
    HWND Create(HWND parent, int id, DWORD style, const RECT& box, const wchar_t* name);
    HWND Window() const { return window_; }

    static void RegisterWindowClass();

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();
    // The fitted picture as rows of a top-down 24-bit DIB, for the box's size now.
    const std::vector<BYTE>& DibRows(PictureSize box, PictureSize& drawn);

    FigurePicture picture_;
    HWND window_ = nullptr;
    PictureSize rowsBox_{};
    PictureSize rowsDrawn_{};
    std::vector<BYTE> rows_;
    bool failed_ = false;  // decoding failed once: reported once, then the box stays blank
};
