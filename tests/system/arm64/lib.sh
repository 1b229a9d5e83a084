# Helpers for the tests of the arm64 cross build (./arm64.sh --tests). No arm64 program runs
# here by itself: each is started through qemu-aarch64 by name, with the cross toolchain's
# runtime as the dynamic loader's root and the build's SDL2, libpng and zlib (the cache whose
# prefix the build folder's `libraries` file names) on its library path.
source "$(dirname "${BASH_SOURCE[0]}")/../common/lib.sh"

# arm64_setup <arm64 build folder>: ARM64_LIBRARIES, or the test fails.
arm64_setup() {
    command -v qemu-aarch64 >/dev/null || fail "qemu-aarch64 is not installed (qemu-user)"
    [ -d /usr/aarch64-linux-gnu/lib ] || fail "no arm64 runtime in /usr/aarch64-linux-gnu"
    local prefix
    prefix=$(cat "$1/libraries" 2>/dev/null) || fail "$1 is no arm64 build (no libraries file)"
    ARM64_LIBRARIES=$prefix/lib
    [ -f "$ARM64_LIBRARIES/libSDL2-2.0.so.0" ] || fail "no arm64 SDL2 in $ARM64_LIBRARIES"
}

# arm64_run <program> <argument>...: the program under the emulator, in this process's place.
arm64_run() {
    exec qemu-aarch64 -L /usr/aarch64-linux-gnu -E LD_LIBRARY_PATH="$ARM64_LIBRARIES" "$@"
}
