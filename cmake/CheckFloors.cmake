# The floors check (ctest: floors): reads the quoted includes of the lower floors and fails on
# one that points upwards (README.md, "Layout"):
#   ctrl/       includes ctrl/ only
#   uiproto     (the files of UI_PROTO_FILES) includes ctrl/ and uiproto's own headers only
#   sim/        (the stand-in controller) includes ctrl/, uiproto's headers and sim/ only
# An include without a folder names a file beside the includer.
# Run as: cmake -DUI_SOURCE_DIR=<tree> -DUI_PROTO_FILES=<a,b,...> -P CheckFloors.cmake
cmake_minimum_required(VERSION 3.16)
string(REPLACE "," ";" proto_files "${UI_PROTO_FILES}")
set(proto_headers ${proto_files})
list(FILTER proto_headers INCLUDE REGEX "\\.h$")

set(faults "")
# Appends to `faults` every include of `file` (relative to the tree) that `allowed` (a regular
# expression) or the list of allowed headers does not cover.
function(check_file file allowed)
  file(STRINGS "${UI_SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" target "${line}")
    if(NOT target MATCHES "/" OR target MATCHES "${allowed}" OR target IN_LIST ARGN)
      continue()
    endif()
    list(APPEND faults "${file} includes \"${target}\"")
  endforeach()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE ctrl_files RELATIVE "${UI_SOURCE_DIR}" "${UI_SOURCE_DIR}/ctrl/*.h"
     "${UI_SOURCE_DIR}/ctrl/*.cpp")
foreach(file IN LISTS ctrl_files)
  check_file("${file}" "^ctrl/")
endforeach()
foreach(file IN LISTS proto_files)
  check_file("${file}" "^ctrl/" ${proto_headers})
endforeach()
file(GLOB_RECURSE sim_files RELATIVE "${UI_SOURCE_DIR}" "${UI_SOURCE_DIR}/sim/*.h"
     "${UI_SOURCE_DIR}/sim/*.cpp")
foreach(file IN LISTS sim_files)
  check_file("${file}" "^(ctrl|sim)/" ${proto_headers})
endforeach()

list(LENGTH ctrl_files ctrl_count)
if(ctrl_count EQUAL 0)
  message(FATAL_ERROR "no file found in ${UI_SOURCE_DIR}/ctrl")
endif()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "includes against the floors (a lower floor may not include a higher "
                      "one):\n  ${text}")
endif()
message(STATUS "floors: ${ctrl_count} files of ctrl/ and the shared layers include nothing above them")
