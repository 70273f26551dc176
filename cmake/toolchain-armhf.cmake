# Cross build for the device: 32-bit ARM Linux, hard-float (armhf), against the Debian multiarch
# libraries in /usr/lib/arm-linux-gnueabihf (installed by scripts/install-deps-armhf).
#
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-armhf.cmake
#
# Programs built here run on the build machine through qemu-arm (CMAKE_CROSSCOMPILING_EMULATOR):
# CTest starts every test through it. The Qt host tools (moc, rcc, uic, lrelease) are the native
# ones of /usr/lib/qt5/bin; CMakeLists.txt checks that they run.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_LIBRARY_ARCHITECTURE arm-linux-gnueabihf)

set(UI_TARGET_TRIPLET arm-linux-gnueabihf)
set(CMAKE_C_COMPILER ${UI_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${UI_TARGET_TRIPLET}-g++)

# Multiarch: the target's headers and libraries sit under the host's /usr in their own triplet
# folders, so the root is "/" and only the triplet tells them apart. Programs (compilers, Qt host
# tools, generators) are always taken from the host.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config must read the target's .pc files, not the host's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/${UI_TARGET_TRIPLET}/pkgconfig:/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Packages that only describe host tools (Qt Linguist's lrelease/lupdate) are not installed for
# armhf: take the host's description, whose tools are native anyway.
execute_process(COMMAND gcc -print-multiarch OUTPUT_VARIABLE UI_HOST_MULTIARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(UI_HOST_MULTIARCH AND EXISTS "/usr/lib/${UI_HOST_MULTIARCH}/cmake/Qt5LinguistTools")
  set(Qt5LinguistTools_DIR "/usr/lib/${UI_HOST_MULTIARCH}/cmake/Qt5LinguistTools"
      CACHE PATH "Qt Linguist host tools")
endif()

# Runs target programs on the build machine. qemu-arm finds the armhf loader and libraries at
# their multiarch places; QEMU_LD_PREFIX is only needed when they live in a separate root.
find_program(UI_QEMU_ARM qemu-arm)
if(UI_QEMU_ARM)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${UI_QEMU_ARM}")
endif()
