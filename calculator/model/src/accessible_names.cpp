/*
 * Works out what a screen reader is told from the design table and the captions the model holds at
 * that moment; nothing is cached here. A name once fetched therefore goes stale when a caption
 * changes, and NamesChangedBy tells the caller which ones to fetch again. The row table ties each
 * edit to its label for naming, change reports and label lookup alike.
 */
#include "accessible_names.h"

#include "readable_formula.h"

#include <array>
#include <utility>

namespace {

using enum ControlId;

// Written from the drawings themselves: the letters and where each one stands.
constexpr std::array<std::pair<ControlId, std::string_view>, 13> kPictureNames = {{
    {kvadrat, "Квадрат, все стороны a"},
    {krug, "Круг, радиус r"},
    {para, "Параллелограмм: верхняя сторона a, боковая сторона h"},
    {paral, "Прямоугольный параллелепипед: длина a, ширина b"},
    {piramid, "Треугольная пирамида: стороны передней грани a, b, c, высота h"},
    {primo, "Прямоугольник: горизонтальная сторона b, вертикальная сторона a"},
    {romb, "Ромб: сторона a, вертикальная диагональ h"},
    {piramid2, "Усечённая пирамида: верхнее основание s1, нижнее основание s2, боковое ребро h"},
    {tra, "Трапеция, без буквенных обозначений"},
    {tri, "Треугольник: основание a, боковые стороны b и c"},
    {cil, "Цилиндр: высота h, радиус основания пунктиром без буквы"},
    {kub, "Куб, без буквенных обозначений"},
    {okta, "Октаэдр, без буквенных обозначений"},
}};

// Each row: its label, then its edit.
constexpr std::array<std::pair<ControlId, ControlId>, 4> kRows = {
    {{Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}, {Label4, Edit4}}};

// The result is a view into the argument and lives no longer than it does. Text of spaces alone
// gives an empty view; "  12 " gives "12" (first 2, last 3, length 2).
std::string_view TrimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Both rectangles must be in the same parent's coordinates. Touching edges count as inside, which
// n needs: its right edge 16 + 113 = 129 equals that of d, 8 + 121.
bool Holds(const ControlDefinition& frame, const ControlDefinition& control) {
    return control.left >= frame.left && control.top >= frame.top &&
           control.left + control.width <= frame.left + frame.width &&
           control.top + control.height <= frame.top + frame.height;
}

}  // namespace

std::string_view PictureName(ControlId picture) {
    for (const auto& [id, name] : kPictureNames)
        if (id == picture) return name;
    return {};
}

std::string AccessibleName(const ControlModel& model, ControlId id) {
    // The window has no row in the design table, so it must be answered before Definition is
    // called below.
    if (id == Orvanta) return std::string(kMainFormCaption);
    for (const auto& [label, edit] : kRows)
        if (id == edit) return model.Caption(label);
    // for1 is itself a label, so this has to come before the switch, which would return its
    // caption without the exponents.
    if (id == for1) return ReadableFormula(model.Caption(for1), model.Caption(for2));
    switch (Definition(id).kind) {
        case ControlKind::Image: return std::string(PictureName(id));
        case ControlKind::Label: return std::string(TrimSpaces(model.Caption(id)));
        default: return model.Caption(id);
    }
}

std::string_view AccessibleDescription(ControlId id) {
    return id == Orvanta ? std::string_view() : Definition(id).hint;
}

std::vector<ControlId> NamesChangedBy(ControlId changed, Property property) {
    if (property != Property::Caption) return {};
    // The changed control stays in the list even when another takes its name from it: Label2 gives
    // Label2 and Edit2, for2 gives for2 and for1.
    std::vector<ControlId> names = {changed};
    for (const auto& [label, edit] : kRows)
        if (changed == label) names.push_back(edit);
    if (changed == for2) names.push_back(for1);
    return names;
}

std::optional<ControlId> LabelOf(ControlId id) {
    for (const auto& [label, edit] : kRows)
        if (id == edit) return label;
    if (id == Label8) return Label5;
    if (id == for1) return Label6;
    return std::nullopt;
}

ControlId GroupFrameOf(ControlId radioButton) {
    const ControlDefinition& button = Definition(radioButton);
    if (button.parent != Orvanta) return button.parent;
    // The first frame in table order that encloses the button wins. For t (top 128, bottom 145)
    // that is d, which spans 88 to 153; GroupBox1 already ends at 81.
    for (const ControlDefinition& frame : MainFormControls())
        if ((frame.kind == ControlKind::GroupBox || frame.kind == ControlKind::RadioGroup) &&
            frame.parent == Orvanta && Holds(frame, button))
            return frame.id;
    return Orvanta;
}
