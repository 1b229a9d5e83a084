#!/usr/bin/python3
"""Makes tests/system/web/old_storage.json: what the release before the per-file storage left in the
browser, played with that release's site (built from its commit with ./web.sh --build-only):
slot 1 "ALPHA" on day 1, slot 2 "BRAVO" on day 2 and a score table with "old".

  make_old_storage.py <old site> <data> <out json>

The file holds the IndexedDB database that release used (its name, version and store) and
each record: its key, timestamp, mode and contents in base64.
"""

import json
import os
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import ENTER, Browser, Site  # noqa: E402
from web_test import PANEL, differs, new_game, to_main_menu  # noqa: E402

DUMP = """
const done = arguments[arguments.length - 1];
const open = indexedDB.open('/saves');
open.onerror = () => done('cannot open: ' + open.error);
open.onsuccess = () => {
  const db = open.result;
  const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
  const records = [];
  store.openCursor().onsuccess = e => {
    const cursor = e.target.result;
    if (!cursor) {
      done({ database: db.name, version: db.version, store: 'FILE_DATA', records });
      return;
    }
    const v = cursor.value;
    let contents = null;
    if (v.contents) {
      let s = '';
      for (const b of new Uint8Array(v.contents)) s += String.fromCharCode(b);
      contents = btoa(s);
    }
    records.push({ key: cursor.key, timestamp: v.timestamp.getTime(), mode: v.mode, contents });
    cursor.continue();
  };
};
"""


def main(site_folder, data, target):
    site = Site(site_folder)
    b = Browser(tempfile.mkdtemp(prefix="stockgame-old."))
    try:
        b.open(site.url)
        to_main_menu(b, data)
        day = new_game(b)
        for slot, name in [("1", "ALPHA"), ("2", "BRAVO")]:
            b.press("g")
            b.settled("save" + slot, lambda f, d=day: differs(f, d, PANEL) or f != d)
            b.press(slot, *name, ENTER)
            b.park()
            time.sleep(1.0)
            b.press("n")
            b.park()
            day = b.settled("day" + slot, lambda f, d=day: differs(f, d, PANEL))
        b.press("q")
        time.sleep(1.5)
        b.press("o", "l", "d", ENTER)
        time.sleep(1.5)
        dump = b.driver.execute_async_script(DUMP)
        if not isinstance(dump, dict):
            raise SystemExit(f"no dump: {dump}")
        with open(target, "w") as f:
            json.dump(dump, f, indent=1)
            f.write("\n")
        print(", ".join(r["key"] for r in dump["records"]))
    finally:
        b.close()
        site.close()


if __name__ == "__main__":
    main(*sys.argv[1:])
