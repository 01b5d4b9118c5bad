# The about window, built into the window library.
target_sources(orvanta_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.h
  ${CMAKE_CURRENT_LIST_DIR}/Unit2.cpp
  ${CMAKE_CURRENT_LIST_DIR}/author.h
  ${CMAKE_CURRENT_LIST_DIR}/click_label.h
  ${CMAKE_CURRENT_LIST_DIR}/click_label.cpp
  ${CMAKE_CURRENT_LIST_DIR}/accessible_link.h
  ${CMAKE_CURRENT_LIST_DIR}/accessible_link.cpp)
target_include_directories(orvanta_gui PUBLIC ${CMAKE_CURRENT_LIST_DIR})
