// What the window must show for each figure in each quantity, written out independently of the
// handlers' tables, plus a snapshot of the same properties taken from a model.
#pragma once

#include "control_model.h"

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

// Holds the test oracle for the window: fixed tables of labels, edit fields, pictures and
// formulas, and a reader that collects the same properties from a live model. The clicked layouts
// are looked up by quantity and figure code, while Snapshot builds a Layout from the model, so a
// test compares the two with one equality. After a quantity switch, a test first maps the old code
// to the new one and then looks up the layout, adjusting it where a switch differs from a click.
// The enumerator values index several tables here, so their order must match the order of those
// tables.
enum class Quantity : std::uint8_t { Perimeter, Area, Volume };

inline ControlId QuantityButton(Quantity q) {
    // Indexed by the enumerator's value, so the entries must stay in the order Perimeter, Area,
    // Volume.
    constexpr std::array<ControlId, 3> kButtons = {ControlId::pr, ControlId::pl, ControlId::ob};
    return kButtons[static_cast<int>(q)];
}

inline const char* QuantityName(Quantity q) {
    constexpr std::array<const char*, 3> kNames = {"pr", "pl", "ob"};
    return kNames[static_cast<int>(q)];
}

// Figure buttons by code (index 0 unused).
inline constexpr std::array<ControlId, 11> kFigureButtonByCode = {
    ControlId::Orvanta, ControlId::r1, ControlId::r2, ControlId::r3, ControlId::r4, ControlId::r5,
    ControlId::r6,      ControlId::r7, ControlId::r8, ControlId::r9, ControlId::r10};

// The thirteen pictures written out here on purpose rather than taken from the window design,
// so that a picture missing from the design shows up as a failure.
inline constexpr std::array<ControlId, 13> kAllPictures = {
    ControlId::kvadrat, ControlId::krug, ControlId::para,     ControlId::paral, ControlId::piramid,
    ControlId::primo,   ControlId::romb, ControlId::piramid2, ControlId::tra,   ControlId::tri,
    ControlId::cil,     ControlId::kub,  ControlId::okta};

// Labels and edits are parallel by index: labels[i] belongs to the edit whose visibility is
// shown[i]. An unused field has an empty label and false.
struct Fields {
    std::array<std::string, 4> labels;  // Label1 to Label4
    std::array<bool, 4> shown;          // Edit1 to Edit4
    bool operator==(const Fields&) const = default;
};

