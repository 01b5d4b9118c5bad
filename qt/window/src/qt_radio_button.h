// A radio button whose checked state only the control model sets: a click or a key reports
// itself through clicked() and leaves the state alone, so the group rules and the handlers
// run in one place and Qt's own grouping never unchecks anything.
#pragma once

#include <QRadioButton>

class ModelRadioButton : public QRadioButton {
public:
    explicit ModelRadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override {}
};
