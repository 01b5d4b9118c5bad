// Label8, the answer. It looks and sizes itself like every other label, and its text can be
// selected with the mouse (a drag, or a double click on the number) and copied with Ctrl+C or the
// context menu's "Копировать". It takes no keyboard focus: Tab never stops on it, and selecting
// leaves the focus where it was. Ctrl+C copies the selection, or the whole answer when nothing is
// selected, wherever the focus is but in an edit, which copies its own selection: so a keyboard
// user copies the answer from any button.
#pragma once

#include "qt_label.h"

class AnswerLabel : public FittedLabel {
public:
    AnswerLabel(const QFont& font, Tint tint, Backdrop backdrop, QWidget* parent);

    // A new text drops the selection.
    void SetCaption(const QString& text) override;
    QString SelectedText() const;
    // The selection, or else the whole answer without the spaces that right-align it.
    QString CopiedText() const;
    // Puts CopiedText() on the clipboard; nothing while there is no answer.
    void Copy() const;

protected:
    void DrawText(QPainter& painter) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int PositionAt(qreal x) const;  // the character boundary nearest to x
    qreal XOf(int position) const;
    void Select(int anchor, int cursor);

    int anchor_ = 0;
    int cursor_ = 0;
};
