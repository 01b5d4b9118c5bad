// The about window's design (TForm2, Unit2): its caption, place and size, the description in
// the memo, the six labels and the button, written down once for every front-end. Positions and
// sizes are pixels at 96 pixels per inch; font heights are the design's (negative: the height of
// the characters without internal leading), all "MS Sans Serif" with no style.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kAboutFormCaption = "О Программе Orvanta v2.2";
inline constexpr int kAboutFormLeft = 208, kAboutFormTop = 141;
inline constexpr int kAboutFormClientWidth = 397, kAboutFormClientHeight = 169;
inline constexpr int kAboutFormFontHeight = -11;  // the window's font: the memo's and the button's

// The design's text colours of the about window (form_definition.h explains the names).
enum class DesignColor : unsigned char { clWindowText, clRed, clGreen };

struct AboutLabelDefinition {
    std::string_view name;
    int left, top;
    int width, height;  // the designed size of the stored caption; a label sizes itself to its text
    std::string_view caption;  // UTF-8
    int fontHeight;
    DesignColor color;
    bool link;  // crHandPoint, and OnClick = <name>Click opens a link
};

// In the window's creation (and painting) order; the memo and the button follow them.
inline constexpr std::size_t kAboutLabelCount = 6;
const std::array<AboutLabelDefinition, kAboutLabelCount>& AboutLabels();

// A control that takes the focus: TabOrder is its place among the window's children.
struct AboutBoxDefinition {
    std::string_view name;
    int left, top, width, height;
    int tabOrder;
};

// Memo1: read-only, word-wrapped at its width, no scroll bars, keeps Enter for itself.
inline constexpr AboutBoxDefinition kAboutMemo = {"Memo1", 16, 8, 361, 65, 0};
// Button1 «Закрыть»: crHandPoint, neither default nor cancel button; OnClick = Button1Click.
inline constexpr AboutBoxDefinition kAboutButton = {"Button1", 152, 128, 75, 25, 1};
inline constexpr std::string_view kAboutButtonCaption = "Закрыть";

// What the second sentence of the description says the program is written with, after "C++ ".
inline constexpr std::string_view kQtToolkit = "с библиотекой Qt";
inline constexpr std::string_view kWin32Toolkit = "с Windows API";

// What the about window says where the desktop has nothing to open a link with; each names the
// address as shown, so that it can be copied from the box.
std::string WebLinkFailureText();
std::string MailLinkFailureText();

// The memo's text: three sentences stored as four lines, separated by "\n"; every line but the
// last ends with one space. The second sentence names the language and `toolkit`.
std::string AboutDescription(std::string_view toolkit);
