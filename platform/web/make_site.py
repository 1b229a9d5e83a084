#!/usr/bin/python3
"""Lays out the browser version's site: every file the page loads named by a hash of its
contents (the page itself, its service worker and its manifest excepted, which list those
names), the game's read-only files in one package, and beside the big files their gzip and
Brotli copies for hosts that serve them.

  make_site.py --out SITE --web WEB --program DIR --data DATA --zip FFLATE [--manual DIR]
               [--icon SIZE=PNG]... [--brotli PROGRAM]

DIR holds the compiled stockgame.js and stockgame.wasm; WEB the page's sources (index.html,
files.js, sw.js, the manifest); FFLATE the zip library's browser build. SITE is emptied first: what lands there is the build alone,
and the same inputs always give the same bytes.
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys

HASH_LENGTH = 16
# Files at least this big get their compressed copies beside them.
COMPRESS_FROM = 16 * 1024
PACK_MAGIC = b"STOCKPAK"


def digest(data):
    return hashlib.sha256(data).hexdigest()[:HASH_LENGTH]


def read(path):
    with open(path, "rb") as f:
        return f.read()


def data_files(folder):
    """The game's read-only files, by their names under the data folder, in sorted order."""
    found = []
    for root, dirs, names in os.walk(folder):
        dirs.sort()
        for name in names:
            path = os.path.join(root, name)
            found.append(os.path.relpath(path, folder).replace(os.sep, "/"))
    return sorted(found)


def pack(folder):
    """One file for the data folder: "STOCKPAK", the length of the index, the index (a JSON
    list of [name, size] in the order of the contents), then the contents one after another."""
    names = data_files(folder)
    contents = [read(os.path.join(folder, name)) for name in names]
    index = json.dumps([[n, len(c)] for n, c in zip(names, contents)],
                       separators=(",", ":")).encode()
    return PACK_MAGIC + struct.pack("<I", len(index)) + index + b"".join(contents)


class Site:
    def __init__(self, out, brotli):
        self.out = out
        self.brotli = brotli
        self.files = {}  # name in the site: hash of its contents

    def put(self, name, data):
        path = os.path.join(self.out, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
        self.files[name] = digest(data)
        if len(data) >= COMPRESS_FROM:
            with open(path + ".gz", "wb") as f:
                f.write(gzip.compress(data, compresslevel=9, mtime=0))
            if self.brotli:
                subprocess.run([self.brotli, "--best", "--force", "--no-copy-stat",
                                "--output=" + path + ".br", path], check=True)
                os.chmod(path + ".br", 0o644)

    def put_hashed(self, stem, suffix, data):
        """The file as <stem>.<hash><suffix>; its name in the site."""
        name = f"{stem}.{digest(data)}{suffix}"
        self.put(name, data)
        return name


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--web", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--data", required=True)
    parser.add_argument("--zip", required=True)
    parser.add_argument("--manual")
    parser.add_argument("--icon", action="append", default=[], metavar="SIZE=PNG")
    parser.add_argument("--brotli")
    args = parser.parse_args(argv)

    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    site = Site(args.out, args.brotli)

    names = {
        "JS": site.put_hashed("stockgame", ".js",
                              read(os.path.join(args.program, "stockgame.js"))),
        "WASM": site.put_hashed("stockgame", ".wasm",
                                read(os.path.join(args.program, "stockgame.wasm"))),
        "FILES_JS": site.put_hashed("files", ".js", read(os.path.join(args.web, "files.js"))),
        "BACKUP_JS": site.put_hashed("backup", ".js", read(os.path.join(args.web, "backup.js"))),
        "ZIP_JS": site.put_hashed("fflate", ".js", read(args.zip)),
        "PACK": site.put_hashed("data", ".pack", pack(args.data)),
        "MANUAL": "",
    }

    if args.manual and os.path.isfile(os.path.join(args.manual, "manual.html")):
        for name in sorted(os.listdir(args.manual)):
            if name == "manual.html" or name.endswith(".png"):
                site.put("manual/" + name, read(os.path.join(args.manual, name)))
        names["MANUAL"] = "manual/manual.html"

    icons = []
    for icon in sorted(args.icon, key=lambda i: int(i.split("=", 1)[0])):
        size, path = icon.split("=", 1)
        name = f"icons/stockgame-{size}.png"
        site.put(name, read(path))
        icons.append({"src": name, "sizes": f"{size}x{size}", "type": "image/png",
                      "purpose": "any"})

    manifest = json.loads(read(os.path.join(args.web, "stockgame.webmanifest")))
    manifest["icons"] = icons
    site.put("stockgame.webmanifest",
             (json.dumps(manifest, indent=2, ensure_ascii=False) + "\n").encode())
    if icons:
        names["ICON"] = icons[-1]["src"]
    else:
        names["ICON"] = "data:,"

    page = read(os.path.join(args.web, "index.html")).decode()
    for key, value in names.items():
        page = page.replace(f"@{key}@", value)
    site.put("index.html", page.encode())

    # The service worker keeps exactly these files, in a cache named by all their hashes:
    # any change to any of them is a new version, fetched whole.
    kept = dict(sorted(site.files.items()))
    version = digest("\n".join(f"{h} {n}" for n, h in kept.items()).encode())
    worker = read(os.path.join(args.web, "sw.js")).decode()
    worker = worker.replace("@VERSION@", version).replace(
        "@FILES@", json.dumps(kept, indent=2))
    with open(os.path.join(args.out, "sw.js"), "w") as f:
        f.write(worker)
    with open(os.path.join(args.out, "version.json"), "w") as f:
        json.dump({"version": version, "files": kept}, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main(sys.argv[1:])
