# Runs a command and checks its exit status and its output (stdout and stderr together).
#   COMMAND   the command and its arguments, separated by "|"
#   STATUS    the exit status expected
#   MATCH     regular expressions the output must match, separated by "|~|"
string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(output "${out}${err}")
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${STATUS}; output:\n${output}")
endif()
string(REPLACE "|~|" ";" patterns "${MATCH}")
foreach(pattern IN LISTS patterns)
  if(NOT output MATCHES "${pattern}")
    message(FATAL_ERROR "output does not match \"${pattern}\":\n${output}")
  endif()
endforeach()
message(STATUS "exit status ${status} as expected; output:\n${output}")
