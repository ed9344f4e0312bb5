# Writes a program's manual page from its own help texts, so the page says what --help says:
# help2man reads `PROGRAM --help` and `PROGRAM --version`, and each of COMMANDS (separated by
# commas) adds a section with `PROGRAM COMMAND --help` as it prints it. The page is compressed
# as Debian keeps them.
#   cmake -DPROGRAM=path -DNAME="one line" [-DCOMMANDS=run,fly] -DHELP2MAN=path
#         -DOUTPUT=dir/program.1.gz -P man_page.cmake
foreach(required PROGRAM NAME HELP2MAN OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "man_page.cmake: ${required} is not set")
  endif()
endforeach()

string(REGEX REPLACE "\\.gz$" "" page ${OUTPUT})
get_filename_component(program_name ${PROGRAM} NAME)

# Text as roff reads it literally: backslashes escaped, hyphens kept as the minus signs that
# options are typed with, and no line taken for a request.
function(roff_literal text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(REPLACE "," ";" COMMANDS "${COMMANDS}")
set(include_text "")
if(COMMANDS)
  string(APPEND include_text "[COMMANDS]\n")
  foreach(command IN LISTS COMMANDS)
    execute_process(COMMAND ${PROGRAM} ${command} --help
                    OUTPUT_VARIABLE help RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR help STREQUAL "")
      message(FATAL_ERROR "${program_name} ${command} --help failed (${status})")
    endif()
    roff_literal("${help}" help)
    string(APPEND include_text ".SS \"${program_name} ${command}\"\n.nf\n${help}.fi\n")
  endforeach()
endif()
set(include_file ${page}.include)
file(WRITE ${include_file} "${include_text}")

execute_process(COMMAND ${HELP2MAN} --no-info --section 1 --name ${NAME}
                        --include ${include_file} --output ${page} ${PROGRAM}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man failed on ${PROGRAM} (${status})")
endif()
# -n: no name or time in the header, so the same page compresses to the same bytes.
execute_process(COMMAND gzip -9nf ${page} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip failed on ${page} (${status})")
endif()
file(REMOVE ${include_file})
