// An edit of the main window: one line of text of any length. Text pasted (Ctrl+V, Shift+Insert,
// the context menu, the middle button) or dropped into it keeps its first line only, as in a
// single-line edit of the design's toolkit: a line copied from a terminal or a spreadsheet cell
// ("2.5\n", "2.5\r\n") arrives as the number alone, and "1\n2" as "1".
#pragma once

#include <QClipboard>
#include <QLineEdit>

// `text` up to its first line break (LF, CR, or Unicode's line or paragraph separator).
QString FirstLine(const QString& text);

class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(QWidget* parent);

    // Puts the first line of the clipboard's text (or X11's selection's) in place of the
    // selection, or at the cursor.
    void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
