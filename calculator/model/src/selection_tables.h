// What the figure and quantity handlers write, as data: the field layout of each figure, the
// picture and formula of each figure under each quantity, and what each quantity switch moves,
// re-captions and enables. The handlers in main_form_logic.cpp only walk these tables.
// Spaces inside the formula texts place the exponents of for2 over their symbols.
#pragma once

#include "form_definition.h"
#include "quantity.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace selection {

using orvanta::Quantity;

// A row writes a caption, clears it (kClear writes it empty: a field label with nothing to say
// is never hidden) or leaves it as it is (kLeave writes nothing); a visibility it writes or
// leaves the same way.
inline constexpr std::string_view kClear = "";
inline constexpr std::nullopt_t kLeave = std::nullopt;

// Captions of Label1 to Label4 and the visibility of Edit1 to Edit4.
struct FieldLayout {
    std::array<std::optional<std::string_view>, 4> labels = {kLeave, kLeave, kLeave, kLeave};
    std::array<std::optional<bool>, 4> edits = {kLeave, kLeave, kLeave, kLeave};
};

// The one picture shown, the formula texts and the fields that depend on the quantity.
struct FormulaRow {
    std::uint8_t code;
    Quantity quantity;
    ControlId picture;
    std::string_view for1;
    std::optional<std::string_view> for2;
    FieldLayout fields = {};
};

inline constexpr std::string_view kRootExponent = "                                           1/2";
static_assert(kRootExponent.size() == 46);

// ---- The figure buttons ----

// Which quantity buttons a figure handler looks at to choose its formula row.
enum class QuantityReading : std::uint8_t {
    PrOnly,       // perimeter when pr is checked, otherwise area
    EachOfThree,  // pr, pl and ob each on its own: the row of every checked one
    PlOnly,       // area when pl is checked, otherwise volume
    PrThenPl,     // perimeter, else area, else volume
    Nothing,      // always volume
};

struct FigureButton {
    ControlId button;
    std::uint8_t code;
    QuantityReading reading;
    FieldLayout fields;  // the same in every quantity; kLeave where the formula row decides
};

// clang-format off
inline constexpr std::array<FigureButton, 10> kFigureButtons = {{
    {ControlId::r1, 1, QuantityReading::PrOnly,
     {{"Радиус (R)", kClear, kClear, kClear}, {true, false, false, false}}},
    {ControlId::r2, 2, QuantityReading::EachOfThree,
     {{kClear, "Сторона (a)", kClear, kClear}, {false, true, false, false}}},
    {ControlId::r3, 3, QuantityReading::EachOfThree,
     {{kLeave, "Первая сторона (a)", "Вторая сторона (b)", kClear}, {kLeave, true, true, false}}},
    {ControlId::r4, 4, QuantityReading::EachOfThree,
     {{"Первая сторона (a)", "Вторая сторона (b)", "Третья сторона (c)", kLeave},
      {true, true, true, kLeave}}},
    {ControlId::r5, 5, QuantityReading::PrOnly,
     {{kClear, "Первая сторона (a)", "Высота (h)", kClear}, {false, true, true, false}}},
    {ControlId::r6, 6, QuantityReading::PrOnly,
     {{"Первая сторона (a)", "Вторая сторона (b)", "Высота (H)", kClear},
      {true, true, true, false}}},
    {ControlId::r7, 7, QuantityReading::Nothing,
     {{"Радиус (R)", "Высота (H)", kClear, kClear}, {true, true, false, false}}},
    {ControlId::r8, 8, QuantityReading::Nothing,
     {{"S верхнего основания (s1)", "S нижнего основания (s2)", "Высота (H)", kClear},
      {true, true, true, false}}},
    {ControlId::r9, 9, QuantityReading::PlOnly,
     {{"Радиус (R)", kClear, kClear, kClear}, {true, false, false, false}}},
    {ControlId::r10, 10, QuantityReading::PrThenPl,
     {{kClear, kLeave, kLeave, kClear}, {false, true, kLeave, false}}},
}};

using enum Quantity;
using enum ControlId;

// The rows a figure handler writes; a figure button is enabled only under its rows' quantities.
inline constexpr std::array<FormulaRow, 22> kFigureFormulas = {{
    {1, Perimeter, krug, "P=2пr", kClear},
    {1, Area, krug, "     S=пr", "2"},
    {2, Perimeter, kvadrat, "P=4a", kClear},
    {2, Area, kvadrat, "      S=a", "2"},
    {2, Volume, kub, "      V=a", "3"},
    {3, Perimeter, primo, "P=2a+2b", kClear,
     {{kClear, kLeave, kLeave, kLeave}, {false, kLeave, kLeave, kLeave}}},
    {3, Area, primo, "S=a*b", kClear,
     {{kClear, kLeave, kLeave, kLeave}, {false, kLeave, kLeave, kLeave}}},
    {3, Volume, paral, "V=2a*2b*h", kClear,
     {{"Высота (H)", kLeave, kLeave, kLeave}, {true, kLeave, kLeave, kLeave}}},
    {4, Perimeter, tri, "P=a+b+c", kClear,
     {{kLeave, kLeave, kLeave, kClear}, {kLeave, kLeave, kLeave, false}}},
    {4, Area, tri, "S=(p/2(p/2-a)(p/2-b)(p/2-c))", kRootExponent,
     {{kLeave, kLeave, kLeave, kClear}, {kLeave, kLeave, kLeave, false}}},
    {4, Volume, piramid, "V=1/3*h*S", kClear,
     {{kLeave, kLeave, kLeave, "Высота (H)"}, {kLeave, kLeave, kLeave, true}}},
    {5, Perimeter, para, "P=2a+2h", kClear},
    {5, Area, para, "S=a*h", kClear},
    {6, Perimeter, tra, "P=a+b+2h", kClear},
    {6, Area, tra, "S=(a+b)h/2", kClear},
    {7, Volume, cil, "V=S*h=пr*h", "    2"},
    {8, Volume, piramid2, "V=S1+S2+Кор(S1*S2)*h/3", kClear},
    {9, Area, krug, "S=   4пr", "2"},
    {9, Volume, krug, "V=  ( 4пr )/3", "3"},
    {10, Perimeter, romb, "P=4a", kClear,
     {{kLeave, "Первая сторона (a)", "Высота (H)", kLeave}, {kLeave, kLeave, true, kLeave}}},
    {10, Area, romb, "S=a*h", kClear,
     {{kLeave, "Первая сторона (a)", "Высота (H)", kLeave}, {kLeave, kLeave, true, kLeave}}},
    {10, Volume, okta, "    V = (a  2  )/3", "3   1/2",
     {{kLeave, "Длина ребра (a)", kClear, kLeave}, {kLeave, kLeave, false, kLeave}}},
}};

