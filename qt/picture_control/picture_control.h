// The window's image control: shows one built-in figure picture, fitted into its rectangle
// at the top-left corner, and leaves the rest to the window's background. The header is read
// when the control is made; the pixels are decoded on the first paint and kept.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QWidget>

#include "figure_picture.h"

class PictureControl : public QWidget {
    Q_OBJECT

public:
    // Throws std::out_of_range for an unknown name and JpegError if the header is damaged.
    PictureControl(std::string_view pictureName, QWidget* parent);

    // The picture it shows: its size, and whether and how often it was decoded.
    const FigurePicture& Picture() const { return picture_; }

    // A picture that fails to decode is left blank and its error is handed to the reporter
    // once, after the paint has finished (never from inside it). Without a reporter it goes
    // to qWarning.
    using ErrorReporter = std::function<void(const std::string& message)>;
    static void SetErrorReporter(ErrorReporter reporter);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    FigurePicture picture_;
    bool failed_ = false;
};
