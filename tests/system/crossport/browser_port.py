#!/usr/bin/python3
"""One session of a cross-port test in the browser's page, in headless Chromium (the drivers
of tests/system/web/browser.py): the files of <in folder> kept in the site's storage before
the page opens, the steps of <steps file> (trade.steps says how they read) played from
switch-on, and the files the page keeps afterwards (game*.sav, stock.cfg), as the page's
backup (Saves, Back up) gives them to the player, written into <result folder>.

  browser_port.py <site> <data> <out> <in folder> <steps file> <result folder>

The files go into the site's storage (IndexedDB) before the page opens (put_files); they come
out through the page's backup, once the storage holds what the page wrote last (kept_files),
and the backup must hold exactly what the storage does.
"""

import base64
import io
import os
import shutil
import sys
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web"))
import backup_test  # noqa: E402
from browser import DOWN, ENTER, TIMEOUT_S, Browser, Failure, Site, crop, note  # noqa: E402

KEYS = {"space": " ", "Return": ENTER, "Down": DOWN, "plus": "+"}
# The page's store: one database for each copy of the game on a host, a record a file.
STORE = "indexedDB.open('stockgame:' + new URL('.', location.href).pathname, 1)"
PUT = f"""
const done = arguments[arguments.length - 1], files = arguments[0], open = {STORE};
open.onupgradeneeded = () => {{
  open.result.createObjectStore('files');
  open.result.createObjectStore('meta');
}};
open.onerror = () => done('cannot open: ' + open.error);
open.onsuccess = () => {{
  const tx = open.result.transaction('files', 'readwrite');
  for (const [name, data] of Object.entries(files))
    tx.objectStore('files').put({{ contents: Uint8Array.from(atob(data), c => c.charCodeAt(0)),
                                  written: new Date() }}, name);
  tx.oncomplete = () => {{ open.result.close(); done('ok'); }};
  tx.onabort = () => done('aborted: ' + tx.error);
}};
"""
KEPT = f"""
const done = arguments[arguments.length - 1], open = {STORE};
open.onerror = () => done(null);
open.onsuccess = () => {{
  const store = open.result.transaction('files').objectStore('files');
  const keys = store.getAllKeys(), values = store.getAll();
  values.onsuccess = () => {{
    const out = {{}};
    keys.result.forEach((name, i) => {{
      let s = '';
      for (const b of values.result[i].contents) s += String.fromCharCode(b);
      out[name] = btoa(s);
    }});
    open.result.close();
    done(out);
  }};
}};
"""
# The page's own copies of its files, which the storage must come to hold.
IN_PAGE = """
const FS = Module.FS, out = {};
for (const name of FS.readdir('/saves').filter(n => n[0] !== '.')) {
  let s = '';
  for (const b of FS.readFile('/saves/' + name)) s += String.fromCharCode(b);
  out[name] = btoa(s);
}
return out;
"""


def put_files(b, site, files):
    """The files ({name: bytes}) kept in the site's storage, before the game starts."""
    b.open(site.url + "stockgame.webmanifest")  # the site's origin, no game running
    result = b.js_async(PUT, {n: base64.b64encode(d).decode() for n, d in files.items()})
    if result != "ok":
        raise Failure(f"the files could not be stored: {result}")


def kept_files(b):
    """The files the site's storage holds ({name: bytes}), once it holds what the page wrote
    last (the page's own copies in its folder in memory)."""
    deadline = time.time() + TIMEOUT_S
    while True:
        kept = {n: base64.b64decode(d) for n, d in (b.js_async(KEPT) or {}).items()}
        page = {n: base64.b64decode(d) for n, d in b.js(IN_PAGE).items()}
        if kept == page:
            return kept
        if time.time() > deadline:
            wrong = [f"{n}: {len(kept[n]) if n in kept else 'no'} bytes stored, "
                     f"{len(page.get(n, b''))} in the page"
                     for n in sorted(set(kept) | set(page)) if kept.get(n) != page.get(n)]
            raise Failure(f"the storage does not hold the page's files: {'; '.join(wrong)}")
        time.sleep(0.1)


def until_changed(b, before, area):
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        if crop(b.frame(), *area) != crop(before, *area):
            return True
        time.sleep(0.05)
    return False


def play_steps(b, steps):
    b.settled("step0")
    b.park()  # where the pointer stays, drawn into every frame
    frame = b.settled("step0")
    n = 0
    with open(steps) as f:
        for line in f:
            words = line.split("#")[0].split()
            if not words:
                continue
            n += 1
            key, area = words[0], [int(v) for v in words[1:]] or [0, 0, 320, 200]
            b.press(KEYS.get(key, key))
            if not until_changed(b, frame, area):
                raise Failure(f"step {n} ({' '.join(words)}) changed nothing in {TIMEOUT_S} s")
            frame = b.settled(f"step{n}")
    note(f"{n} steps played")


def main(site_folder, data, out, given, steps, result):
    os.makedirs(out, exist_ok=True)
    files = {}
    for name in sorted(os.listdir(given)):
        with open(os.path.join(given, name), "rb") as f:
            files[name] = f.read()
    site = Site(site_folder)
    b = Browser(out, before_page=backup_test.HOOKS)
    try:
        put_files(b, site, files)
        b.open(site.url)
        play_steps(b, steps)
        stored = kept_files(b)
        name, zipped = backup_test.back_up(b)
        with zipfile.ZipFile(io.BytesIO(zipped)) as z:
            kept = {n: z.read(n) for n in z.namelist()}
        if kept != stored:
            raise Failure(f"the backup {name} holds {sorted(kept)}, not the files stored "
                          f"({sorted(stored)}) as they are")
    finally:
        b.close()
        site.close()
    shutil.rmtree(result, ignore_errors=True)
    os.makedirs(result)
    for name, data in kept.items():
        if name.endswith(".sav") or name == "stock.cfg":
            with open(os.path.join(result, name), "wb") as f:
                f.write(data)
    note(f"kept: {' '.join(sorted(kept))}")


if __name__ == "__main__":
    if len(sys.argv) != 7:
        raise SystemExit(__doc__)
    try:
        main(*sys.argv[1:])
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        sys.exit(1)