// ---- The quantity buttons ----

struct QuantitySwitch {
    ControlId button;
    Quantity quantity;
    bool clearsFor2First;       // before the move
    bool clearsFor2AfterHide;   // after hiding the pictures
    std::array<std::uint8_t, 3> movedCodes;  // figures that lack the quantity (0: unused slot)
    ControlId moveTarget;       // checked from code, which runs its handler
    std::uint8_t moveCode;
    std::optional<std::string_view> moveFor2;  // written after the move, for2 first
    std::string_view moveFor1;
    std::array<std::string_view, 4> captions;  // r2, r3, r4, r10
    std::array<bool, 6> enabled;               // r1, r5, r6, r7, r8, r9
};

inline constexpr std::array<ControlId, 4> kRecaptioned = {r2, r3, r4, r10};
inline constexpr std::array<ControlId, 6> kEnabledBySwitch = {r1, r5, r6, r7, r8, r9};

inline constexpr std::array<QuantitySwitch, 3> kQuantitySwitches = {{
    {pr, Perimeter, true, false, {7, 8, 9}, r2, 2, kLeave, "P=4a",
     {"Квадрат", "Прямоугольник", "Триугольник", "Ромб"}, {true, true, true, false, false, false}},
    {pl, Area, false, true, {7, 8, 0}, r2, 2, "2", "      S=a",
     {"Квадрат", "Прямоугольник", "Триугольник", "Ромб"}, {true, true, true, false, false, true}},
    {ob, Volume, true, false, {1, 5, 6}, r9, 9, "3", "V=  ( 4пr )/3",
     {"Куб", "Параллелепипед", "Пирамида", "Октаэдр"}, {false, false, false, true, true, true}},
}};

// What a quantity switch shows for the figure that is selected after its move. The perimeter
// switch writes bare sums for codes 3, 4, 6 and 10, and leaves for2 as it emptied it.
inline constexpr std::array<FormulaRow, 20> kSwitchFormulas = {{
    {1, Perimeter, krug, "P=2пr", kLeave},
    {2, Perimeter, kvadrat, "P=4a", kLeave},
    {3, Perimeter, primo, "2a+2b", kLeave,
     {{kClear, kLeave, kLeave, kLeave}, {false, kLeave, kLeave, kLeave}}},
    {4, Perimeter, tri, "a+b+c", kLeave,
     {{kLeave, kLeave, kLeave, kClear}, {kLeave, kLeave, kLeave, false}}},
    {5, Perimeter, para, "P=2a+2h", kLeave},
    {6, Perimeter, tra, "a+b+2h", kLeave},
    {10, Perimeter, romb, "4a", kLeave},

    {1, Area, krug, "     S=пr", "2"},
    {2, Area, kvadrat, "      S=a", "2"},
    {3, Area, primo, "S=a*b", kLeave,
     {{kClear, kLeave, kLeave, kLeave}, {false, kLeave, kLeave, kLeave}}},
    {4, Area, tri, "S=(p/2(p/2-a)(p/2-b)(p/2-c))", kRootExponent,
     {{kLeave, kLeave, kLeave, kClear}, {kLeave, kLeave, kLeave, false}}},
    {5, Area, para, "S=a*h", kLeave},
    {6, Area, tra, "S=(a+b)h/2", kLeave},
    {9, Area, krug, "S=   4пr", "2"},
    {10, Area, romb, "S=a*h", kLeave,
     {{kLeave, kLeave, "Высота (H)", kLeave}, {kLeave, kLeave, true, kLeave}}},

    {2, Volume, kub, "      V=a", "3"},
    {3, Volume, paral, "V=2a*2b*h", kLeave,
     {{"Высота (H)", kLeave, kLeave, kLeave}, {true, kLeave, kLeave, kLeave}}},
    {4, Volume, piramid, "V=1/3*h*S", kLeave,
     {{kLeave, kLeave, kLeave, "Высота (H)"}, {kLeave, kLeave, kLeave, true}}},
    {9, Volume, krug, "V=  ( 4пr )/3", "3",
     {{"Радиус (R)", kLeave, kLeave, kLeave}, {true, false, false, false}}},
    {10, Volume, okta, "    V = (a  2  )/3", "3   1/2"},
}};
// clang-format on

}  // namespace selection
