# The Debian package's own files, beside the programs and guides of the "system" component
# (cmake/packaging.cmake), as Debian's policy and its checker, lintian, ask for them:
#   /usr/share/doc/qor-ins/copyright     machine-readable, its licence text read from LICENSE;
#   /usr/share/doc/qor-ins/changelog.gz  packaging/debian/changelog, whose newest entry names
#                                        this version and the maintainer;
#   /usr/share/man/man1/PROGRAM.1.gz     a manual page for each program in /usr/bin, made from
#                                        its help texts by help2man (cmake/man_page.cmake).
# Sets CPACK_DEBIAN_PACKAGE_MAINTAINER from the changelog.

# --- the changelog: its newest entry is this release ----------------------------------------
set(changelog ${PROJECT_SOURCE_DIR}/packaging/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^qor-ins \\(([^)]+)\\) ")
  message(FATAL_ERROR "${changelog}: the first line is not an entry of qor-ins: ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${changelog}: the newest entry is version ${CMAKE_MATCH_1}, the project "
                      "${PROJECT_VERSION}: add an entry for this release")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- (.+ <[^>]+>)  ")
    set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CMAKE_MATCH_1})
    break()
  endif()
endforeach()
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "${changelog}: the newest entry has no \" -- NAME <ADDRESS>  DATE\" line")
endif()

set(debian_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
set(doc_dir share/doc/qor-ins)
add_custom_command(
  OUTPUT ${debian_dir}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${debian_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${debian_dir}/changelog
  # -n: no name or time in the header, so the same changelog compresses to the same bytes.
  COMMAND gzip -9nf ${debian_dir}/changelog
  DEPENDS ${changelog}
  COMMENT "Compressing the Debian changelog"
  VERBATIM)

# --- the copyright file: LICENSE's notice and text in Debian's machine-readable form -------
set(license ${PROJECT_SOURCE_DIR}/LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${license})
file(READ ${license} license_text)
if(NOT license_text MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.+)$")
  message(FATAL_ERROR "${license}: expected \"MIT License\", a copyright line and the licence")
endif()
set(holder ${CMAKE_MATCH_1})
string(STRIP "${CMAKE_MATCH_2}" terms)
# Continuation lines of a field start with a space; an empty one is " .".
string(REGEX REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
file(WRITE ${debian_dir}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: qor-ins

Files: *
Copyright: ${holder}
License: Expat
 ${terms}
")

# --- manual pages, one per program in /usr/bin ------------------------------------------------
find_program(INS_HELP2MAN help2man)
set(man_pages "")
if(INS_HELP2MAN)
  add_custom_command(
    OUTPUT ${debian_dir}/panelhost.1.gz
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:panelhost>
            "-DNAME=stand-in panel host for the QOR INS gauge module"
            -DCOMMANDS=run,fly,window,plan -DHELP2MAN=${INS_HELP2MAN}
            -DOUTPUT=${debian_dir}/panelhost.1.gz -P ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    DEPENDS panelhost ${PROJECT_SOURCE_DIR}/cmake/man_page.cmake
    COMMENT "Writing panelhost's manual page from its help texts"
    VERBATIM)
  list(APPEND man_pages ${debian_dir}/panelhost.1.gz)
else()
  message(WARNING "help2man is missing: the Debian package will have no manual page "
                  "(scripts/install-deps.sh installs it)")
endif()

add_custom_target(debian_package_files ALL
                  DEPENDS ${debian_dir}/changelog.gz ${man_pages})
install(FILES ${debian_dir}/copyright ${debian_dir}/changelog.gz DESTINATION ${doc_dir}
        COMPONENT system)
if(man_pages)
  install(FILES ${man_pages} DESTINATION share/man/man1 COMPONENT system)
endif()
