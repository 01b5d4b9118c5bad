# The main window without the window: its design, the control model with the radio-button
# rules, and the handlers (figure selection, quantity switching, Compute). No Qt.
add_library(orvanta_model STATIC
  ${CMAKE_CURRENT_LIST_DIR}/form_definition.cpp
  ${CMAKE_CURRENT_LIST_DIR}/control_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/main_form_logic.cpp
  ${CMAKE_CURRENT_LIST_DIR}/figure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/readable_formula.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_names.cpp)
target_include_directories(orvanta_model PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvanta_model PUBLIC orvanta_core)
