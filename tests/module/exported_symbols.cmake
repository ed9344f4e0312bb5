# Checks that a module exports exactly the data symbols Linkage and ImportTable.
# Usage: cmake -DNM=<nm> -DMODULE=<QOR_INS.gau> -P exported_symbols.cmake
execute_process(COMMAND ${NM} -D --defined-only ${MODULE}
                OUTPUT_VARIABLE listing ERROR_VARIABLE error RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULE}: ${error}")
endif()

string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(exports "")
foreach(line IN LISTS lines)
  # "<address> <type> <name>"
  string(REGEX REPLACE "^[0-9a-fA-F]* *([A-Za-z]) +(.*)$" "\\2 (\\1)" entry "${line}")
  list(APPEND exports "${entry}")
endforeach()
list(SORT exports)

set(expected "ImportTable (D);Linkage (D)")
if(NOT exports STREQUAL expected)
  message(FATAL_ERROR "${MODULE} exports [${exports}], expected [${expected}]")
endif()
message(STATUS "exports: ${exports}")
