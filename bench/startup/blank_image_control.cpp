// The program without its pictures: blank image controls, for measuring what the pictures
// add to the start.
#include "image_control.h"

#include <QWidget>

QWidget* CreateImageControl(const ControlDefinition& control, QWidget* parent) {
    auto* blank = new QWidget(parent);
    blank->resize(control.width, control.height);
    return blank;
}
