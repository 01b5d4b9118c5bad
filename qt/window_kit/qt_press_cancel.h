// Buttons that let go of a mouse press when they lose the keyboard focus, as a desktop's buttons
// do: the mouse went down on one, a key moved the focus on (Tab, an arrow), and now neither
// moving back onto it nor releasing over it clicks it. Qt would press it again as soon as the
// pointer moved on it and click it on the release: a radio button checked behind the focus, or
// Exit pressed after the focus had left it.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractButton;

class PressCancelOnFocusLoss : public QObject {
public:
    using QObject::QObject;
    void Watch(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> cancelled_;  // the button whose press was let go, until the next press
};