// The defaulted equality compares every member, so one stray space in a formula or one extra
// visible edit makes two layouts differ.
struct Layout {
    Fields fields;
    ControlId picture;  // the only visible picture; Orvanta when not exactly one is visible
    std::string for1;
    std::string for2;
    bool operator==(const Layout&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Layout. Without it a failed comparison would not print the fields in readable form.
inline void PrintTo(const Layout& layout, std::ostream* out) {
    *out << "{labels";
    for (const std::string& label : layout.fields.labels)
        *out << " \"" << label << '"';
    *out << ", edits";
    for (bool shown : layout.fields.shown)
        *out << ' ' << (shown ? "shown" : "hidden");
    *out << ", picture "
         << (layout.picture == ControlId::Orvanta ? "none/several"
                                                  : Definition(layout.picture).name)
         << ", for1 \"" << layout.for1 << "\", for2 \"" << layout.for2 << "\"}";
}

inline Layout Snapshot(const ControlModel& model) {
    Layout layout{};
    const std::array<ControlId, 4> labels = {ControlId::Label1, ControlId::Label2,
                                             ControlId::Label3, ControlId::Label4};
    const std::array<ControlId, 4> edits = {ControlId::Edit1, ControlId::Edit2, ControlId::Edit3,
                                            ControlId::Edit4};
    for (int i = 0; i < 4; ++i) {
        layout.fields.labels[i] = model.Caption(labels[i]);
        layout.fields.shown[i] = model.Visible(edits[i]);
    }
    int visible = 0;
    layout.picture = ControlId::Orvanta;
    // Scans the whole list without stopping at the first hit, because a second visible picture
    // must be noticed too. With krug and kvadrat both visible the count ends at 2 and the picture
    // is reset to Orvanta, which no expected row contains.
    for (ControlId picture : kAllPictures)
        if (model.Visible(picture)) {
            ++visible;
            layout.picture = picture;
        }
    if (visible != 1) layout.picture = ControlId::Orvanta;
    layout.for1 = model.Caption(ControlId::for1);
    layout.for2 = model.Caption(ControlId::for2);
    return layout;
}

namespace expected {

// The Fields constants copy these strings during dynamic initialization, and the click table
// copies those Fields in turn. The definitions must therefore keep this order: strings, then
// fields, then rows.
inline const std::string kRadius = "Радиус (R)";
inline const std::string kFirstSide = "Первая сторона (a)";
inline const std::string kSecondSide = "Вторая сторона (b)";
inline const std::string kThirdSide = "Третья сторона (c)";
inline const std::string kHeight = "Высота (H)";
inline const std::string kEdge = "Длина ребра (a)";

inline const Fields kCircle = {{kRadius, "", "", ""}, {true, false, false, false}};
inline const Fields kSquare = {{"", "Сторона (a)", "", ""}, {false, true, false, false}};
inline const Fields kRectangle = {{"", kFirstSide, kSecondSide, ""}, {false, true, true, false}};
// The height comes first here, in Edit1, whereas the pyramid has it in Edit4 and the trapezoid in
// Edit3. The position of a label decides which edit it describes.
inline const Fields kBox = {{kHeight, kFirstSide, kSecondSide, ""}, {true, true, true, false}};
inline const Fields kTriangle = {{kFirstSide, kSecondSide, kThirdSide, ""},
                                 {true, true, true, false}};
inline const Fields kPyramid = {{kFirstSide, kSecondSide, kThirdSide, kHeight},
                                {true, true, true, true}};
inline const Fields kParallelogram = {{"", kFirstSide, "Высота (h)", ""},
                                      {false, true, true, false}};
inline const Fields kTrapezoid = {{kFirstSide, kSecondSide, kHeight, ""},
                                  {true, true, true, false}};
inline const Fields kCylinder = {{kRadius, kHeight, "", ""}, {true, true, false, false}};
inline const Fields kFrustum = {
    {"S верхнего основания (s1)", "S нижнего основания (s2)", kHeight, ""},
    {true, true, true, false}};
inline const Fields kRhombus = {{"", kFirstSide, kHeight, ""}, {false, true, true, false}};
inline const Fields kOctahedron = {{"", kEdge, "", ""}, {false, true, false, false}};

// The 43 spaces are part of the expected caption, since for2 is compared character by character.
// The whole string is 46 characters long.
inline const std::string kRootExponent = std::string(43, ' ') + "1/2";

// One row of the click table; quantity and code together form the key, and name becomes the suffix
// of the generated test's name, so it must be unique and hold only letters, digits and
// underscores.
struct ClickLayout {
    const char* name;
    Quantity quantity;
    std::uint8_t code;
    Layout layout;
};

inline void PrintTo(const ClickLayout& row, std::ostream* out) { *out << row.name; }

using enum Quantity;
using enum ControlId;

// Every (quantity, figure) pair a figure button can be clicked in, and what its click shows.
inline const std::array<ClickLayout, 22> kClickLayouts = {{
    {"pr_circle", Perimeter, 1, {kCircle, krug, "P=2пr", ""}},
    {"pr_square", Perimeter, 2, {kSquare, kvadrat, "P=4a", ""}},
    {"pr_rectangle", Perimeter, 3, {kRectangle, primo, "P=2a+2b", ""}},
    {"pr_triangle", Perimeter, 4, {kTriangle, tri, "P=a+b+c", ""}},
    {"pr_parallelogram", Perimeter, 5, {kParallelogram, para, "P=2a+2h", ""}},
    {"pr_trapezoid", Perimeter, 6, {kTrapezoid, tra, "P=a+b+2h", ""}},
    {"pr_rhombus", Perimeter, 10, {kRhombus, romb, "P=4a", ""}},
    {"pl_circle", Area, 1, {kCircle, krug, "     S=пr", "2"}},
    {"pl_square", Area, 2, {kSquare, kvadrat, "      S=a", "2"}},
    {"pl_rectangle", Area, 3, {kRectangle, primo, "S=a*b", ""}},
    {"pl_triangle", Area, 4, {kTriangle, tri, "S=(p/2(p/2-a)(p/2-b)(p/2-c))", kRootExponent}},
    {"pl_parallelogram", Area, 5, {kParallelogram, para, "S=a*h", ""}},
    {"pl_trapezoid", Area, 6, {kTrapezoid, tra, "S=(a+b)h/2", ""}},
    {"pl_ball", Area, 9, {kCircle, krug, "S=   4пr", "2"}},
    {"pl_rhombus", Area, 10, {kRhombus, romb, "S=a*h", ""}},
    {"ob_cube", Volume, 2, {kSquare, kub, "      V=a", "3"}},
    {"ob_box", Volume, 3, {kBox, paral, "V=2a*2b*h", ""}},
    {"ob_pyramid", Volume, 4, {kPyramid, piramid, "V=1/3*h*S", ""}},
    {"ob_cylinder", Volume, 7, {kCylinder, cil, "V=S*h=пr*h", "    2"}},
    {"ob_frustum", Volume, 8, {kFrustum, piramid2, "V=S1+S2+Кор(S1*S2)*h/3", ""}},
    {"ob_ball", Volume, 9, {kCircle, krug, "V=  ( 4пr )/3", "3"}},
    {"ob_octahedron", Volume, 10, {kOctahedron, okta, "    V = (a  2  )/3", "3   1/2"}},
}};

// The layout a click on the figure `code` writes under `quantity`; nullptr for a pair that
// cannot occur.
inline const Layout* ClickLayoutOf(Quantity quantity, std::uint8_t code) {
    // A linear search returning a pointer into the static table, so the result stays valid for the
    // whole run. Area with code 9 finds the pl_ball row, while Perimeter with code 7 matches
    // nothing and gives nullptr, which a caller must not dereference.
    for (const ClickLayout& row : kClickLayouts)
        if (row.quantity == quantity && row.code == code) return &row.layout;
    return nullptr;
}

// The perimeter switch shows these sums without "P=".
inline std::optional<std::string> BarePerimeterFormula(std::uint8_t code) {
    // Codes 1, 2 and 5 have perimeter rows too but keep their "P=" after a switch, so they fall to
    // the default and the caller leaves the clicked formula as it is.
    switch (code) {
        case 3: return "2a+2b";
        case 4: return "a+b+c";
        case 6: return "a+b+2h";
        case 10: return "4a";
        default: return std::nullopt;
    }
}

// The figure a switch to `quantity` selects when `code` was selected.
inline std::uint8_t CodeAfterSwitch(Quantity quantity, std::uint8_t code) {
    // The codes replaced in each case are exactly those whose buttons FigureButtonsIn marks as
    // disabled for that quantity. The cylinder, code 7, becomes the square, code 2, in the area,
    // and the trapezoid, code 6, becomes the ball, code 9, in the volume. Changing one table means
    // changing the other.
    switch (quantity) {
        case Perimeter: return (code == 7 || code == 8 || code == 9) ? 2 : code;
        case Area: return (code == 7 || code == 8) ? 2 : code;
        case Volume: return (code == 1 || code == 5 || code == 6) ? 9 : code;
    }
    return code;
}

// Captions of r1 to r10 (in code order) and which of them are enabled, per quantity.
struct FigureButtons {
    // Both arrays start at code 1, so the entry for a figure is at code - 1; r10 is at index 9.
    std::array<const char*, 10> captions;
    std::array<bool, 10> enabled;
};

inline const FigureButtons& FigureButtonsIn(Quantity quantity) {
    // Static storage lets the function return a reference that callers can keep. The three entries
    // follow the order of Quantity.
    static const std::array<FigureButtons, 3> kButtons = {{
        {{"Круг", "Квадрат", "Прямоугольник", "Триугольник", "Паралелограмм", "Трапеция", "Цилиндр",
          "Пирамида с усечёным верхом", "Шар", "Ромб"},
         {true, true, true, true, true, true, false, false, false, true}},
        {{"Круг", "Квадрат", "Прямоугольник", "Триугольник", "Паралелограмм", "Трапеция", "Цилиндр",
          "Пирамида с усечёным верхом", "Шар", "Ромб"},
         {true, true, true, true, true, true, false, false, true, true}},
        {{"Круг", "Куб", "Параллелепипед", "Пирамида", "Паралелограмм", "Трапеция", "Цилиндр",
          "Пирамида с усечёным верхом", "Шар", "Октаэдр"},
         {false, true, true, true, false, false, true, true, true, true}},
    }};
    return kButtons[static_cast<int>(quantity)];
}

}  // namespace expected
