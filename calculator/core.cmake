# orvanta_core: the calculation behind "Вычислить" — number conversions, formulas, errors.
# Plain C++, no Qt. The floating-point flags are its fault detector, so the compiler must keep
# every operation where the source puts it and round as the program does at run time.
add_library(orvanta_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/calculation_errors.cpp
  ${CMAKE_CURRENT_LIST_DIR}/compute_answer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/number_to_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_by_power_of_ten.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_to_number.cpp
)
target_include_directories(orvanta_core PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_options(orvanta_core PRIVATE
  -frounding-math -ftrapping-math -fno-math-errno -ffp-contract=off)
if(NOT CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i[3-6]86")
  message(FATAL_ERROR "orvanta_core needs the x87 extended format of x86 processors")
endif()
if(ORVANTA_FUZZ)
  # Coverage feedback and sanitizers inside the library too; whatever links it gets the runtimes.
  target_compile_options(orvanta_core PRIVATE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_link_options(orvanta_core INTERFACE -fsanitize=address,undefined)
endif()
