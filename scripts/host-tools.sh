# Sourced by the scripts that make a second build beside ./build (sanitizers, device): the
# tools that run while building (pictures, tones) are taken from the native build when it has
# them, instead of being built once more. Sets the array host_tools (CMake arguments).
host_tools=()
for tool in picgen tonegen; do
  if [ -x "build/tools/$tool/$tool" ]; then
    host_tools+=("-DUI_HOST_${tool^^}=$PWD/build/tools/$tool/$tool")
  fi
done
