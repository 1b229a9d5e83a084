#!/usr/bin/env bash
# The Debian package as software centres read it: unpacked, its tree passes
# `appstreamcli validate-tree` without a single remark, so its metainfo is valid and names a
# desktop entry that the package holds.
# Usage: appstream.sh <stockgame_*.deb>
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "appstreamcli is not installed (package appstream)"; exit 1; }
top=$(mktemp -d "${TMPDIR:-/tmp}/stockgame-appstream.XXXXXX")
trap 'rm -rf "$top"' EXIT
dpkg-deb -x "$1" "$top"
appstreamcli validate-tree --no-net --strict "$top"
