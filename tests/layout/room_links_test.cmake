# Configures the planted project of planted_links/, whose rooms link against their order, and
# checks that the room-link check of cmake/panelhost_rooms.cmake stops it naming exactly the
# links that break the order.
#   SOURCE_DIR  the source tree's root
#   WORK_DIR    the build folder to configure in (emptied first)
#   GENERATOR   the CMake generator to configure with
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/layout/planted_links -B ${WORK_DIR}
          -G ${GENERATOR} -DROOMS_CMAKE=${SOURCE_DIR}/cmake/panelhost_rooms.cmake
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(status EQUAL 0)
  message(FATAL_ERROR "The planted project configured, its wrong-way links unnoticed:\n${output}")
endif()

set(expected
  "low_library, of room low, links top_library, of room top, which room low may not include"
  "narrow_library, of part top/narrow, links middle_library, of room middle, which part top/narrow may not include"
  "other_library, of part top/other, links narrow_library, of part top/narrow, which part top/other may not include"
  "top_library, of room top, links narrow_library, of part top/narrow, which room top may not include")
string(REGEX MATCHALL "[^\n]*, of (room|part) [^\n]*" found "${output}")
list(TRANSFORM found STRIP)
list(SORT found)
if(NOT found STREQUAL expected)
  list(JOIN expected "\n" expected_lines)
  list(JOIN found "\n" found_lines)
  message(FATAL_ERROR "Expected the links\n${expected_lines}\nto be named, got\n${found_lines}\n"
                      "from:\n${output}")
endif()
