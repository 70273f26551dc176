# Programs that run while building (Qt's moc, rcc, uic, lrelease and tools of our own, such as a
# picture generator) run on the build machine, also in a cross build for the device.
#
# Qt host tools: the Qt CMake packages name /usr/lib/qt5/bin/<tool>, which is always the build
# machine's own copy (Debian's qtbase5-dev-tools and qttools5-dev-tools are native-only).
# ui_check_host_tools() stops the configuration when one of them cannot run here.
#
# Tools of our own:
#   ui_add_build_tool(<name> <sources>...)
#       Adds the executable <name> (link what it needs afterwards with target_link_libraries,
#       like any target). With UI_HOST_TOOLS_DIR set in a cross build, the target is left out
#       of the build and the native <name> from that folder is used instead.
#   ui_build_tool_command(<var> <name>)
#       Sets <var> to the command line that runs the tool on the build machine: the native
#       executable, or in a cross build the target executable behind the emulator
#       (qemu-arm). Also sets <var>_DEPENDS for the DEPENDS of add_custom_command, so that
#       the outputs are made again when the tool changes.
#
#   ui_add_build_tool(picgen tools/picgen.cpp)
#   target_link_libraries(picgen PRIVATE uicore)
#   ui_build_tool_command(PICGEN picgen)
#   add_custom_command(OUTPUT ${UI_BIN_DIR}/pic/home.png
#       COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${PICGEN} ${UI_BIN_DIR}/pic
#       DEPENDS ${PICGEN_DEPENDS} VERBATIM)
#
# Always go through ui_build_tool_command: a bare COMMAND <target> gets the emulator only when
# it is the first word, not behind "cmake -E env".

set(UI_HOST_TOOLS_DIR "" CACHE PATH
    "Cross builds only: folder with native builds of the project's build tools (for example a \
native build's bin/); empty runs the target's tools through the emulator")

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

function(_ui_use_host_tool out)
  if(CMAKE_CROSSCOMPILING AND UI_HOST_TOOLS_DIR)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(ui_add_build_tool name)
  _ui_use_host_tool(host)
  if(host)
    if(NOT EXISTS "${UI_HOST_TOOLS_DIR}/${name}")
      message(FATAL_ERROR "UI_HOST_TOOLS_DIR has no ${name}: build it natively first")
    endif()
    add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
    return()
  endif()
  add_executable(${name} ${ARGN})
endfunction()

function(ui_build_tool_command var name)
  _ui_use_host_tool(host)
  if(host)
    set(${var} "${UI_HOST_TOOLS_DIR}/${name}" PARENT_SCOPE)
    set(${var}_DEPENDS "${UI_HOST_TOOLS_DIR}/${name}" PARENT_SCOPE)
  elseif(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
    set(${var} ${CMAKE_CROSSCOMPILING_EMULATOR} "$<TARGET_FILE:${name}>" PARENT_SCOPE)
    set(${var}_DEPENDS ${name} PARENT_SCOPE)
  elseif(CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "${name} must run during the build: set CMAKE_CROSSCOMPILING_EMULATOR "
                        "or UI_HOST_TOOLS_DIR")
  else()
    set(${var} "$<TARGET_FILE:${name}>" PARENT_SCOPE)
    set(${var}_DEPENDS ${name} PARENT_SCOPE)
  endif()
endfunction()
