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

inline constexpr std::nullopt_t kKeep = std::nullopt;  // a property the row does not write

// Captions of Label1 to Label4 and the visibility of Edit1 to Edit4.
struct FieldLayout {
    std::array<std::optional<std::string_view>, 4> labels = {kKeep, kKeep, kKeep, kKeep};
    std::array<std::optional<bool>, 4> edits = {kKeep, kKeep, kKeep, kKeep};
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
    FieldLayout fields;  // the same in every quantity; kKeep where the formula row decides
};

inline constexpr std::string_view kNone = "";

inline constexpr std::array<FigureButton, 10> kFigureButtons = {{
    {ControlId::r1, 1, QuantityReading::PrOnly,
     {{"Радиус (R)", kNone, kNone, kNone}, {true, false, false, false}}},
    {ControlId::r2, 2, QuantityReading::EachOfThree,
     {{kNone, "Сторона (a)", kNone, kNone}, {false, true, false, false}}},
    {ControlId::r3, 3, QuantityReading::EachOfThree,
     {{kKeep, "Первая сторона (a)", "Вторая сторона (b)", kNone}, {kKeep, true, true, false}}},
    {ControlId::r4, 4, QuantityReading::EachOfThree,
     {{"Первая сторона (a)", "Вторая сторона (b)", "Третья сторона (c)", kKeep},
      {true, true, true, kKeep}}},
    {ControlId::r5, 5, QuantityReading::PrOnly,
     {{kNone, "Первая сторона (a)", "Высота (h)", kNone}, {false, true, true, false}}},
    {ControlId::r6, 6, QuantityReading::PrOnly,
     {{"Первая сторона (a)", "Вторая сторона (b)", "Высота (H)", kNone}, {true, true, true, false}}},
    {ControlId::r7, 7, QuantityReading::Nothing,
     {{"Радиус (R)", "Высота (H)", kNone, kNone}, {true, true, false, false}}},
    {ControlId::r8, 8, QuantityReading::Nothing,
     {{"S верхнего основания (s1)", "S нижнего основания (s2)", "Высота (H)", kNone},
      {true, true, true, false}}},
    {ControlId::r9, 9, QuantityReading::PlOnly,
     {{"Радиус (R)", kNone, kNone, kNone}, {true, false, false, false}}},
    {ControlId::r10, 10, QuantityReading::PrThenPl,
     {{kNone, kKeep, kKeep, kNone}, {false, true, kKeep, false}}},
}};

using enum Quantity;
using enum ControlId;

// The rows a figure handler writes; a figure button is enabled only under its rows' quantities.
inline constexpr std::array<FormulaRow, 22> kFigureFormulas = {{
    {1, Perimeter, krug, "P=2пr", kNone},
    {1, Area, krug, "     S=пr", "2"},
    {2, Perimeter, kvadrat, "P=4a", kNone},
    {2, Area, kvadrat, "      S=a", "2"},
    {2, Volume, kub, "      V=a", "3"},
    {3, Perimeter, primo, "P=2a+2b", kNone, {{kNone, kKeep, kKeep, kKeep}, {false, kKeep, kKeep, kKeep}}},
    {3, Area, primo, "S=a*b", kNone, {{kNone, kKeep, kKeep, kKeep}, {false, kKeep, kKeep, kKeep}}},
    {3, Volume, paral, "V=2a*2b*h", kNone,
     {{"Высота (H)", kKeep, kKeep, kKeep}, {true, kKeep, kKeep, kKeep}}},
    {4, Perimeter, tri, "P=a+b+c", kNone, {{kKeep, kKeep, kKeep, kNone}, {kKeep, kKeep, kKeep, false}}},
    {4, Area, tri, "S=(p/2(p/2-a)(p/2-b)(p/2-c))", kRootExponent,
     {{kKeep, kKeep, kKeep, kNone}, {kKeep, kKeep, kKeep, false}}},
    {4, Volume, piramid, "V=1/3*h*S", kNone,
     {{kKeep, kKeep, kKeep, "Высота (H)"}, {kKeep, kKeep, kKeep, true}}},
    {5, Perimeter, para, "P=2a+2h", kNone},
    {5, Area, para, "S=a*h", kNone},
    {6, Perimeter, tra, "P=a+b+2h", kNone},
    {6, Area, tra, "S=(a+b)h/2", kNone},
    {7, Volume, cil, "V=S*h=пr*h", "    2"},
    {8, Volume, piramid2, "V=S1+S2+Кор(S1*S2)*h/3", kNone},
    {9, Area, krug, "S=   4пr", "2"},
    {9, Volume, krug, "V=  ( 4пr )/3", "3"},
    {10, Perimeter, romb, "P=4a", kNone,
     {{kKeep, "Первая сторона (a)", "Высота (H)", kKeep}, {kKeep, kKeep, true, kKeep}}},
    {10, Area, romb, "S=a*h", kNone,
     {{kKeep, "Первая сторона (a)", "Высота (H)", kKeep}, {kKeep, kKeep, true, kKeep}}},
    {10, Volume, okta, "    V = (a  2  )/3", "3   1/2",
     {{kKeep, "Длина ребра (a)", kNone, kKeep}, {kKeep, kKeep, false, kKeep}}},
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
    {pr, Perimeter, true, false, {7, 8, 9}, r2, 2, kKeep, "P=4a",
     {"Квадрат", "Прямоугольник", "Триугольник", "Ромб"}, {true, true, true, false, false, false}},
    {pl, Area, false, true, {7, 8, 0}, r2, 2, "2", "      S=a",
     {"Квадрат", "Прямоугольник", "Триугольник", "Ромб"}, {true, true, true, false, false, true}},
    {ob, Volume, true, false, {1, 5, 6}, r9, 9, "3", "V=  ( 4пr )/3",
     {"Куб", "Параллелепипед", "Пирамида", "Октаэдр"}, {false, false, false, true, true, true}},
}};

