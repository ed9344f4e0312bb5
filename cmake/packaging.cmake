# The release packages, made by CPack (`cmake --build --preset NAME --target package`, or the
# workflow's package step):
#   Windows: a zip of QOR_INS.gau and the guides, the module to be copied where the simulator
#            loads gauges from;
#   Linux:   a tarball of panelhost with the module, the sound stand-in, the sample route and
#            the guides. A tarball rather than a .deb: it runs from wherever it is unpacked,
#            without root, and the package test runs it so; a .deb installs into the system.
# Everything lies in one folder, as in the build tree: panelhost finds QOR_INS.gau and
# examples/sample-route.PLN beside itself (panelhost/modulehost/beside_program.h) and the sound
# library through its RPATH, $ORIGIN.

# The guides, their pictures and the scenarios that draw them: whatever docs/ holds of these
# kinds, in its own folders. The package test expects every such file of the source tree's docs/
# in the packages.
set(INS_GUIDE_PATTERNS *.md *.png *.jpg *.jpeg *.gif *.svg *.scn)
set(guide_patterns "")
foreach(pattern IN LISTS INS_GUIDE_PATTERNS)
  list(APPEND guide_patterns PATTERN ${pattern})
endforeach()

if(WIN32)
  install(TARGETS fssound_waveout RUNTIME DESTINATION .)   # FSSOUND.DLL, the click's library
  install(TARGETS qor_ins LIBRARY DESTINATION .)
  set(INS_PACKAGE_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    set(INS_PACKAGE_PLATFORM win32)
  else()
    set(INS_PACKAGE_PLATFORM win64)
  endif()
elseif(TARGET panelhost)
  install(TARGETS panelhost RUNTIME DESTINATION .)
  install(TARGETS qor_ins fssound LIBRARY DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/examples/sample-route.PLN DESTINATION examples)
  set(INS_PACKAGE_GENERATOR TGZ)
  string(TOLOWER "linux-${CMAKE_SYSTEM_PROCESSOR}" INS_PACKAGE_PLATFORM)
else()
  return()
endif()
# Read when the package is made, so guides added since the build was configured go in too.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION docs OPTIONAL
        FILES_MATCHING ${guide_patterns})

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
include(CPack)
