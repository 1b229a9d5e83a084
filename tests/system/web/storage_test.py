#!/usr/bin/python3
"""The browser version's files in IndexedDB, in headless Chromium.

  storage_test.py tabs <site> <data> <out>  two windows of one profile, both opened on the main
                                            menu before either writes, in every order of
                                            save/save (other slot, same slot), save/score and
                                            score/score: after a reload of both each file is as
                                            its last writer left it, the table holds both names
  storage_test.py two_copies <site> <data> <out>
                                            the game under /v1/ and /v2/ of one host: each
                                            keeps its own files
  storage_test.py quota <site> <data> <out> a quota of 1024 bytes: the save and the score fail
                                            with the page's line and the game goes on; with the
                                            quota lifted the next ones land and survive a reload
  storage_test.py aborted <site> <data> <out>
                                            a save whose transaction aborts fails the same way;
                                            the next one lands
  storage_test.py old_storage <site> <data> <out>
                                            what the release before left (old_storage.json
                                            beside this script, two slots and a table, plus a
                                            stray temporary record) is carried over once; a
                                            stray record of the new store goes at start
"""

import base64
import json
import os
import shutil
import sys
import time
from urllib.parse import urlsplit

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import (DOWN, ENTER, TIMEOUT_S, Browser, Failure, Site, copy_site,  # noqa: E402
                     note)
from web_test import (PANEL, SLOT1_NAME, SLOT_NAME_COLOURS, differs, new_game,  # noqa: E402
                      run, to_main_menu)

HERE = os.path.dirname(os.path.abspath(__file__))
SLOT_ROWS = [73, 92, 111, 130]          # the slot names' rows on the load and save screens
COULD_NOT_SAVE = "COULD NOT SAVE - SLOT KEPT"
NO_ROOM = "The browser had no room left for this game"
SCORE_ASKED = (58, 60, 14, 0)           # "You've beaten a HI SCORE" on the score screen


def stored(b):
    """The files of the tab's folder (what the page read from storage): slot names, the
    table's names, and every file's size."""
    return b.js("""
        const FS = Module.FS, names = FS.readdir('/saves').filter(n => n[0] !== '.');
        const text = (name, from, to) => new TextDecoder().decode(
            FS.readFile('/saves/' + name).subarray(from, to)).trim();
        const out = { files: {}, slots: {}, table: [] };
        for (const name of names) out.files[name] = FS.stat('/saves/' + name).size;
        for (const name of names.filter(n => /^game\\d\\.sav$/.test(n)))
          out.slots[name[4]] = text(name, 0, 30);
        if (names.includes('Hiscore.dat'))
          for (let i = 0; i < 10; i++) {
            const n = text('Hiscore.dat', i * 23, i * 23 + 15);
            if (n) out.table.push(n);
          }
        return out;""")


def wait_for(b, what, test):
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        if test():
            return
        time.sleep(0.1)
    raise Failure(f"{what} within {TIMEOUT_S} s")


# --- the two tabs ------------------------------------------------------------------------

def save(b, slot, name):
    b.press("g")
    time.sleep(1.0)
    b.press(slot, *name, ENTER)
    wait_for(b, f"no {name} in slot {slot}", lambda: stored(b)["slots"].get(slot) == name)


def score(b, name):
    b.press("q")
    time.sleep(1.5)
    b.press(*name, ENTER)
    wait_for(b, f"no {name} in the table", lambda: name in stored(b)["table"])


ACTS = {"save": save, "score": score}
# first writer, second writer: (act, its arguments) each; what storage then holds
TAB_CASES = [
    ("save/save, other slots", ("save", "1", "ALPHA"), ("save", "2", "BRAVO"),
     {"1": "ALPHA", "2": "BRAVO"}, []),
    ("save/save, other slots, other order", ("save", "2", "ALPHA"), ("save", "1", "BRAVO"),
     {"1": "BRAVO", "2": "ALPHA"}, []),
    ("save/save, the same slot", ("save", "1", "ALPHA"), ("save", "1", "BRAVO"),
     {"1": "BRAVO"}, []),
    ("save/score", ("save", "1", "ALPHA"), ("score", "bbb"), {"1": "ALPHA"}, ["bbb"]),
    ("score/save", ("score", "aaa"), ("save", "2", "BRAVO"), {"2": "BRAVO"}, ["aaa"]),
    ("score/score", ("score", "aaa"), ("score", "bbb"), {}, ["aaa", "bbb"]),
]


