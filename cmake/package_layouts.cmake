# Read by CPack for each package it makes, CPACK_GENERATOR naming the one: each takes its own
# component of the install rules (cmake/packaging.cmake). The tarball takes "folder", every
# file in its one folder; the Debian package "system", under /usr. The zip has one layout.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 ins_build_dir)
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${ins_build_dir};qor-ins;folder;/")
elseif(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_INSTALL_CMAKE_PROJECTS "${ins_build_dir};qor-ins;system;/")
endif()
