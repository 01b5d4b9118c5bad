// A label of the main window: one line of plain text that sizes itself to the text (a single
// space's width when empty) and fills its whole rectangle with its own colour before drawing,
// so a later label that overlaps it paints over it.
#pragma once

#include <QColor>
#include <QLabel>

class FittedLabel : public QLabel {
public:
    // Its size comes with its first caption: measuring text is the costly part of building the
    // window, so a label is measured once, for the caption the window gives it.
    FittedLabel(const QFont& font, QColor textColor, QColor fillColor, QWidget* parent);

    // Shows `text` and resizes to it; the left and top edges stay.
    void SetCaption(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor textColor_;
    QColor fillColor_;
};
