// What the accessibility layer reads of the main window: the control model it shows and its
// widgets by the design's control ids. The window implements this, and calls the accessibility
// layer; the layer knows the window only through this, never the reverse.
#pragma once

#include "control_model.h"

#include <optional>

class QObject;
class QWidget;

class AccessibleWindow {
public:
    virtual const ControlModel& Model() const = 0;
    virtual QWidget* Control(ControlId id) const = 0;
    // The control id of one of the window's widgets; none for any other object.
    virtual std::optional<ControlId> ControlOf(const QObject* widget) const = 0;

protected:
    ~AccessibleWindow() = default;
};
