# pugixml for a cross build, where Debian ships no library of it: its one source file, compiled
# from Debian's source package of the same version as the Linux build's libpugixml-dev, so that
# both builds read XML plans alike. scripts/setup-win32-run.sh unpacks the package into
# build/deps. Sets xml_library, or leaves it empty when the sources are missing.
set(xml_library "")
file(GLOB found_sources LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/build/deps/pugixml-*)
list(SORT found_sources)
list(POP_BACK found_sources found_source)
set(INS_PUGIXML_SOURCE_DIR "${found_source}" CACHE PATH "pugixml's unpacked Debian source package")
if(NOT EXISTS ${INS_PUGIXML_SOURCE_DIR}/src/pugixml.cpp)
  message(WARNING "pugixml's sources are missing (INS_PUGIXML_SOURCE_DIR=\"${INS_PUGIXML_SOURCE_DIR}\"): "
                  "bash scripts/setup-win32-run.sh fetches them from Debian; panelhost reads "
                  "text plans only")
  return()
endif()
add_library(pugixml_from_source STATIC ${INS_PUGIXML_SOURCE_DIR}/src/pugixml.cpp)
target_include_directories(pugixml_from_source SYSTEM PUBLIC ${INS_PUGIXML_SOURCE_DIR}/src)
# Not this project's code: its warnings are not ours to fix.
target_compile_options(pugixml_from_source PRIVATE -w)
set(xml_library pugixml_from_source)
