// What the accessibility layer reads of the main window: the control model it shows and its
// widgets by the design's control ids. The window fills this table as it builds its widgets and
// calls the accessibility layer; the layer reads the table and never calls the window.
#pragma once

#include "control_model.h"
#include "form_definition.h"

#include <array>
#include <optional>

class QObject;
class QWidget;

class AccessibleWindow {
public:
    const ControlModel& Model() const { return *model_; }
    QWidget* Control(ControlId id) const { return controls_[Index(id)]; }
    // The control id of one of the window's widgets; none for any other object.
    std::optional<ControlId> ControlOf(const QObject* widget) const;

protected:
    explicit AccessibleWindow(const ControlModel& model) : model_(&model) {}
    ~AccessibleWindow() = default;
    void SetControl(ControlId id, QWidget* widget) { controls_[Index(id)] = widget; }

private:
    const ControlModel* model_;
    std::array<QWidget*, kControlCount> controls_{};
};
