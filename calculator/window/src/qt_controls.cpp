/*
 * Builds the Qt widget for one control of the design. CreateWidget picks the class by kind, then
 * CreateControl applies what the kinds share: name, position, cursor and hint. Size and font come
 * from the definition too, except for labels, which get their font when made and their size from
 * their caption.
 */
#include "qt_controls.h"

#include "hint_timing.h"
#include "image_control.h"
#include "qt_frame.h"
#include "qt_label.h"
#include "qt_look.h"
#include "qt_radio_button.h"
#include "qt_text.h"

#include <QLineEdit>
#include <QPushButton>

#include <limits>

namespace {

QWidget* CreateWidget(const ControlDefinition& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::Label:
            // A label paints its own background, so it needs the colour of what lies behind it:
            // the menu colour where the definition asks for it, otherwise the button face.
            return new FittedLabel(FontFor(control.font), TextColorFor(control.font),
                                   control.menuColor ? QColor(kMenuColor) : ButtonFaceColor(),
                                   parent);
        case ControlKind::Image: return CreateImageControl(control, parent);
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup: return new CaptionedFrame(parent);
        case ControlKind::RadioButton: return new ModelRadioButton(parent);
        case ControlKind::Button: return new QPushButton(parent);
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            // QLineEdit would otherwise cut the text at 32767 characters.
            edit->setMaxLength(std::numeric_limits<int>::max());  // no limit: any text can be typed
            return edit;
        }
    }
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlDefinition& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    widget->setObjectName(ToQString(control.name));
    widget->move(control.left, control.top);
    // Resizing a label here would be undone by its first caption.
    if (control.kind != ControlKind::Label) {
        widget->resize(control.width, control.height);
        widget->setFont(FontFor(control.font));
    }
    if (control.handCursor) widget->setCursor(Qt::PointingHandCursor);
    if (!control.hint.empty()) {
        widget->setToolTip(ToQString(control.hint));
        widget->setToolTipDuration(kHintDurationMs);
    }
    return widget;
}
