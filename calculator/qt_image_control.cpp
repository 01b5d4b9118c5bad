// The thirteen image controls show the figure pictures. Kept in a file of its own so that the
// start-up benchmark can link the same program with blank image controls in their place.
#include "picture_control.h"
#include "qt_controls.h"

QWidget* CreateImageControl(const ControlDefinition& control, QWidget* parent) {
    return new PictureControl(control.name, parent);
}
