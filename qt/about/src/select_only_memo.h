// The about window's read-only memo. Its text is selected with the mouse and never dragged out:
// like a plain memo, a press inside the selection starts a new selection. A drag would take the
// mouse release away from the memo, which would then go on selecting (and starting drags) on
// its own, even after its window has closed, and the main window's clicks would be lost.
#pragma once

#include <QPlainTextEdit>

class SelectOnlyMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