def tabs(site, data, out, cases=TAB_CASES):
    rows, wrong = [], []
    for case, first, second, slots, table in cases:
        b = Browser(out)
        try:
            b.open(site.url)
            windows = [b.window, b.new_window("window")]
            b.open(site.url)
            # both on the main menu, then in a game, before either writes
            for i, handle in enumerate(windows):
                b.switch_to(handle)
                to_main_menu(b, data, f"_{i}")
                new_game(b)
            for handle, (act, *args) in zip(windows, (first, second)):
                b.switch_to(handle)
                ACTS[act](b, *args)
                time.sleep(0.5)  # the release before stored its folder after the write
            seen = []
            for i, handle in enumerate(windows):
                b.switch_to(handle)
                b.reload()
                b.settled(f"reloaded_{i}")
                seen.append(stored(b))
            got = seen[0]
            ok = all(s == got for s in seen) and got["slots"] == slots and \
                sorted(got["table"]) == sorted(table)
            slots_text = " ".join(f"{k}:{v}" for k, v in sorted(got["slots"].items())) or "-"
            rows.append((case, slots_text, ",".join(got["table"]) or "-",
                         " ".join(sorted(got["files"])), "yes" if ok else "NO"))
            if not ok:
                wrong.append(f"{case}: slots {got['slots']}, table {got['table']}, "
                             f"files {sorted(got['files'])}")
        finally:
            b.close()
    print("| order | slots after the reload | table | files | as the last writers left them |")
    print("| --- | --- | --- | --- | --- |")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    if wrong:
        raise Failure("; ".join(wrong))


def two_copies(site, data, out):
    """The game under /v1/ and /v2/ of one host: a save of one is not a slot of the other."""
    folder = copy_site(site.folder)
    for copy in ("v1", "v2"):
        shutil.copytree(site.folder, os.path.join(folder, copy))
    served = Site(folder)
    b = Browser(out)
    try:
        b.open(served.url + "v1/")
        to_main_menu(b, data)
        new_game(b)
        save(b, "1", "FIRST")
        b.open(served.url + "v2/")
        b.settled("v2")
        if stored(b)["files"]:
            raise Failure(f"/v2/ finds the files of /v1/: {stored(b)['files']}")
        b.open(served.url + "v1/")
        b.settled("v1_again")
        if stored(b)["slots"] != {"1": "FIRST"}:
            raise Failure(f"/v1/ has the slots {stored(b)['slots']}")
        note("/v1/ keeps its save, /v2/ starts with none")
    finally:
        b.close()
        served.close()
        shutil.rmtree(folder, ignore_errors=True)


# --- no room -----------------------------------------------------------------------------

def set_quota(b, site, size):
    origin = "{0.scheme}://{0.netloc}".format(urlsplit(site.url))
    args = {"origin": origin}
    if size is not None:
        args["quotaSize"] = size
    b.driver.execute_cdp_cmd("Storage.overrideQuotaForOrigin", args)


def slot_row(png, data, slot, text):
    from web_test import screen_check
    screen_check(png, data, f'text {SLOT1_NAME[0]} {SLOT_ROWS[int(slot) - 1]} '
                            f'{SLOT_NAME_COLOURS[0]} {SLOT_NAME_COLOURS[1]} "{text}"')


