/*
 * Compares the main window's widgets with its control model, checks rules that span several
 * controls, and records states for later comparison. The checks return a text naming the first
 * problem, or an empty one when all agree. They walk the same list, MainFormControls, so a control
 * absent from it goes unchecked. Besides the window they read `figure`, which lives outside it, so
 * a snapshot carries that value too.
 */
#include "window_invariants.h"

#include "Unit1.h"
#include "figure.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string_view>

namespace {

std::string Named(const ControlDefinition& control, std::string_view what) {
    return std::string(control.name) + ": " + std::string(what);
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// The null test comes first because the rest dereferences the widget. Checks common to all kinds
// follow, then those of the kind; the casts rely on control.kind matching the widget's real class.
std::string WidgetDisagrees(const TOrvanta& window, const ControlDefinition& control) {
    const QWidget* widget = window.Control(control.id);
    if (!widget) return Named(control, "no widget");
    const ControlState& state = window.Model()[control.id];
    // isVisibleTo tells whether the widget would show if the window did, so a window not yet shown
    // can be checked as well. isEnabled also counts parents: a control inside a disabled one
    // passes only if its own state says disabled.
    if (widget->isVisibleTo(&window) != state.visible) return Named(control, "shown differs");
    if (widget->isEnabled() != state.enabled) return Named(control, "enabled differs");
    if (widget->pos() != QPoint(control.left, control.top)) return Named(control, "moved");
    switch (control.kind) {
        case ControlKind::Label: {
            const auto* label = static_cast<const QLabel*>(widget);
            const QString caption = ToQString(state.caption);
            if (label->text() != caption) return Named(control, "caption differs");
            const QFontMetrics metrics(label->font());
            // An empty caption is measured as one space, so an empty label is still expected to
            // have a space's width.
            const int width =
                metrics.horizontalAdvance(caption.isEmpty() ? QStringLiteral(" ") : caption);
            const QSize text(width, metrics.height());
            // The formula strip keeps the design's height, and for2 reaches as far as the
            // exponents placed by their symbols.
            const bool formula = control.id == ControlId::for1 || control.id == ControlId::for2;
            // With text of 40 by 13 and a design height of 25, a formula label of 52 by 25 passes,
            // while a plain label must be exactly 40 by 13.
            const bool fits = formula
                                  ? label->height() == std::max(text.height(), control.height) &&
                                        label->width() >= text.width()
                                  : label->size() == text;
            if (!fits) return Named(control, "not sized to its text");
            return {};
        }
        case ControlKind::RadioButton:
        case ControlKind::Button: {
            const auto* button = static_cast<const QAbstractButton*>(widget);
            if (button->text() != ToQString(state.caption))
                return Named(control, "caption differs");
            // Only radio buttons have their checked state compared.
            if (control.kind == ControlKind::RadioButton && button->isChecked() != state.checked)
                return Named(control, "checked differs");
            break;
        }
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup:
            if (static_cast<const QGroupBox*>(widget)->title() != ToQString(state.caption))
                return Named(control, "caption differs");
            break;
        case ControlKind::Edit:
            if (static_cast<const QLineEdit*>(widget)->text().toStdString() != state.text)
                return Named(control, "text differs");
            break;
        case ControlKind::Image: break;
    }
    // Labels have returned by now, since their size follows the text; the other kinds must keep
    // the design's size.
    if (widget->size() != QSize(control.width, control.height)) return Named(control, "resized");
    return {};
}

// Counts only buttons whose direct parent is `parent`, so those inside a group box do not count
// for the window itself.
int CheckedIn(const ControlModel& model, ControlId parent) {
    int checked = 0;
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::RadioButton && control.parent == parent)
            checked += model.Checked(control.id);
    return checked;
}

}  // namespace

std::string WidgetsDisagreeWithModel(const TOrvanta& window) {
    for (const ControlDefinition& control : MainFormControls())
        if (std::string problem = WidgetDisagrees(window, control); !problem.empty())
            return problem;
    return {};
}

// Exactly one picture must show, judged by the widgets, and each of the three groups must have
// exactly one checked button, judged by the model. Last, `figure` must match the checked figure
// button.
std::string ModelRulesBroken(const TOrvanta& window) {
    const ControlModel& model = window.Model();
    int pictures = 0;
    for (const ControlDefinition& control : MainFormControls())
        if (control.kind == ControlKind::Image)
            pictures += window.Control(control.id)->isVisibleTo(&window);
    if (pictures != 1) return std::to_string(pictures) + " pictures shown";
    for (ControlId group : {ControlId::c, ControlId::GroupBox1, ControlId::Orvanta})
        if (CheckedIn(model, group) != 1)
            return std::to_string(CheckedIn(model, group)) + " buttons checked in the group of " +
                   (group == ControlId::Orvanta ? std::string("n and t")
                                                : std::string(Definition(group).name));
    using enum ControlId;
    // Entry 0 only fills the place, so that the code is the index: 3 gives r3.
    constexpr ControlId kByCode[] = {ControlId::Orvanta, r1, r2, r3, r4, r5, r6, r7, r8, r9, r10};
    // Zero is accepted only while r1 is checked.
    const bool startValue = figure == 0 && model.Checked(ControlId::r1);
    // The range tests stand before the lookup, so the table is read only for 1 to 10; a value of
    // 11 is reported without touching it.
    if (!startValue && (figure > 10 || figure == 0 || !model.Checked(kByCode[figure])))
        return "figure is " + std::to_string(figure) + " but another figure button is checked";
    return {};
}

// States are stored by Index of the control's id, so two snapshots line up control by control.
ModelSnapshot TakeSnapshot(const TOrvanta& window) {
    ModelSnapshot snapshot;
    for (const ControlDefinition& control : MainFormControls())
        snapshot.controls[Index(control.id)] = window.Model()[control.id];
    snapshot.figure = figure;
    return snapshot;
}

// Names the first control that differs but not which of its fields, and mentions `figure` only
// when no control differs. A field added to ControlState goes unnoticed until it is compared here.
std::string SnapshotDifference(const ModelSnapshot& before, const ModelSnapshot& after) {
    for (const ControlDefinition& control : MainFormControls()) {
        const ControlState& a = before.controls[Index(control.id)];
        const ControlState& b = after.controls[Index(control.id)];
        if (a.caption != b.caption || a.text != b.text || a.visible != b.visible ||
            a.enabled != b.enabled || a.checked != b.checked)
            return Named(control, "changed");
    }
    if (before.figure != after.figure) return "figure changed";
    return {};
}
