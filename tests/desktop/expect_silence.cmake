# Runs COMMAND (a list) and fails unless it exits with 0 and says nothing on stderr, nor on
# stdout other than SUCCESS_LINE: validators report hints and warnings while still exiting 0.
# Lines that match TOLERATED (a regular expression, if given) are left out of stdout first.
execute_process(COMMAND ${COMMAND}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(TOLERATED)
  string(REGEX REPLACE "(^|\n)${TOLERATED}(\n|$)" "\\1" out "${out}")
endif()
string(STRIP "${out}" out)
string(STRIP "${err}" err)
if(NOT result EQUAL 0 OR NOT out STREQUAL "${SUCCESS_LINE}" OR NOT err STREQUAL "")
  message(FATAL_ERROR "${COMMAND}\nexit: ${result}\n${out}\n${err}")
endif()