def quota(site, data, out):
    b = Browser(out)
    try:
        # Chromium holds a database to its origin's quota when it makes it: the room is
        # taken away before the game's first start in this profile
        b.open(site.url + "stockgame.webmanifest")
        set_quota(b, site, 1024)
        b.open(site.url)
        to_main_menu(b, data)
        day1 = new_game(b)

        note("a save with 1024 bytes of room")
        b.press("g")
        save_screen = b.settled("save_screen", lambda f: differs(f, day1, PANEL))
        b.press("1", *"FULL", ENTER)
        b.settled("save_refused", lambda f: f != save_screen)
        line = b.wait_line("unkept", "line about the refused save")
        slot_row(os.path.join(out, "save_refused.png"), data, "1", COULD_NOT_SAVE)
        if NO_ROOM not in line or "save was not kept" not in line:
            raise Failure(f"the page says {line!r}")
        note(f"the page: {line!r}; the slot row: {COULD_NOT_SAVE!r}")
        if "game1.sav" in stored(b)["files"]:
            raise Failure("game1.sav is in the folder after the refused save")
        b.press(" ")
        b.park()
        back = b.settled("after_refused", lambda f: not differs(f, day1, PANEL))
        b.press("n")
        b.park()
        day2 = b.settled("day2", lambda f: differs(f, back, PANEL))
        note("every key still acts: a key closed the row, N gave the next day")

        note("a score with 1024 bytes of room")
        b.press("q")
        b.settled("scores", lambda f: f != day2)
        b.press(*"full", ENTER)
        table = b.settled("table_refused", lambda f: True, still_s=0.5)
        line = b.wait_line("unkept", "line about the refused score")
        if NO_ROOM not in line or "high score was not kept" not in line:
            raise Failure(f"the page says {line!r}")
        note(f"the page: {line!r}")
        if stored(b)["table"]:
            raise Failure(f"the table was stored: {stored(b)['table']}")
        b.press(" ")
        b.settled("credits", lambda f: f != table)
        b.press(" ")
        b.wait_line("ended", "closing line")
        note("the table and the credits went on, the game ended as it does")

        note("the quota lifted: the next save lands, survives a reload and loads")
        set_quota(b, site, None)
        b.reload()
        to_main_menu(b, data, "_2")
        day1 = new_game(b)
        b.press("g")
        b.settled("save_screen_2", lambda f: differs(f, day1, PANEL))
        b.press("1", *"ROOM", ENTER)
        wait_for(b, "no save after the quota was lifted",
                 lambda: stored(b)["slots"].get("1") == "ROOM")
        if b.line("unkept"):
            raise Failure(f"the line stayed after a save that landed: {b.line('unkept')!r}")
        b.reload()
        to_main_menu(b, data, "_3")
        if stored(b)["slots"] != {"1": "ROOM"}:
            raise Failure(f"after the reload the slots are {stored(b)['slots']}")
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_screen")
        slot_row(os.path.join(out, "load_screen.png"), data, "1", "ROOM")
        b.press("1")
        b.park()
        loaded = b.settled("loaded", lambda f: f != load_screen)
        if differs(loaded, day1, PANEL):
            raise Failure("slot 1 does not hold the saved game")
        note("the next score lands and survives a reload")
        score(b, "room")
        b.reload()
        b.settled("reloaded")
        if stored(b)["table"] != ["room"]:
            raise Failure(f"after the reload the table holds {stored(b)['table']}")
        note("the save and the score after the quota was lifted survived the reload")
    finally:
        b.close()


# Once the test asks for it, every write's transaction aborted after its put, as a failing
# disk or a closed database aborts it, until the test lets writes through again.
ABORT_WRITES = ("window.abortWrites = false; const put = IDBObjectStore.prototype.put;"
                "IDBObjectStore.prototype.put = function (...a) { const r = put.apply(this, a);"
                " if (window.abortWrites) this.transaction.abort(); return r; };")


def aborted(site, data, out):
    """A save whose transaction aborts on an open database fails as a full disk does, and the
    next save, with writes let through, lands."""
    b = Browser(out, before_page=ABORT_WRITES)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        day1 = new_game(b)
        b.js("window.abortWrites = true;")
        b.press("g")
        save_screen = b.settled("save_screen", lambda f: differs(f, day1, PANEL))
        b.press("2", *"LOST", ENTER)
        b.settled("save_refused", lambda f: f != save_screen)
        slot_row(os.path.join(out, "save_refused.png"), data, "2", COULD_NOT_SAVE)
        line = b.wait_line("unkept", "line about the refused save")
        if "could not store the save (AbortError)" not in line:
            raise Failure(f"the page says {line!r}")
        note(f"aborted: the slot row {COULD_NOT_SAVE!r}, the page {line!r}")
        b.press(" ")
        b.park()
        back = b.settled("after_refused", lambda f: not differs(f, day1, PANEL))
        b.js("window.abortWrites = false;")
        b.press("g")
        b.settled("save_screen_2", lambda f: differs(f, back, PANEL))
        b.press("2", *"KEPT", ENTER)
        wait_for(b, "no save KEPT", lambda: stored(b)["slots"].get("2") == "KEPT")
        b.reload()
        b.settled("reloaded")
        if stored(b)["slots"] != {"2": "KEPT"}:
            raise Failure(f"after the reload the slots are {stored(b)['slots']}")
        note("the next save landed and survived a reload")
    finally:
        b.close()


# --- the release before --------------------------------------------------------------------

PUT_OLD = """
const done = arguments[arguments.length - 1], dump = arguments[0];
const open = indexedDB.open(dump.database, dump.version);
open.onupgradeneeded = () => {
  const store = open.result.createObjectStore(dump.store);
  store.createIndex('timestamp', 'timestamp', { unique: false });
};
open.onerror = () => done('cannot open: ' + open.error);
open.onsuccess = () => {
  const db = open.result, tx = db.transaction(dump.store, 'readwrite');
  for (const r of dump.records) {
    const value = { timestamp: new Date(r.timestamp), mode: r.mode };
    if (r.contents !== null)
      value.contents = Uint8Array.from(atob(r.contents), c => c.charCodeAt(0));
    tx.objectStore(dump.store).put(value, r.key);
  }
  tx.oncomplete = () => { db.close(); done('ok'); };
  tx.onabort = () => done('aborted: ' + tx.error);
};
"""


