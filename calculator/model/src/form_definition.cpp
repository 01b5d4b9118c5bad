/*
 * Builds the constant table that describes the main window, one row per control, with helpers
 * filling in what controls of a kind share and full rows for the few that differ. Other code finds
 * a control by using its ControlId as the index, so the row order is part of the contract and is
 * checked at compile time. Positions count from the parent: the buttons in c and GroupBox1 are
 * placed within their frames, whereas n and t belong to the window and merely lie inside d. Radio
 * buttons exclude each other by parent, so the window has three independent groups: c's,
 * GroupBox1's, and n with t.
 */
#include "form_definition.h"

namespace {

using enum ControlId;
using K = ControlKind;
using F = FontKind;

// Labels belong to the window and keep tab order -1, which keeps them out of the tab sequence and
// the arrow keys. Rows with an empty caption have a nominal width of 3. There is no parameter for
// menuColor, so for1 has a full row of its own.
constexpr ControlDefinition Label(ControlId id, std::string_view name, int left, int top, int width,
                                  int height, std::string_view caption, FontKind font) {
    return {.id = id,
            .name = name,
            .kind = K::Label,
            .parent = Orvanta,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .caption = caption,
            .font = font};
}

// The pictures share one top left corner (480, 192) and lie on top of each other, so one at a time
// should be visible. They start hidden unless a row says otherwise; krug does, matching r1, the
// figure checked at start.
constexpr ControlDefinition Image(ControlId id, std::string_view name, int width, int height,
                                  bool visible = false) {
    return {.id = id,
            .name = name,
            .kind = K::Image,
            .parent = Orvanta,
            .left = 480,
            .top = 192,
            .width = width,
            .height = height,
            .caption = {},
            .font = F::Form,
            .visible = visible};
}

// The tab order is given apart from the position because the two differ: r1 sits at top 136 but
// comes first with 0, so the Down arrow moves from it to r2 at top 16. The values must stay
// distinct within c, or the arrow keys would never reach one of two buttons that share a number.
constexpr ControlDefinition Figure(ControlId id, std::string_view name, int top, int width,
                                   std::string_view caption, int tabOrder, bool enabled = true,
                                   bool checked = false) {
    // tabStop merely repeats the starting check; once the window runs, IsTabStop asks the model
    // instead. r7, r8 and r9 pass enabled as false, so clicks and arrow keys pass them by until
    // something enables them.
    return {.id = id,
            .name = name,
            .kind = K::RadioButton,
            .parent = c,
            .left = 8,
            .top = top,
            .width = width,
            .height = 17,
            .caption = caption,
            .font = F::Form,
            .enabled = enabled,
            .checked = checked,
            .tabOrder = tabOrder,
            .tabStop = checked,
            .hasOnClick = true};
}

// These buttons have GroupBox1 as parent, so checking one clears the other two and leaves the
// figures in c alone. Their tab orders 0 to 2 count within that frame and may repeat numbers used
// elsewhere.
constexpr ControlDefinition Quantity(ControlId id, std::string_view name, int top,
                                     std::string_view caption, int tabOrder, bool checked = false) {
    // No enabled or visible is given, so the defaults apply and all three quantities can be chosen
    // at start.
    return {.id = id,
            .name = name,
            .kind = K::RadioButton,
            .parent = GroupBox1,
            .left = 8,
            .top = top,
            .width = 113,
            .height = 17,
            .caption = caption,
            .font = F::Form,
            .checked = checked,
            .tabOrder = tabOrder,
            .tabStop = checked,
            .hasOnClick = true};
}

// The push buttons form one column at left 24 and differ in name, height on the window, caption
// and tab order. hasOnClick records that a handler is expected; the control model itself does not
// read it and runs whatever BindOnClick was given.
constexpr ControlDefinition Button(ControlId id, std::string_view name, int top,
                                   std::string_view caption, int tabOrder) {
    return {.id = id,
            .name = name,
            .kind = K::Button,
            .parent = Orvanta,
            .left = 24,
            .top = top,
            .width = 75,
            .height = 25,
            .caption = caption,
            .font = F::Form,
            .tabOrder = tabOrder,
            .tabStop = true,
            .handCursor = true,
            .hasOnClick = true};
}

// An edit is designed as a tab stop even while hidden: CanFocus skips it until it is shown, so
// showing it is enough to bring it into the tab sequence. Each edit has the same top as the label
// of its row, for example 48 for Label2 and Edit2.
constexpr ControlDefinition Edit(ControlId id, std::string_view name, int top, int tabOrder,
                                 bool visible = false) {
    // The caption stays empty because an edit's content is its text in the model; its spoken name
    // comes from the label beside it.
    return {.id = id,
            .name = name,
            .kind = K::Edit,
            .parent = Orvanta,
            .left = 480,
            .top = top,
            .width = 121,
            .height = 21,
            .caption = {},
            .font = F::Form,
            .visible = visible,
            .tabOrder = tabOrder,
            .tabStop = true};
}

// The build of the pictures takes their names from the Image rows of this table
// (calculator/pictures/CMakeLists.txt), so each of those rows stays on one line.
// clang-format off
constexpr std::array<ControlDefinition, kControlCount> kControls = {{
    Label(Label1, "Label1", 344, 16, 53, 13, "Радиус (R)", F::Red8),
    Label(Label2, "Label2", 344, 48, 3, 13, "", F::Red8),
    Label(Label3, "Label3", 344, 80, 3, 13, "", F::Red8),
    Label(Label4, "Label4", 344, 112, 3, 13, "", F::Red8),
    Label(Label8, "Label8", 352, 176, 3, 13, "", F::Form),
    Label(Label5, "Label5", 336, 152, 43, 16, "Ответ:", F::Red10),
    Image(kvadrat, "kvadrat", 121, 121),
    Image(krug, "krug", 121, 121, true),
    Image(para, "para", 121, 89),
    Image(paral, "paral", 121, 121),
    Image(piramid, "piramid", 121, 121),
    Image(primo, "primo", 121, 97),
    Image(romb, "romb", 105, 121),
    Image(piramid2, "piramid2", 121, 113),
    Image(tra, "tra", 121, 121),
    Image(tri, "tri", 121, 121),
    Image(cil, "cil", 121, 121),
    Image(kub, "kub", 121, 121),
    Label(Label6, "Label6", 8, 280, 127, 13, "Расчёт идёт по формуле:", F::Form),
    {.id = for1, .name = "for1", .kind = K::Label, .parent = Orvanta, .left = 144, .top = 280,
     .width = 42, .height = 20, .caption = "P=2пr", .font = F::Red12, .menuColor = true},
    Label(for2, "for2", 200, 272, 3, 13, "", F::Red8),
    Label(Label9, "Label9", 400, 192, 63, 13, "S - Площадь", F::Desktop8),
    Label(Label10, "Label10", 400, 216, 67, 13, "P - Периметр", F::Desktop8),
    Label(Label11, "Label11", 400, 240, 51, 13, "V - Объём", F::Desktop8),
    Image(okta, "okta", 121, 121),
    Label(Label7, "Label7", 400, 264, 68, 13, "П - 3.14 Const", F::Desktop8),
    {.id = c, .name = "c", .kind = K::GroupBox, .parent = Orvanta, .left = 144, .top = 8,
     .width = 193, .height = 257, .caption = "Выбор фигуры", .font = F::Form, .tabOrder = 0},
    Figure(r1, "r1", 136, 113, "Круг", 0, true, true),
    Figure(r2, "r2", 16, 113, "Квадрат", 1),
    Figure(r3, "r3", 40, 113, "Прямоугольник", 2),
    Figure(r4, "r4", 64, 113, "Триугольник", 3),
    Figure(r5, "r5", 88, 113, "Паралелограмм", 4),
    Figure(r6, "r6", 112, 113, "Трапеция", 5),
    Figure(r10, "r10", 160, 113, "Ромб", 6),
    Figure(r7, "r7", 184, 113, "Цилиндр", 7, false),
    Figure(r8, "r8", 208, 177, "Пирамида с усечёным верхом", 8, false),
    Figure(r9, "r9", 232, 113, "Шар", 9, false),
    {.id = d, .name = "d", .kind = K::RadioGroup, .parent = Orvanta, .left = 8, .top = 88,
     .width = 121, .height = 65, .caption = "Точность ответа", .font = F::Form, .tabOrder = 1},
    {.id = n, .name = "n", .kind = K::RadioButton, .parent = Orvanta, .left = 16, .top = 104,
     .width = 113, .height = 17, .caption = "Приблизительный", .font = F::Form, .checked = true,
     .tabOrder = 2, .tabStop = true, .hint = "Пи = 3.14"},
    {.id = t, .name = "t", .kind = K::RadioButton, .parent = Orvanta, .left = 16, .top = 128,
     .width = 113, .height = 17, .caption = "Точный", .font = F::Form, .tabOrder = 3,
     .hint = "Пи = 3.141592...."},
    Button(Button1, "Button1", 160, "Вычислить", 4),
    Button(Button2, "Button2", 192, "О программе", 5),
    Button(Button3, "Button3", 224, "Выход", 6),
    Edit(Edit1, "Edit1", 16, 7, true),
    Edit(Edit2, "Edit2", 48, 8),
    Edit(Edit3, "Edit3", 80, 9),
    Edit(Edit4, "Edit4", 112, 10),
    {.id = GroupBox1, .name = "GroupBox1", .kind = K::GroupBox, .parent = Orvanta, .left = 8,
     .top = 8, .width = 121, .height = 73, .caption = "Что подсчетать", .font = F::Form,
     .tabOrder = 11},
    Quantity(pr, "pr", 16, "Периметр", 0, true),
    Quantity(pl, "pl", 32, "Площадь", 1),
    Quantity(ob, "ob", 48, "Объём", 2),
}};
// clang-format on

constexpr bool InTableOrder() {
    // This also catches a missing row. The array would then be filled up at the end with a zeroed
    // entry, whose id is Label1 with index 0 and not 50.
    for (std::size_t i = 0; i < kControls.size(); ++i)
        if (Index(kControls[i].id) != i) return false;
    return true;
}
// Definition and the control model index by ControlId without a search, so two swapped rows would
// silently give each control the other's properties. A new control needs its enumerator, its row
// at the same place and a higher kControlCount.
static_assert(InTableOrder(), "each control sits at the index of its ControlId");

}  // namespace

// The table is a compile-time constant, so the reference stays valid for the whole run and can be
// used even while other globals are being initialised. Walking it gives the creation order, in
// which a frame comes before the buttons placed in it.
const std::array<ControlDefinition, kControlCount>& MainFormControls() { return kControls; }
