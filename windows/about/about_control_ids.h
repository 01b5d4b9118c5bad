// The about window's controls by their child-window ids, fixed so that a test program can find
// each one with GetDlgItem.
#pragma once

inline constexpr int kAboutMemo1Id = 101;
inline constexpr int kAboutLabel1Id = 102;
inline constexpr int kAboutLabel2Id = 103;
inline constexpr int kAboutLabel3Id = 104;
inline constexpr int kAboutLabel4Id = 105;
inline constexpr int kAboutButton1Id = 106;
inline constexpr int kAboutLabel5Id = 107;
inline constexpr int kAboutLabel6Id = 108;

// The window class of the about window, as a test finds it with FindWindowW.
inline constexpr wchar_t kAboutWindowClass[] = L"TForm2";
