/*
 * Copies the names that accessible_names.h derives from the control model onto the widgets, where
 * the accessible interfaces read them. DescribeControls fills in everything once;
 * ReportAccessibleChange then updates only names that differ, using the name stored on the widget
 * as the old value. AnnounceAnswer asks the model instead of the widgets, so its text does not
 * depend on that update.
 */
#include "qt_accessible_names.h"

#include "accessible_names.h"
#include "accessible_window.h"
#include "qt_accessible_interfaces.h"

#include <QAccessible>
#include <QLabel>

namespace {

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

void DescribeControls(const AccessibleWindow& window) {
    for (const ControlDefinition& control : MainFormControls()) {
        QWidget* widget = window.Control(control.id);
        widget->setAccessibleName(ToQString(AccessibleName(window.Model(), control.id)));
        if (const std::string_view description = AccessibleDescription(control.id);
            !description.empty())
            widget->setAccessibleDescription(ToQString(description));
        // LabelOf must name a control built as a QLabel, since the cast is unchecked.
        if (const auto label = LabelOf(control.id))
            static_cast<QLabel*>(window.Control(*label))->setBuddy(widget);
    }
}

void ReportAccessibleChange(const AccessibleWindow& window, ControlId id, Property property) {
    for (ControlId renamed : NamesChangedBy(id, property)) {
        QWidget* widget = window.Control(renamed);
        const QString before = widget->accessibleName();
        const QString after = ToQString(AccessibleName(window.Model(), renamed));
        // A change that leaves the name as it was sends no event.
        if (after == before) continue;
        widget->setAccessibleName(after);
        if (renamed == ControlId::Label8) {
            // Sent after the rename because AccessibleLabel serves its text from the accessible
            // name: a reader that asks back now gets `after`. Position 0 with both full strings
            // replaces the whole text.
            QAccessibleTextUpdateEvent event(widget, 0, before, after);
            QAccessible::updateAccessibility(&event);
        }
    }
}

void AnnounceAnswer(const AccessibleWindow& window) {
    auto* answer = static_cast<QLabel*>(window.Control(ControlId::Label8));
    Announce(answer, ToQString(AccessibleName(window.Model(), ControlId::Label5)) + ' ' +
                         ToQString(AccessibleName(window.Model(), ControlId::Label8)));
}
