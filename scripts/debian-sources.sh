# What windows.sh, web.sh and arm64.sh share to build libraries from Debian's own source
# packages: a deb-src entry for the machine's release, the newest version of a source package,
# and the cache the libraries are built into once. Sourced; needs $sudo ("" when root, else
# "sudo").

# A deb-src entry for the machine's Debian archive (its release and that release's updates),
# in a sources file of its own, so the machine's own sources stay as they are.
src_list=/etc/apt/sources.list.d/stockgame-src.sources
add_source_entries() {
  local entries
  entries=$(python3 - <<'EOF'
import glob, re
codename = next(line.split("=", 1)[1].strip().strip('"') for line in open("/etc/os-release")
                if line.startswith("VERSION_CODENAME="))
stanzas = []
for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
    if path.endswith("/stockgame-src.sources"):
        continue
    for block in re.split(r"\n\s*\n", open(path).read()):
        fields = {}
        for line in block.splitlines():
            if line.startswith("#") or ":" not in line or line[0].isspace():
                continue
            key, value = line.split(":", 1)
            fields[key.strip()] = value.strip()
        if "deb" in fields.get("Types", "").split() and "debian" in fields.get("URIs", "") \
                and codename in fields.get("Suites", "").split() \
                and fields.get("Enabled", "yes") != "no":
            stanzas.append(fields)
for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
    try:
        lines = open(path).read().splitlines()
    except OSError:
        continue
    for line in lines:
        m = re.match(r"deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.+)", line.strip())
        if m and "debian" in m.group(2) and m.group(3) == codename:
            stanza = {"URIs": m.group(2), "Suites": m.group(3), "Components": m.group(4)}
            signed = re.search(r"signed-by=(\S+?)[\s\]]", m.group(1) or "")
            if signed:
                stanza["Signed-By"] = signed.group(1)
            stanzas.append(stanza)
for s in stanzas:
    print("Types: deb-src")
    for key in ("URIs", "Suites", "Components", "Signed-By"):
        if key in s:
            print(f"{key}: {s[key]}")
    print()
EOF
)
  [ -n "$entries" ] || { echo "${0##*/}: no Debian archive among the machine's sources" >&2; exit 1; }
  if [ ! -f "$src_list" ] || [ "$(cat "$src_list")" != "$entries" ]; then
    echo "Adding Debian's source packages: $src_list"
    printf '%s\n' "$entries" | $sudo tee "$src_list" >/dev/null
    $sudo apt-get update -qq
  fi
}

# The newest version of a source package the archives offer.
source_version() {
  local best="" v
  for v in $(apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p'); do
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
  done
  echo "$best"
}

# The newest versions of SDL2's, libpng's and zlib's sources, which a cross build compiles for
# its system, into $sdl_version, $png_version and $zlib_version; stops with a message naming
# <program> when one is not offered. Usage: library_source_versions <program>
library_source_versions() {
  sdl_version=$(source_version libsdl2)
  png_version=$(source_version libpng1.6)
  zlib_version=$(source_version zlib)
  local v
  for v in "$sdl_version" "$png_version" "$zlib_version"; do
    [ -n "$v" ] || { echo "$1: a source package is not offered (libsdl2, libpng1.6, zlib)" >&2; exit 1; }
  done
}

# The cache of one cross build's libraries under <root>, in a folder named by <key> (what goes
# into them: versions, compiler, recipe): sets $cache and $prefix (the libraries' install
# folder) and holds the cache's lock, so that one build of it runs at a time and a second run
# waits and then finds it made. Usage: open_library_cache <root> <key>
open_library_cache() {
  local key=${2//[:~]/_}
  cache="$1/$key"
  prefix="$cache/prefix"
  mkdir -p "$cache"
  exec 9>"$cache/lock"
  flock 9
}
