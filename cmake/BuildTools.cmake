# Programs that run while building (Qt's moc, rcc, uic, lrelease and tools of our own, such as
# tools/picgen) run on the build machine, also in a cross build for the device
# (cmake/toolchain-armhf.cmake).
#
# Qt host tools: the Qt CMake packages name /usr/lib/qt5/bin/<tool>, which is always the build
# machine's own copy (Debian's qtbase5-dev-tools and qttools5-dev-tools are native-only).
# ui_check_host_tools() stops the configuration when one of them cannot run here.
#
# Tools of our own:
#   ui_add_host_tool(<name> <source_dir> [<cmake args for the host build>...])
#       <source_dir> holds a CMakeLists.txt that also works as a project of its own and makes
#       the executable <name> in its binary folder, linking nothing of uicore (see
#       tools/picgen/CMakeLists.txt). Sets in the caller:
#         <name>_COMMAND  the program to run in add_custom_command
#         <name>_DEPENDS  what that command DEPENDS on (outputs are made again when the tool
#                         changes)
#       How the tool is made:
#         - UI_HOST_<NAME> (cache, name in upper case) names a build for the build machine,
#           e.g. from a native build tree: used as it is;
#         - native build: add_subdirectory, an ordinary target;
#         - cross build: an ExternalProject configured with the build machine's default
#           compiler and Qt (no toolchain file is passed on); UI_HOST_QT_PREFIX names the host
#           Qt's prefix when it is not found by default.
#       Example:
#         ui_add_host_tool(picgen "${CMAKE_SOURCE_DIR}/tools/picgen")
#         add_custom_command(OUTPUT ${stamp}
#           COMMAND ${picgen_COMMAND} ${manifest} ${UI_BIN_DIR}/pic --stamp ${stamp}
#           DEPENDS ${manifest} ${picgen_DEPENDS} VERBATIM)
#       A tool that draws with Qt's GUI classes needs QT_QPA_PLATFORM=offscreen
#       (COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${tool_COMMAND} ...).

include(ExternalProject)

set(UI_HOST_QT_PREFIX "" CACHE PATH "Prefix of the build machine's Qt 5 (cross builds)")

function(ui_check_host_tools)
  foreach(tool Qt5::moc Qt5::rcc Qt5::uic Qt5::lrelease)
    if(NOT TARGET ${tool})
      continue()
    endif()
    get_target_property(location ${tool} IMPORTED_LOCATION)
    if(NOT location)
      get_target_property(location ${tool} LOCATION)
    endif()
    execute_process(COMMAND "${location}" -v RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "${tool} (${location}) does not run on this machine (${rc}): "
                          "the Qt host tools must be the build machine's own")
    endif()
  endforeach()
endfunction()

function(ui_add_host_tool name source_dir)
  string(TOUPPER "${name}" upper)
  set(UI_HOST_${upper} "" CACHE FILEPATH "${name} built for the build machine (cross builds)")
  if(UI_HOST_${upper})
    set(command "${UI_HOST_${upper}}")
    set(depends "${UI_HOST_${upper}}")
  elseif(CMAKE_CROSSCOMPILING)
    set(host_dir "${CMAKE_BINARY_DIR}/tools/${name}-host")
    set(host_args -DCMAKE_BUILD_TYPE=Release ${ARGN})
    if(UI_HOST_QT_PREFIX)
      list(APPEND host_args "-DCMAKE_PREFIX_PATH=${UI_HOST_QT_PREFIX}")
    endif()
    ExternalProject_Add(${name}_host
      SOURCE_DIR "${source_dir}"
      BINARY_DIR "${host_dir}"
      CMAKE_ARGS ${host_args}
      INSTALL_COMMAND ""
      BUILD_ALWAYS ON
      BUILD_BYPRODUCTS "${host_dir}/${name}")
    set(command "${host_dir}/${name}")
    set(depends ${name}_host "${host_dir}/${name}")
  else()
    add_subdirectory("${source_dir}" "${CMAKE_BINARY_DIR}/tools/${name}")
    set(command ${name})
    set(depends ${name})
  endif()
  set(${name}_COMMAND ${command} PARENT_SCOPE)
  set(${name}_DEPENDS ${depends} PARENT_SCOPE)
endfunction()
