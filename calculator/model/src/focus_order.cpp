/*
 * Flattens the tree of frames and their children into one tab sequence, then walks it to find
 * where Tab goes next. The sequence comes from the design alone and is built once; visibility,
 * enabling and checking are read from the model on each call, so the answer follows the current
 * state.
 */
#include "focus_order.h"

#include <algorithm>

namespace {

std::vector<ControlId> ChildrenInTabOrder(ControlId parent) {
    std::vector<ControlId> children;
    // Labels and pictures have tab order -1 and drop out here.
    for (const ControlDefinition& control : MainFormControls())
        if (control.parent == parent && control.tabOrder >= 0) children.push_back(control.id);
    std::stable_sort(children.begin(), children.end(), [](ControlId a, ControlId b) {
        return Definition(a).tabOrder < Definition(b).tabOrder;
    });
    return children;
}

void AppendInTabOrder(ControlId parent, std::vector<ControlId>& sequence) {
    for (ControlId child : ChildrenInTabOrder(parent)) {
        sequence.push_back(child);
        // A frame goes in before its own children, so they follow it directly. A control without
        // children adds nothing, which ends the recursion.
        AppendInTabOrder(child, sequence);
    }
}

}  // namespace

const std::vector<ControlId>& TabSequence() {
    static const std::vector<ControlId> sequence = [] {
        std::vector<ControlId> result;
        AppendInTabOrder(ControlId::Orvanta, result);
        return result;
    }();
    return sequence;
}

bool CanFocus(const ControlModel& model, ControlId id) {
    // The walk goes up through the parents, so hiding or disabling a frame takes its buttons out
    // too. It ends at the window, which has no state; id itself must be a control, as Definition
    // is read below.
    for (ControlId c = id; c != ControlId::Orvanta; c = Definition(c).parent)
        if (!model.Visible(c) || !model.Enabled(c)) return false;
    return Definition(id).tabOrder >= 0;
}

bool IsTabStop(const ControlModel& model, ControlId id) {
    if (!CanFocus(model, id)) return false;
    switch (Definition(id).kind) {
        // The current check counts, not the designed tabStop, so a group offers one stop that
        // moves with the selection.
        case ControlKind::RadioButton: return model.Checked(id);
        case ControlKind::Button:
        case ControlKind::Edit: return Definition(id).tabStop;
        default: return false;
    }
}

std::optional<ControlId> NextTabStop(const ControlModel& model, std::optional<ControlId> from,
                                     bool forward) {
    const std::vector<ControlId>& sequence = TabSequence();
    const auto count = static_cast<std::ptrdiff_t>(sequence.size());
    // One place outside the sequence, so the first step lands on the first or the last entry. A
    // `from` that is not in the sequence, such as a label, leaves it there.
    std::ptrdiff_t position = forward ? -1 : count;
    if (from) {
        const auto found = std::find(sequence.begin(), sequence.end(), *from);
        if (found != sequence.end()) position = found - sequence.begin();
    }
    const std::ptrdiff_t step = forward ? 1 : -1;
    for (std::ptrdiff_t i = 1; i <= count; ++i) {
        // The remainder of a negative number is negative in C++, hence the added count. With 25
        // entries, going back from position 0 gives -1, then 24, the last one. At i == count the
        // search is back at `from`, so a lone tab stop returns itself.
        const std::ptrdiff_t index = ((position + step * i) % count + count) % count;
        if (IsTabStop(model, sequence[index])) return sequence[index];
    }
    return std::nullopt;
}
