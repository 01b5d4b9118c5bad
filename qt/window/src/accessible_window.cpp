/*
 * Finds a widget's control id by comparing pointers along controls_, whose index is the id.
 */
#include "accessible_window.h"

#include <QWidget>

std::optional<ControlId> AccessibleWindow::ControlOf(const QObject* widget) const {
    for (std::size_t i = 0; i < kControlCount; ++i)
        if (controls_[i] == widget) return static_cast<ControlId>(i);
    return std::nullopt;
}
