# The release packages, made by CPack (`cmake --build --preset NAME --target package`, or the
# workflow's package step):
#   Windows: a zip of QOR_INS.gau and FSSOUND.DLL for the simulator, panelhost.exe in a folder
#            of its own with what it finds beside itself, a README of its own saying where
#            each file goes, the licence and the guides;
#   Linux:   a tarball of panelhost with the module, the sound stand-in, the sample route, the
#            README, the licence and the guides, all in one folder: it runs from wherever it is
#            unpacked, without root, and the package test runs it so;
#            and a Debian package of the same files, installed into the system by
#            `apt-get install ./qor-ins_VERSION_ARCH.deb`, which brings the libraries the
#            binaries need (found from them by dpkg-shlibdeps) and the fonts panelhost draws with.
# The program's folder holds what it finds beside itself, as in the build tree: panelhost finds
# QOR_INS.gau, examples/sample-route.PLN and the sound libraries there
# (panelhost/modulehost/beside_program.h): the counting stand-in beside itself and the one that
# plays, for `window`, in sound/. The tarball's folder is its top; the Debian package's
# is /usr/libexec/qor-ins, with /usr/bin/panelhost a link to the program there.
# The guides, their pictures and the scenarios that draw them: whatever docs/ holds of these
# kinds, in its own folders. The package test expects every such file of the source tree's docs/
# in the packages.
set(INS_GUIDE_PATTERNS *.md *.png *.jpg *.jpeg *.gif *.svg *.scn)
set(guide_patterns "")
foreach(pattern IN LISTS INS_GUIDE_PATTERNS)
  list(APPEND guide_patterns PATTERN ${pattern})
endforeach()

# Installs the README and the guides, taken when the package is made, so that guides added since
# the build was configured go in too.
function(ins_install_guides readme_destination component)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${readme_destination}
          COMPONENT ${component})
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${readme_destination}/docs OPTIONAL
          COMPONENT ${component} FILES_MATCHING ${guide_patterns})
endfunction()

# Installs panelhost with what it finds beside itself into `program_destination`.
function(ins_install_host program_destination component)
  install(TARGETS panelhost RUNTIME DESTINATION ${program_destination} COMPONENT ${component})
  # A Windows DLL is a runtime file, the module (a loadable module) a library file.
  install(TARGETS qor_ins fssound
          LIBRARY DESTINATION ${program_destination} COMPONENT ${component}
          RUNTIME DESTINATION ${program_destination} COMPONENT ${component})
  if(TARGET fssound_sdl)
    install(TARGETS fssound_sdl LIBRARY DESTINATION ${program_destination}/sound
            COMPONENT ${component})
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/examples/sample-route.PLN
          DESTINATION ${program_destination}/examples COMPONENT ${component})
  # The project's own aircraft, which a FlightGear that panelhost starts can fly
  # (panelhost/flightgear/flightgear_launcher.h finds them beside the program).
  if(TARGET panelhost_flightgear_launch)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/panelhost/flightgear/aircraft/
            DESTINATION ${program_destination}/flightgear/aircraft COMPONENT ${component})
  endif()
endfunction()

if(WIN32)
  # For the simulator: the module and FSSOUND.DLL, the library that plays the click. For the
  # panel builder: panelhost.exe in a folder of its own, with the counting stand-in of the same
  # file name beside it. The zip's README says where each goes.
  install(TARGETS fssound_waveout RUNTIME DESTINATION .)
  install(TARGETS qor_ins LIBRARY DESTINATION .)
  ins_install_host(panelhost Unspecified)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/windows/README.md ${PROJECT_SOURCE_DIR}/LICENSE
          DESTINATION .)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs OPTIONAL
          FILES_MATCHING ${guide_patterns})
  set(INS_PACKAGE_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(INS_PACKAGE_PLATFORM win32)
  else()
    set(INS_PACKAGE_PLATFORM win64)
  endif()
elseif(TARGET panelhost)
  # Two layouts, one a component, each package taking its own (cmake/package_layouts.cmake):
  # "folder", everything in the tarball's one folder; "system", the Debian package's.
  ins_install_host(. folder)
  ins_install_guides(. folder)
  install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . COMPONENT folder)
  ins_install_host(libexec/qor-ins system)
  ins_install_guides(share/doc/qor-ins system)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/bin-link)
  file(CREATE_LINK ../libexec/qor-ins/panelhost ${CMAKE_CURRENT_BINARY_DIR}/bin-link/panelhost
       SYMBOLIC)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/bin-link/panelhost DESTINATION bin COMPONENT system)
  set(INS_PACKAGE_GENERATOR TGZ)
  string(TOLOWER "linux-${CMAKE_SYSTEM_PROCESSOR}" INS_PACKAGE_PLATFORM)
  # The Debian package is built for the machine's own architecture, the one dpkg-shlibdeps
  # reads the libraries of.
  if(NOT CMAKE_CROSSCOMPILING AND CMAKE_SIZEOF_VOID_P EQUAL 8)
    find_program(INS_DPKG dpkg)
    if(INS_DPKG)
      list(APPEND INS_PACKAGE_GENERATOR DEB)
      execute_process(COMMAND ${INS_DPKG} --print-architecture
                      OUTPUT_VARIABLE INS_DEB_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
    endif()
  endif()
else()
  return()
endif()

# The package's name, which is also the one folder it unpacks into, and its file's name.
set(INS_PACKAGE_NAME qor-ins-${PROJECT_VERSION}-${INS_PACKAGE_PLATFORM})
if(INS_PACKAGE_GENERATOR STREQUAL "ZIP")
  set(INS_PACKAGE_FILE ${INS_PACKAGE_NAME}.zip)
else()
  set(INS_PACKAGE_FILE ${INS_PACKAGE_NAME}.tar.gz)
endif()

set(CPACK_GENERATOR ${INS_PACKAGE_GENERATOR})
set(CPACK_PACKAGE_NAME qor-ins)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "QOR INS inertial navigation unit gauge module")
set(CPACK_PACKAGE_FILE_NAME ${INS_PACKAGE_NAME})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
# The build's debugging information stays in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_layouts.cmake)

if(DEB IN_LIST INS_PACKAGE_GENERATOR)
  # qor-ins_1.0.0_amd64.deb
  set(INS_DEB_FILE qor-ins_${PROJECT_VERSION}_${INS_DEB_ARCHITECTURE}.deb)
  set(CPACK_DEBIAN_FILE_NAME ${INS_DEB_FILE})
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${INS_DEB_ARCHITECTURE})
  set(CPACK_DEBIAN_PACKAGE_SECTION misc)
  # Below the summary, CPACK_PACKAGE_DESCRIPTION_SUMMARY; lines within 80 columns.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "panelhost loads the INS module QOR_INS.gau, runs scenarios against it,
flies a simulated aircraft with it and shows it in a window. The module is
the Linux build. The README and the guides are in /usr/share/doc/qor-ins.")
  # The maintainer, the copyright file, the changelog and the manual pages.
  include(${PROJECT_SOURCE_DIR}/cmake/debian_package.cmake)
  # The libraries: whatever the binaries need, found from them. The fonts panelhost loads by
  # file (panelhost/drawing/font_files.h) no binary names, so they are named here.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dseg, fonts-liberation")
  # `--flightgear start` starts FlightGear with a session bus of its own, and headless on an X
  # server of its own; without them panelhost says what to install.
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS "flightgear, dbus-daemon, xvfb")
endif()
include(CPack)
