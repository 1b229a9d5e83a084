#!/usr/bin/env bash
# What a core asks of the system that loads it: a Linux core (.so) needs no library beyond the C
# and C++ runtimes, a Windows core (.dll) imports only Windows' own DLLs, and each exports
# exactly libretro's entry points, as libretro.h declares them.
# Usage: linkage.sh <core .so or .dll>
set -euo pipefail
core=$1
header=/usr/include/libretro-common/libretro.h
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -f "$core" ] || fail "no core at $core"
expected=$(grep -oE '^RETRO_API [^(]*\bretro_[a-z_]+' "$header" | grep -oE 'retro_[a-z_]+$' | sort)
[ -n "$expected" ] || fail "no entry points read from $header"
case $core in
*.dll)
  dump=$(x86_64-w64-mingw32-objdump -p "$core")
  imports=$(sed -n 's/^\s*DLL Name: //p' <<<"$dump" | sort -u)
  # Windows' own: the kernel, the C runtime every Windows has, and the system's API sets
  others=$(grep -viE '^(kernel32|msvcrt|user32|advapi32|api-ms-win-.*)\.dll$' <<<"$imports" || true)
  [ -z "$others" ] || fail "the core imports DLLs no player has: $others"
  exports=$(sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' <<<"$dump" |
    sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
  ;;
*)
  imports=$(readelf -d "$core" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort -u)
  others=$(grep -vxE 'libc\.so\.6|libm\.so\.6|libstdc\+\+\.so\.6|libgcc_s\.so\.1' <<<"$imports" || true)
  [ -z "$others" ] || fail "the core needs libraries beyond the C and C++ runtimes: $others"
  exports=$(nm -D --defined-only "$core" | awk '{print $3}' | sort)
  ;;
esac
[ "$exports" = "$expected" ] ||
  fail "the core exports other than libretro's entry points: $(diff <(echo "$expected") <(echo "$exports") | grep '^[<>]' | tr '\n' ' ')"
echo "$(basename "$core"): imports $(echo $imports); exports the $(wc -l <<<"$exports") retro_* entry points alone"
