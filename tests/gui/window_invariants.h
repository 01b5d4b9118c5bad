// What must hold of the real main window between any two events. Each check returns a text
// naming the first thing that does not hold, or an empty text when everything holds.
#pragma once

#include "control_model.h"

#include <array>
#include <cstdint>
#include <string>

class TOrvanta;

// Every one of the 51 widgets shows what the control model holds (shown, enabled, checked,
// caption, text) and keeps its designed place; labels are as large as their text.
std::string WidgetsDisagreeWithModel(const TOrvanta& window);

// Exactly one picture is shown, each radio group has one checked button, and `figure` is the
// code of the checked figure button (or still 0 with r1 checked, before any handler set it).
std::string ModelRulesBroken(const TOrvanta& window);

// Everything a handler can change, to see that nothing changes while a modal window is up.
struct ModelSnapshot {
    std::array<ControlState, kControlCount> controls;
    std::uint8_t figure = 0;
};
ModelSnapshot TakeSnapshot(const TOrvanta& window);
// The first control whose state differs, or a note that `figure` differs; empty when equal.
std::string SnapshotDifference(const ModelSnapshot& before, const ModelSnapshot& after);
