// The application object: the hidden application window (class "TApplication") whose text is
// the application title, which owns both windows and every error box and carries the program's
// one taskbar entry; and the message loop.
//
// The application window is a 0 x 0 pop-up at the middle of the screen: shown, it is the taskbar
// entry (the windows it owns get none of their own), yet nothing of it is seen. A click on the
// entry activates it, and it hands the activation on to the window the user last worked in.
#pragma once

#include <windows.h>

#include <string>

class TApplication {
public:
    // Makes the application window, hidden. Throws std::runtime_error when Windows cannot.
    explicit TApplication(const std::string& title);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    HWND Handle() const { return handle_; }
    const std::string& Title() const { return title_; }

    // Shows the main window as the launcher's show command says, then runs the message loop
    // until the quit message. Show command 7 (SW_SHOWMINNOACTIVE) minimises the main window, not
    // active, and the application, which hides it until the entry is restored; 3 (SW_SHOWMAXIMIZED)
    // shows the main window maximised, though its frame has no maximise box; every other one shows
    // it normally, at its designed place. Returns the quit message's code.
    int Run(HWND mainWindow, int showCommand);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void ActivateLastPopup() const;

    std::string title_;
    HWND handle_ = nullptr;
    HWND mainWindow_ = nullptr;
};

extern TApplication* Application;
