# Sourced by the scripts that configure a build folder: sets the array `generator` (CMake
# arguments) for the folder named by $1. A new folder is built with Ninja when it is installed
# (scripts/install-deps installs it): make starts a recursive make, a dependency scan and a
# progress printer per target and per step, about a minute of CPU time for a build that has
# nothing to do, several for a cold one. A folder configured before keeps its generator (CMake
# refuses to change it).
generator=()
if command -v ninja > /dev/null && [ ! -f "$1/CMakeCache.txt" ]; then
  generator=(-G Ninja)
fi
