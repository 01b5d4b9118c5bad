// The main window's design: all 51 controls with their designed properties, in creation
// (and painting) order. The control model takes its start state from it and the Qt window
// builds its widgets from it, so the design is written down once.
//
// The design keeps the terms of the toolkit the window was first drawn with:
// - Caption, Visible, Enabled, Checked, Text: the control properties the handlers read and write;
// - OnClick: a control's click event; the window's method <name>Click handles it;
// - TabOrder: a control's place among its parent's children when Tab moves the focus, and
//   TabStop: whether Tab stops at the control at all;
// - crHandPoint: the pointing-hand mouse cursor;
// - clWindowText, clBtnFace, clMenu, clBackground: the desktop's colours of window text, of a
//   button's face (also the window's own), of menus and of the desktop behind the windows;
//   clRed: pure red (qt_look.h gives each its value here);
// - mrCancel, mrNone (Unit2.h): how a modal run of a window ended: cancelled, or not at all yet.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The controls by their names, in the order the window creates them. `Orvanta` stands for
// the window itself as a parent.
// clang-format off
enum class ControlId : std::uint8_t {
    Label1, Label2, Label3, Label4, Label8, Label5,
    kvadrat, krug, para, paral, piramid, primo, romb, piramid2, tra, tri, cil, kub,
    Label6, for1, for2, Label9, Label10, Label11, okta, Label7,
    c, r1, r2, r3, r4, r5, r6, r10, r7, r8, r9,
    d, n, t, Button1, Button2, Button3, Edit1, Edit2, Edit3, Edit4,
    GroupBox1, pr, pl, ob,
    Orvanta,
};
// clang-format on
inline constexpr std::size_t kControlCount = 51;
constexpr std::size_t Index(ControlId id) { return static_cast<std::size_t>(id); }

enum class ControlKind : std::uint8_t {
    Label,
    Image,
    GroupBox,
    RadioGroup,
    RadioButton,
    Button,
    Edit
};

// Fonts of the design, all "MS Sans Serif" with no style; height is the pixel height of the
// characters without internal leading.
enum class FontKind : std::uint8_t {
    Form,      // -11, clWindowText
    Red8,      // -11, clRed
    Red10,     // -13, clRed
    Red12,     // -16, clRed
    Desktop8,  // -11, clBackground
};

struct ControlDefinition {
    ControlId id;
    std::string_view name;
    ControlKind kind;
    ControlId parent;
    int left, top, width, height;  // pixels in the parent's client area
    std::string_view caption;      // UTF-8
    FontKind font;
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    int tabOrder = -1;     // among the parent's children; -1: none
    bool tabStop = false;  // designed TabStop (radio buttons are tab stops while checked)
    std::string_view hint = {};
    bool handCursor = false;  // crHandPoint
    bool menuColor = false;   // fills with clMenu instead of the window colour (for1)
    bool hasOnClick = false;  // OnClick is bound to <name>Click
};

inline constexpr std::string_view kMainFormCaption = "Orvanta v2.2";
inline constexpr int kMainFormLeft = 146, kMainFormTop = 114;
inline constexpr int kMainFormClientWidth = 609, kMainFormClientHeight = 320;

const std::array<ControlDefinition, kControlCount>& MainFormControls();
inline const ControlDefinition& Definition(ControlId id) { return MainFormControls()[Index(id)]; }
