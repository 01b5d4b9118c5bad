// The hints of n and t: one tooltip control for the window, with the application's timing
// (hint_timing.h): shown after the pointer has rested 500 ms, taken away after 2500 ms or when
// the pointer leaves, shown at once when it moves from one to the other. Its background is the
// system's tooltip colour, clInfoBk.
#pragma once

#include <windows.h>

#include <string>

class Hints {
public:
    explicit Hints(HWND owner);
    ~Hints();
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;

    void Add(HWND control, const std::wstring& text);
    HWND Window() const { return tooltip_; }

private:
    HWND owner_;
    HWND tooltip_;
};
