#pragma once
// The about window: a fixed dialog describing the program, naming its author
// and offering the two links. Created hidden once at start-up, shown modally
// by the main window's About button, only hidden when closed.

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm2 : public QDialog {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    // Runs the window modally and returns its modal result, which is always mrCancel.
    // Raises an error when the window is already shown.
    int ShowModal();

    QPlainTextEdit* Memo1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;

public slots:
    void Button1Click();
    void Label3Click();
    void Label4Click();

protected:
    // Every way of closing (the button, the close box, Alt+F4) ends the run with mrCancel.
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Modal results: how a modal run of a window ended (the toolkit's names, form_definition.h).
inline constexpr int mrNone = 0;
inline constexpr int mrCancel = 2;

extern TForm2* Form2;