// What a quantity switch shows for the figure that is selected after its move. The perimeter
// switch writes bare sums for codes 3, 4, 6 and 10, and leaves for2 as it emptied it.
inline constexpr std::array<FormulaRow, 20> kSwitchFormulas = {{
    {1, Perimeter, krug, "P=2пr", kKeep},
    {2, Perimeter, kvadrat, "P=4a", kKeep},
    {3, Perimeter, primo, "2a+2b", kKeep, {{kNone, kKeep, kKeep, kKeep}, {false, kKeep, kKeep, kKeep}}},
    {4, Perimeter, tri, "a+b+c", kKeep, {{kKeep, kKeep, kKeep, kNone}, {kKeep, kKeep, kKeep, false}}},
    {5, Perimeter, para, "P=2a+2h", kKeep},
    {6, Perimeter, tra, "a+b+2h", kKeep},
    {10, Perimeter, romb, "4a", kKeep},

    {1, Area, krug, "     S=пr", "2"},
    {2, Area, kvadrat, "      S=a", "2"},
    {3, Area, primo, "S=a*b", kKeep, {{kNone, kKeep, kKeep, kKeep}, {false, kKeep, kKeep, kKeep}}},
    {4, Area, tri, "S=(p/2(p/2-a)(p/2-b)(p/2-c))", kRootExponent,
     {{kKeep, kKeep, kKeep, kNone}, {kKeep, kKeep, kKeep, false}}},
    {5, Area, para, "S=a*h", kKeep},
    {6, Area, tra, "S=(a+b)h/2", kKeep},
    {9, Area, krug, "S=   4пr", "2"},
    {10, Area, romb, "S=a*h", kKeep, {{kKeep, kKeep, "Высота (H)", kKeep}, {kKeep, kKeep, true, kKeep}}},

    {2, Volume, kub, "      V=a", "3"},
    {3, Volume, paral, "V=2a*2b*h", kKeep,
     {{"Высота (H)", kKeep, kKeep, kKeep}, {true, kKeep, kKeep, kKeep}}},
    {4, Volume, piramid, "V=1/3*h*S", kKeep,
     {{kKeep, kKeep, kKeep, "Высота (H)"}, {kKeep, kKeep, kKeep, true}}},
    {9, Volume, krug, "V=  ( 4пr )/3", "3",
     {{"Радиус (R)", kKeep, kKeep, kKeep}, {true, false, false, false}}},
    {10, Volume, okta, "    V = (a  2  )/3", "3   1/2"},
}};

}  // namespace selection
