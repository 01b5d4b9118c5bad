// A captioned frame (the group boxes c and GroupBox1, and the empty radio-group frame d),
// drawn as the design expects: an etched line whose top runs through the middle of the
// caption, with the caption on the window colour at the top left.
#pragma once

#include <QGroupBox>

class CaptionedFrame : public QGroupBox {
public:
    explicit CaptionedFrame(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
