// The main window as tests use it: the control model with the handlers bound, and the error
// display recording its messages instead of showing them.
#pragma once

#include "control_model.h"
#include "main_form_logic.h"

#include <string>
#include <vector>

struct ModelWindow {
    ControlModel model;
    MainFormLogic logic{model};
    std::vector<std::string> errors;

    ModelWindow() {
        model.SetErrorDisplay([this](const std::string& message) { errors.push_back(message); });
    }
};
