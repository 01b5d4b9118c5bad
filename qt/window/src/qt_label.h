// A label of the main window: one line of plain text that sizes itself to the text (a single
// space's width when empty) and fills its whole rectangle with its own colour before drawing,
// so a later label that overlaps it paints over it. Its colours are taken from the palette
// whenever it is drawn (qt_look.h).
#pragma once

#include "qt_look.h"

#include <QLabel>

class FittedLabel : public QLabel {
public:
    // Its size comes with its first caption: measuring text is the costly part of building the
    // window, so a label is measured once, for the caption the window gives it.
    FittedLabel(const QFont& font, Tint tint, Backdrop backdrop, QWidget* parent);

    // Shows `text` and resizes to it; the left and top edges stay.
    virtual void SetCaption(const QString& text);
    // Takes the size the text needs now and repaints.
    void Refit();

protected:
    // The text's width and the font's height; a space's width for an empty text.
    virtual QSize FittedSize() const;
    // Draws the text in the text colour, its baseline at the font's ascent.
    virtual void DrawText(QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;

private:
    Tint tint_;
    Backdrop backdrop_;
};
