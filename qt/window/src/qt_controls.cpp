/*
 * Turns one control definition into a configured widget. CreateControl has CreateWidget pick the
 * class by kind, and CreateLabel pick among the label classes by id, then applies the name,
 * position, cursor and hint common to all kinds. Labels get font and colours through their
 * constructors, other widgets their font and size afterwards. Definitions must arrive in design
 * order, since for2 needs the finished for1.
 */
#include "qt_controls.h"

#include "hint_timing.h"
#include "image_control.h"
#include "qt_answer_label.h"
#include "qt_compact_caption_style.h"
#include "qt_formula_strip.h"
#include "qt_frame.h"
#include "qt_label.h"
#include "qt_look.h"
#include "qt_radio_button.h"
#include "qt_single_line_edit.h"
#include "qt_text.h"

#include <QPushButton>

namespace {

QWidget* CreateLabel(const ControlDefinition& control, QWidget* parent) {
    const QFont font = FontFor(control.font);
    const Tint text = TintFor(control.font);
    const Backdrop fill = control.menuColor ? Backdrop::Menu : Backdrop::ButtonFace;
    switch (control.id) {
        case ControlId::for1: return new FormulaLabel(font, text, fill, control.height, parent);
        case ControlId::for2: {
            // for1 comes before for2 in the design, so it exists already.
            auto* formula = dynamic_cast<FormulaLabel*>(
                parent->findChild<QLabel*>(QStringLiteral("for1"), Qt::FindDirectChildrenOnly));
            // The search sees direct children only, so both formula labels must be created with
            // the same parent.
            Q_ASSERT(formula);
            return new ExponentLabel(font, text, fill, control.height, formula, parent);
        }
        case ControlId::Label8: return new AnswerLabel(font, text, fill, parent);
        default: return new FittedLabel(font, text, fill, parent);
    }
}

// CreateControl uses the result without a null check, so a new kind needs its own case here.
QWidget* CreateWidget(const ControlDefinition& control, QWidget* parent) {
    switch (control.kind) {
        case ControlKind::Label: return CreateLabel(control, parent);
        case ControlKind::Image: return CreateImageControl(control, parent);
        case ControlKind::GroupBox:
        case ControlKind::RadioGroup: return new CaptionedFrame(parent);
        case ControlKind::RadioButton: return new ModelRadioButton(parent);
        case ControlKind::Button: return new QPushButton(parent);
        case ControlKind::Edit: return new SingleLineEdit(parent);
    }
    return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlDefinition& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    // More than a label for debugging: for2 finds for1 by this name.
    widget->setObjectName(ToQString(control.name));
    widget->move(control.left, control.top);
    // A label's size is left to its own class, so the design's width and height are not forced on
    // it. For the two formula labels the height goes in through the constructor.
    if (control.kind != ControlKind::Label) {
        widget->resize(control.width, control.height);
        widget->setFont(FontFor(control.font));
    }
    // n and t, in the frame d.
    if (control.kind == ControlKind::RadioButton && control.parent == ControlId::Orvanta)
        widget->setStyle(CompactCaptionStyle(parent));
    // By now n and t share one style object: the first of them creates it under `parent` and the
    // second finds it there, which works because both have the same parent.
    if (control.handCursor) widget->setCursor(Qt::PointingHandCursor);
    // Without a hint the widget keeps Qt's defaults and shows no tooltip of its own.
    if (!control.hint.empty()) {
        widget->setToolTip(ToQString(control.hint));
        widget->setToolTipDuration(kHintDurationMs);
    }
    return widget;
}
