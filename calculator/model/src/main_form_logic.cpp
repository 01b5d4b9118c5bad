/*
 * Turns button clicks into writes on the control model, driven by the selection tables. Figure
 * buttons go through SelectFigure and quantity buttons through SwitchQuantity; both find a formula
 * row and hand it to ApplyFormula. They share figure, the code of the current selection, which
 * Button1Click passes to ComputeAnswer with the field texts. SwitchQuantity can check a figure
 * button itself, so SelectFigure may run nested inside it.
 */
#include "main_form_logic.h"

#include "calculation.h"
#include "selection_tables.h"

#include <algorithm>
#include <stdexcept>

using namespace selection;

namespace {

// Index i in both arrays is the same field, and conversion errors number that field i + 1.
constexpr std::array<ControlId, 4> kFieldLabels = {Label1, Label2, Label3, Label4};
constexpr std::array<ControlId, 4> kFields = {Edit1, Edit2, Edit3, Edit4};

// The search result is dereferenced unchecked, so button must be listed in kFigureButtons, as r1
// to r10 are.
const FigureButton& FigureButtonOf(ControlId button) {
    return *std::find_if(kFigureButtons.begin(), kFigureButtons.end(),
                         [&](const FigureButton& b) { return b.button == button; });
}

const QuantitySwitch& QuantitySwitchOf(ControlId button) {
    return *std::find_if(kQuantitySwitches.begin(), kQuantitySwitches.end(),
                         [&](const QuantitySwitch& s) { return s.button == button; });
}

// Null means the figure has no row for that quantity, such as code 7 with Perimeter; code 0
// matches no row at all.
template <std::size_t N>
const FormulaRow* FindRow(const std::array<FormulaRow, N>& rows, std::uint8_t code,
                          Quantity quantity) {
    for (const FormulaRow& row : rows)
        if (row.code == code && row.quantity == quantity) return &row;
    return nullptr;
}

}  // namespace

MainFormLogic::MainFormLogic(ControlModel& model) : model(model) {
    figure = 0;
    const std::array<std::pair<ControlId, void (MainFormLogic::*)()>, 16> handlers = {{
        {Button3, &MainFormLogic::Button3Click},
        {Button2, &MainFormLogic::Button2Click},
        {Button1, &MainFormLogic::Button1Click},
        {r2, &MainFormLogic::r2Click},
        {r3, &MainFormLogic::r3Click},
        {r4, &MainFormLogic::r4Click},
        {r5, &MainFormLogic::r5Click},
        {r6, &MainFormLogic::r6Click},
        {r7, &MainFormLogic::r7Click},
        {r8, &MainFormLogic::r8Click},
        {r9, &MainFormLogic::r9Click},
        {pr, &MainFormLogic::prClick},
        {pl, &MainFormLogic::plClick},
        {ob, &MainFormLogic::obClick},
        {r1, &MainFormLogic::r1Click},
        {r10, &MainFormLogic::r10Click},
    }};
    // The array is local, so each lambda keeps its own copy of the member pointer.
    for (const auto& [id, handler] : handlers)
        model.BindOnClick(id, [this, handler = handler] { (this->*handler)(); });
}

// The bound lambdas hold this, so they are dropped here; model must still be alive at that point.
MainFormLogic::~MainFormLogic() {
    for (const ControlDefinition& def : MainFormControls())
        if (def.hasOnClick) model.BindOnClick(def.id, nullptr);
}

void MainFormLogic::ApplyFields(const FieldLayout& layout) {
    for (std::size_t i = 0; i < 4; ++i) {
        // Tests presence, not content: an empty caption is written, while nullopt keeps the old
        // one.
        if (layout.labels[i]) model.SetCaption(kFieldLabels[i], *layout.labels[i]);
        if (layout.edits[i]) model.SetVisible(kFields[i], *layout.edits[i]);
    }
}

// An id that belongs to no Image control hides every picture.
void MainFormLogic::ShowOnlyPicture(ControlId picture) {
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Image) model.SetVisible(control.id, control.id == picture);
}

void MainFormLogic::ApplyFormula(const FormulaRow& row) {
    ShowOnlyPicture(row.picture);
    model.SetCaption(for1, row.for1);
    // Without a for2 the label keeps what the caller left there; SwitchQuantity empties it
    // beforehand.
    if (row.for2) model.SetCaption(for2, *row.for2);
    ApplyFields(row.fields);
}

