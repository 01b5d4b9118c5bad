// The thirteen image controls show the figure pictures. Kept in a file of its own so that the
// start-up benchmark can link the same program with blank image controls in their place.
#include "error_report.h"
#include "picture_control.h"
#include "qt_controls.h"

QWidget* CreateImageControl(const ControlDefinition& control, QWidget* parent) {
    // A picture that cannot be decoded is reported like an error of a handler.
    [[maybe_unused]] static const bool reporting = [] {
        PictureControl::setErrorReporter(ReportError);
        return true;
    }();
    return new PictureControl(control.name, parent);
}
