// The about window TForm2: a fixed dialog describing the program, naming its author and
// offering the two links. Built hidden once at start-up, owned by the application window; the
// main window's About button shows it modally; closing it only hides it.
#pragma once

#include <windows.h>

#include <string>

class TForm2 {
public:
    // Builds the window, hidden, owned by the application window `application`, which also owns
    // the shell's link requests. Throws std::runtime_error when Windows cannot make a window.
    explicit TForm2(HWND application);
    ~TForm2();
    TForm2(const TForm2&) = delete;
    TForm2& operator=(const TForm2&) = delete;

    // Runs the window modally: every other window of the program is disabled until it closes,
    // and the window that was active is active again afterwards. Returns the modal result,
    // always mrCancel. Throws std::runtime_error when the window is already shown.
    int ShowModal();

    HWND Handle() const { return handle_; }

    // The window's controls, in the order of the design's declaration.
    HWND Memo1 = nullptr;
    HWND Label1 = nullptr;
    HWND Label2 = nullptr;
    HWND Label3 = nullptr;
    HWND Label4 = nullptr;
    HWND Button1 = nullptr;
    HWND Label5 = nullptr;
    HWND Label6 = nullptr;

    void Button1Click();  // closes the window: the modal run ends with mrCancel
    void Label3Click();   // opens the author's web site
    void Label4Click();   // starts a message to the author's e-mail address

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Build();
    void ApplyDpi(UINT dpi);
    void OpenLink(const char* link, const std::wstring& failure);

    HWND application_ = nullptr;
    HWND handle_ = nullptr;
    struct Resources;
    Resources* resources_ = nullptr;
};

// Modal results: how a modal run of a window ended (the toolkit's names): not yet, cancelled.
inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

extern TForm2* Form2;
