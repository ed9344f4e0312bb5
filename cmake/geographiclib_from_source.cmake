# GeographicLib for a cross build, where Debian ships no library of it: the pieces panelhost/geo
# uses, compiled from Debian's source package of the same version as the Linux build's
# libgeographiclib-dev, so both flights run the same geodesy. scripts/setup-win32-run.sh
# unpacks the package into build/deps.
# Sets geodesy_library, or leaves it empty when the sources are missing.
set(geodesy_library "")
file(GLOB found_sources LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/build/deps/geographiclib-*)
list(SORT found_sources)
list(POP_BACK found_sources found_source)
set(INS_GEOGRAPHICLIB_SOURCE_DIR "${found_source}" CACHE PATH
    "GeographicLib's unpacked Debian source package")
set(source_dir ${INS_GEOGRAPHICLIB_SOURCE_DIR})
# Without them panelhost is built without `fly`, and the flight's test says why it fails.
if(NOT EXISTS ${source_dir}/src/Geodesic.cpp OR NOT EXISTS ${source_dir}/VERSION)
  set(INS_GEOGRAPHICLIB_MISSING "GeographicLib's sources are missing (INS_GEOGRAPHICLIB_SOURCE_DIR=\"${source_dir}\"): bash scripts/setup-win32-run.sh fetches them from Debian")
  message(WARNING "${INS_GEOGRAPHICLIB_MISSING}; panelhost is built without fly")
  set(INS_GEOGRAPHICLIB_MISSING "${INS_GEOGRAPHICLIB_MISSING}" CACHE INTERNAL "")
  return()
endif()
unset(INS_GEOGRAPHICLIB_MISSING CACHE)

file(STRINGS ${source_dir}/VERSION version LIMIT_COUNT 1)
string(REPLACE "." ";" version_parts ${version})
list(GET version_parts 0 version_major)
list(GET version_parts 1 version_minor)
list(GET version_parts 2 version_patch)
# The configuration header the package's build would generate: doubles, a static library.
set(config_dir ${CMAKE_CURRENT_BINARY_DIR}/geographiclib_config)
file(CONFIGURE OUTPUT ${config_dir}/GeographicLib/Config.h CONTENT [[
#define GEOGRAPHICLIB_VERSION_STRING "@version@"
#define GEOGRAPHICLIB_VERSION_MAJOR @version_major@
#define GEOGRAPHICLIB_VERSION_MINOR @version_minor@
#define GEOGRAPHICLIB_VERSION_PATCH @version_patch@
#define GEOGRAPHICLIB_DATA ""
#define GEOGRAPHICLIB_HAVE_LONG_DOUBLE 1
#define GEOGRAPHICLIB_WORDS_BIGENDIAN 0
#define GEOGRAPHICLIB_PRECISION 2
#define GEOGRAPHICLIB_SHARED_LIB 0
]] @ONLY)

add_library(geographiclib_from_source STATIC
  ${source_dir}/src/Math.cpp
  ${source_dir}/src/AzimuthalEquidistant.cpp
  ${source_dir}/src/Geodesic.cpp
  ${source_dir}/src/GeodesicLine.cpp
  ${source_dir}/src/Gnomonic.cpp)
target_include_directories(geographiclib_from_source SYSTEM PUBLIC
  ${config_dir} ${source_dir}/include)
# Not this project's code: its warnings are not ours to fix.
target_compile_options(geographiclib_from_source PRIVATE -w)
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  target_sources(geographiclib_from_source PRIVATE
    ${PROJECT_SOURCE_DIR}/panelhost/geo/i686_mingw_remquo.cpp)
endif()
set(geodesy_library geographiclib_from_source)