// A figure button became checked: store its code, lay out its fields, and show its picture
// and formula for the quantity it reads.
void MainFormLogic::SelectFigure(ControlId button) {
    const FigureButton& selected = FigureButtonOf(button);
    figure = selected.code;
    ApplyFields(selected.fields);
    const auto show = [&](Quantity quantity) {
        if (const FormulaRow* row = FindRow(kFigureFormulas, selected.code, quantity))
            ApplyFormula(*row);
    };
    const bool perimeter = model.Checked(pr), area = model.Checked(pl), volume = model.Checked(ob);
    switch (selected.reading) {
        case QuantityReading::PrOnly: show(perimeter ? Perimeter : Area); break;
        case QuantityReading::EachOfThree:
            // Separate tests, not a chain: if several are checked the last row written wins, and
            // if none is, only the button's own fields are applied.
            if (perimeter) show(Perimeter);
            if (area) show(Area);
            if (volume) show(Volume);
            break;
        case QuantityReading::PlOnly: show(area ? Area : Volume); break;
        case QuantityReading::PrThenPl: show(perimeter ? Perimeter : area ? Area : Volume); break;
        case QuantityReading::Nothing: show(Volume); break;
    }
}

// A quantity button became checked: move the selection off a figure that lacks the quantity,
// re-caption and enable the figure buttons, and show the selected figure's picture and formula.
void MainFormLogic::SwitchQuantity(ControlId button) {
    const QuantitySwitch& to = QuantitySwitchOf(button);
    // A checked r1 counts as code 1 even if its handler never ran and figure is still 0.
    if (model.Checked(r1)) figure = 1;
    if (to.clearsFor2First) model.SetCaption(for2, "");
    // 0 also pads movedCodes under pl, so without the first test a form with no figure selected
    // would jump to r2.
    if (figure != 0 && std::ranges::find(to.movedCodes, figure) != to.movedCodes.end()) {
        model.SetChecked(to.moveTarget, true);  // runs the target's handler here, nested
        figure = to.moveCode;
        if (to.moveFor2) model.SetCaption(for2, *to.moveFor2);
        model.SetCaption(for1, to.moveFor1);
    }
    for (std::size_t i = 0; i < kRecaptioned.size(); ++i)
        model.SetCaption(kRecaptioned[i], to.captions[i]);
    for (std::size_t i = 0; i < kEnabledBySwitch.size(); ++i)
        model.SetEnabled(kEnabledBySwitch[i], to.enabled[i]);
    // Every picture is hidden and the row's one shown again; only the final values are seen.
    const FormulaRow* row = FindRow(kSwitchFormulas, figure, to.quantity);
    ShowOnlyPicture(row ? row->picture : ControlId::Orvanta);
    // Must come after the move and before ApplyFormula. Under pl, code 3 has no for2 of its own
    // and relies on this clearing, while code 2 writes its "2" afterwards and would lose it if the
    // order were swapped.
    if (to.clearsFor2AfterHide) model.SetCaption(for2, "");
    if (row) ApplyFormula(*row);
}

void MainFormLogic::Button3Click() { CloseMainForm(); }

void MainFormLogic::Button2Click() { ShowAboutModal(); }

void MainFormLogic::Button1Click() {
    const std::array<std::string, 4> texts = {model.Text(Edit1), model.Text(Edit2),
                                              model.Text(Edit3), model.Text(Edit4)};
    std::string answer;
    try {
        answer = ComputeAnswer(texts, model.Checked(r1), model.Checked(n), model.Checked(pr),
                               model.Checked(pl), model.Checked(ob), figure);
    } catch (const EConvertError& error) {
        // Fields count from 1, so an error in field 2 takes Label2's caption from index 1; a
        // number outside 1 to 4 has no label, and the exception goes on unchanged.
        if (error.field() < 1 || error.field() > 4) throw;
        // The field is named by the label beside it, as the user sees it.
        throw std::runtime_error(
            FieldErrorMessage(model.Caption(kFieldLabels[error.field() - 1]), error.text()));
    }
    // Reached only when ComputeAnswer returns, so a failed calculation leaves the previous answer
    // in Label8.
    model.SetCaption(Label8, answer);
    AnswerWritten();
}

void MainFormLogic::r1Click() { SelectFigure(r1); }
void MainFormLogic::r2Click() { SelectFigure(r2); }
void MainFormLogic::r3Click() { SelectFigure(r3); }
void MainFormLogic::r4Click() { SelectFigure(r4); }
void MainFormLogic::r5Click() { SelectFigure(r5); }
void MainFormLogic::r6Click() { SelectFigure(r6); }
void MainFormLogic::r7Click() { SelectFigure(r7); }
void MainFormLogic::r8Click() { SelectFigure(r8); }
void MainFormLogic::r9Click() { SelectFigure(r9); }
void MainFormLogic::r10Click() { SelectFigure(r10); }
void MainFormLogic::prClick() { SwitchQuantity(pr); }
void MainFormLogic::plClick() { SwitchQuantity(pl); }
void MainFormLogic::obClick() { SwitchQuantity(ob); }