NEW_STORE = "indexedDB.open('stockgame:' + new URL('.', location.href).pathname)"
PUT_STRAY = f"""
const done = arguments[arguments.length - 1], open = {NEW_STORE};
open.onsuccess = () => {{
  const tx = open.result.transaction('files', 'readwrite');
  tx.objectStore('files').put({{ contents: new Uint8Array(9742), written: new Date() }},
                              'game4.sav.new');
  tx.oncomplete = () => {{ open.result.close(); done(); }};
}};
"""
STORED_KEYS = f"""
const done = arguments[arguments.length - 1], open = {NEW_STORE};
open.onsuccess = () => {{
  const r = open.result.transaction('files').objectStore('files').getAllKeys();
  r.onsuccess = () => {{ open.result.close(); done(r.result); }};
}};
"""


def old_storage(site, data, out):
    with open(os.path.join(HERE, "old_storage.json")) as f:
        dump = json.load(f)
    # a save broken off in the release before left its temporary record behind
    stray = next(r for r in dump["records"] if r["key"].endswith("game2.sav"))
    dump["records"].append(dict(stray, key=stray["key"].replace("game2", "game3") + ".new"))
    old_files = {r["key"].rsplit("/", 1)[1]: base64.b64decode(r["contents"])
                 for r in dump["records"]}
    b = Browser(out)
    try:
        # the release before's database, made on the site's origin before the game starts
        b.open(site.url + "stockgame.webmanifest")
        result = b.driver.execute_async_script(PUT_OLD, dump)
        if result != "ok":
            raise Failure(f"the old storage could not be made: {result}")
        b.open(site.url)
        to_main_menu(b, data)
        got = stored(b)
        expected = {"files": {"Hiscore.dat": 230, "game1.sav": 9742, "game2.sav": 9742,
                              "stock.cfg": 20},
                    "slots": {"1": "ALPHA", "2": "BRAVO"}, "table": ["old"]}
        if got != expected:
            raise Failure(f"carried over: {got}, not {expected}")
        same = b.js("const FS = Module.FS; return ['game1.sav', 'game2.sav', 'Hiscore.dat']"
                    ".map(n => Array.from(FS.readFile('/saves/' + n)));")
        for name, bytes_ in zip(["game1.sav", "game2.sav", "Hiscore.dat"], same):
            if bytes(bytes_) != old_files[name]:
                raise Failure(f"{name} differs from the stored one of the release before")
        note(f"carried over: {sorted(got['files'])}, slots {got['slots']}, table {got['table']}"
             "; the stray game3.sav.new left out")
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_screen")
        png = os.path.join(out, "load_screen.png")
        slot_row(png, data, "1", "ALPHA")
        slot_row(png, data, "2", "BRAVO")
        b.press("2")
        b.park()
        loaded = b.settled("loaded", lambda f: f != load_screen)
        note("slot 2 of the release before loads")

        # carried over once: a save of the new version is not overwritten at the next start
        b.press("g")
        b.settled("save_screen", lambda f: f != loaded)
        b.press("1", *"NEW", ENTER)
        wait_for(b, "no save NEW", lambda: stored(b)["slots"].get("1") == "NEW")
        b.reload()
        b.settled("reloaded")
        if stored(b)["slots"] != {"1": "NEW", "2": "BRAVO"}:
            raise Failure(f"after the next start the slots are {stored(b)['slots']}")
        note("the next start keeps the new save in slot 1: the old files came over once")

        # a temporary record in the new store (none is ever written there) goes at start
        b.driver.execute_async_script(PUT_STRAY)
        b.reload()
        b.settled("reloaded_2")
        keys = b.driver.execute_async_script(STORED_KEYS)
        if any(k.endswith(".new") for k in keys) or "game4.sav.new" in stored(b)["files"]:
            raise Failure(f"the stray record stayed: {keys}")
        note(f"a stray game4.sav.new record was removed at start: {sorted(keys)}")
    finally:
        b.close()


if __name__ == "__main__":
    sys.exit(run(sys.argv, {"tabs": tabs, "two_copies": two_copies, "quota": quota,
                            "aborted": aborted,
                            "old_storage": old_storage}, __doc__))
