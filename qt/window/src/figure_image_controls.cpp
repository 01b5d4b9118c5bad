// The thirteen image controls show the figure pictures.
#include "error_report.h"
#include "image_control.h"
#include "picture_control.h"

QWidget* CreateImageControl(const ControlDefinition& control, QWidget* parent) {
    // A picture that cannot be decoded is reported like an error of a handler.
    [[maybe_unused]] static const bool reporting = [] {
        PictureControl::SetErrorReporter(ReportError);
        return true;
    }();
    return new PictureControl(control.name, parent);
}
