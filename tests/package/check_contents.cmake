# Unpacks a package into a fresh folder and compares the files in it with the expected set:
# each of FILES, and every guide file of GUIDES (the source tree's docs/, those matching
# GUIDE_PATTERNS) under docs/, all in the one folder TOP; nothing missing, nothing else.
#   ARCHIVE  the package      UNPACK  the folder to unpack into (emptied first)
file(REMOVE_RECURSE ${UNPACK})
file(MAKE_DIRECTORY ${UNPACK})
file(ARCHIVE_EXTRACT INPUT ${ARCHIVE} DESTINATION ${UNPACK})

file(GLOB top_entries RELATIVE ${UNPACK} LIST_DIRECTORIES true ${UNPACK}/*)
if(NOT top_entries STREQUAL TOP)
  message(FATAL_ERROR "${ARCHIVE} holds \"${top_entries}\" at its top, expected the one folder ${TOP}")
endif()

set(expected ${FILES})
foreach(pattern IN LISTS GUIDE_PATTERNS)
  file(GLOB_RECURSE guides RELATIVE ${GUIDES} LIST_DIRECTORIES false ${GUIDES}/${pattern})
  list(TRANSFORM guides PREPEND docs/)
  list(APPEND expected ${guides})
endforeach()
file(GLOB_RECURSE found RELATIVE ${UNPACK}/${TOP} LIST_DIRECTORIES false ${UNPACK}/${TOP}/*)

set(missing ${expected})
set(unexpected ${found})
if(found)
  list(REMOVE_ITEM missing ${found})
endif()
if(expected)
  list(REMOVE_ITEM unexpected ${expected})
endif()
list(SORT found)
string(REPLACE ";" "\n  " listing "${found}")
if(missing OR unexpected)
  string(REPLACE ";" ", " missing "${missing}")
  string(REPLACE ";" ", " unexpected "${unexpected}")
  message(FATAL_ERROR "${ARCHIVE}:\n  missing: ${missing}\n  unexpected: ${unexpected}\n"
                      "holds:\n  ${listing}")
endif()
message(STATUS "${ARCHIVE} holds what belongs in it:\n  ${listing}")
