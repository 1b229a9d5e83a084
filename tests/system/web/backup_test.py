#!/usr/bin/python3
"""The player's games out of the browser and back, in Chromium, Firefox and WebKit.

  backup_test.py <engine>_backup <site> <data> <out>
                                           a game saved in the page and backed up (a zip of
                                           the desktop's file names that Python's zipfile
                                           opens), the site's storage cleared, the zip
                                           restored through the file picker: the running game
                                           lists the slot at once, loads it and plays on; in
                                           Chromium the zip unpacked into the desktop game's
                                           folder loads in its window too ($STOCKGAME_BINARY,
                                           else the build's own stockgame)
  backup_test.py <engine>_restore_checks <site> <data> <out>
                                           files dropped on the page: damaged, foreign and
                                           too large ones (alone, in a zip, beside a good one)
                                           refused by name with every file kept as it was; a
                                           slot holding a game replaced only once the player
                                           says so; a score table merged with the one kept; a
                                           second tab's load screen lists a slot restored
  backup_test.py <engine>_lasting <site> <data> <out>
                                           a page refused lasting storage says once that the
                                           games may not last; one granted it says nothing
  backup_test.py no_room <site> <data> <out>
                                           in Chromium, a restore into a browser without room:
                                           nothing kept, the page says why, no slot listed
  backup_test.py pictures <site> <data> <out>
                                           by hand: the Saves control on a desktop and on a
                                           phone, as <out>/web_backup.png and
                                           web_backup_phone.png (for docs/)

<engine> is chromium, firefox or webkit. Screens are kept as PNG files in <out>.
"""

import base64
import io
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser  # noqa: E402
import storage_test  # noqa: E402
import web_test  # noqa: E402
from browser import DOWN, ENTER, TIMEOUT_S, Browser, Failure, note  # noqa: E402
from web_test import LIST, PANEL, differs, new_game, to_main_menu  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SAVE_SIZE, SCORES_SIZE = 9742, 230
NAME_WIDTH = 30
SLOT_NAME_X, SLOT1_NAME_Y, SLOT2_NAME_Y = 70, 73, 92  # the slots' names on the slot screens

# Before the page: a download the page offers is kept in window.downloads as [name, base64]
# instead of going to the disk (each engine's driver keeps downloads its own way, or not at
# all), and window.bring(how, files) hands files to the page as a player does, through the
# file picker ("pick") or dropped on the picture ("drop"); each file is [name, base64] or
# [name, null, size] (that many zero bytes).
HOOKS = """
window.downloads = [];
const click = HTMLAnchorElement.prototype.click;
HTMLAnchorElement.prototype.click = function () {
  if (!this.download || !this.href.startsWith('blob:')) return click.call(this);
  const name = this.download;
  fetch(this.href).then(r => r.arrayBuffer()).then(b => {
    const u = new Uint8Array(b);
    let s = '';
    for (let i = 0; i < u.length; i += 0x8000) s += String.fromCharCode(...u.subarray(i, i + 0x8000));
    window.downloads.push([name, btoa(s)]);
  });
};
window.bring = (how, files) => {
  const dt = new DataTransfer();
  for (const [name, b64, size] of files) {
    let bytes = new Uint8Array(size || 0);
    if (b64 !== null) bytes = Uint8Array.from(atob(b64), c => c.charCodeAt(0));
    dt.items.add(new File([bytes], name));
  }
  if (how === 'drop') {
    document.getElementById('stage').dispatchEvent(
      new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: dt }));
  } else {
    const input = document.getElementById('restore-file');
    input.files = dt.files;
    input.dispatchEvent(new Event('change'));
  }
};"""

# Every file the page keeps, as stored now: {name: bytes}.
KEPT = """
const done = arguments[arguments.length - 1];
Module.files.kept().then(list => done(list.map(([name, bytes]) => {
  let s = '';
  for (let i = 0; i < bytes.length; i += 0x8000)
    s += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return [name, btoa(s)];
})), e => done(String(e)));"""

CLEAR = """
const done = arguments[arguments.length - 1];
const r = indexedDB.deleteDatabase('stockgame:' + new URL('.', location.href).pathname);
r.onsuccess = () => done(true);
r.onerror = () => done(String(r.error));"""


def b64(data):
    return base64.b64encode(data).decode()


def kept(b):
    listed = b.js_async(KEPT)
    if isinstance(listed, str):
        raise Failure(f"the kept files could not be read: {listed}")
    return {name: base64.b64decode(data) for name, data in listed}


def bring(b, how, files):
    """Files handed to the page; the line the page says about them."""
    b.js("document.getElementById('saves-said').hidden = true; window.bring(...arguments);",
         how, [[name, None if data is None else b64(data), size] for name, data, size in files])
    return b.wait_line("saves-said", "line about the restore")


def back_up(b):
    b.js("window.downloads = [];")
    if b.js("return document.getElementById('saves').hidden;"):
        b.click_element("show-saves")
    b.click_element("backup")
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        got = b.js("return window.downloads;")
        if got:
            name, data = got[0]
            return name, base64.b64decode(data)
        time.sleep(0.1)
    raise Failure(f"no backup downloaded within {TIMEOUT_S} s")


def zip_of(files):
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in files.items():
            z.writestr(name, data)
    return out.getvalue()


def with_name(save, name):
    """The slot file under another slot name: the same game."""
    return name.encode().ljust(NAME_WIDTH, b" ") + save[NAME_WIDTH:]


def save_into_slot1(b, name, shown):
    b.press("g")
    screen = b.settled("save_" + name, lambda f: differs(f, shown, LIST))
    b.press("1", *name, ENTER)
    b.park()
    return b.settled("saved_" + name, lambda f: f != screen and not differs(f, shown, PANEL))


def load_slot1(b, name, suffix):
    """From the main menu: the load screen names slot 1 `name`; the game it holds, loaded."""
    b.press(DOWN, ENTER)
    screen = b.settled("load_screen" + suffix)
    if not web_test.slot1_named(os.path.join(b.out, f"load_screen{suffix}.png"), b.data, name):
        raise Failure(f"the load screen does not name slot 1 {name!r}")
    b.press("1")
    b.park()
    return b.settled("loaded" + suffix, lambda f: f != screen)


def desktop_binary(out):
    """The desktop game: $STOCKGAME_BINARY, else the build's own beside its test output
    (<build>/test-output/web/<scenario>)."""
    path = os.environ.get("STOCKGAME_BINARY") or os.path.join(out, "..", "..", "..", "stockgame")
    if not os.access(path, os.X_OK):
        raise Failure(f"no desktop game at {path} (set $STOCKGAME_BINARY)")
    return os.path.realpath(path)


def desktop_loads(zipped, day_png, data, out):
    folder = tempfile.mkdtemp(prefix="stockgame-unpacked.")
    try:
        with zipfile.ZipFile(io.BytesIO(zipped)) as z:
            z.extractall(folder)
        result = subprocess.run(
            ["bash", os.path.join(HERE, "desktop_load.sh"), desktop_binary(out), data,
             os.path.join(out, "desktop"), folder, day_png],
            capture_output=True, text=True, timeout=240)
        if result.returncode != 0:
            raise Failure("the desktop game did not load the backup: " +
                          (result.stdout + result.stderr).strip()[-600:])
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# --- a game backed up, the storage cleared, the game restored ----------------------------------

def backup(site, data, out):
    b = Browser(out, before_page=HOOKS)
    b.data = data
    try:
        b.open(site.url)
        note("the Saves button by the keyboard: Enter opens it and does not reach the game")
        info = b.settled("info")
        b.js("document.getElementById('show-saves').focus();")
        b.press(ENTER)
        time.sleep(0.5)
        if b.js("return document.getElementById('saves').hidden;"):
            raise Failure("Enter on the focused Saves button did not open it")
        if b.frame() != info:
            raise Failure("Enter on the Saves button reached the game")
        b.js("document.activeElement.blur();")
        to_main_menu(b, data)
        day1 = new_game(b)
        b.press("n")
        b.park()
        day2 = b.settled("day2", lambda f: differs(f, day1, PANEL))
        save_into_slot1(b, "BACKUP", day2)
        before = kept(b)

        note("backed up")
        name, zipped = back_up(b)
        if not re.fullmatch(r"stockgame-saves-\d{4}-\d{2}-\d{2}\.zip", name):
            raise Failure(f"the backup is named {name!r}")
        with zipfile.ZipFile(io.BytesIO(zipped)) as z:
            if z.testzip() is not None:
                raise Failure(f"{z.testzip()} is damaged in the zip")
            inside = {i.filename: z.read(i) for i in z.infolist()}
        if inside != {n: before[n] for n in ("game1.sav", "stock.cfg")}:
            raise Failure(f"the zip holds {sorted(inside)}, not the files kept: {sorted(before)}")
        note(f"{name}: {len(zipped)} bytes, {', '.join(sorted(inside))}")

        note("the site's storage cleared, the page reloaded: no slot")
        result = b.js_async(CLEAR)
        if result is not True:
            raise Failure(f"the storage was not cleared: {result}")
        b.reload()
        to_main_menu(b, data, "_cleared")
        if kept(b):
            raise Failure(f"files are left after clearing: {sorted(kept(b))}")

        note("restored from the file picker, while the game waits on its menu")
        said = bring(b, "pick", [[name, zipped, 0]])
        if said != "Restored: slot 1 \u201cBACKUP\u201d.":
            raise Failure(f"the page says {said!r} after the restore")
        if kept(b) != before:
            raise Failure("the files kept after the restore are not those backed up")
        loaded = load_slot1(b, "BACKUP", "")
        if differs(loaded, day2, PANEL) or differs(loaded, day2, LIST):
            raise Failure("the game loaded from the restored slot is not the one saved")
        b.press("n")
        b.park()
        b.settled("played_on", lambda f: differs(f, loaded, PANEL))
        note("loaded and played on")

        if browser.engine == "chromium":
            note("the zip unpacked into the desktop game's folder")
            desktop_loads(zipped, os.path.join(out, "day2.png"), data, out)
            note("the desktop game loads it")
    finally:
        for line in b.console():
            print("console:", line)
        b.close()


# --- what a restore refuses, asks and merges ----------------------------------------------------

def entry(name, score):
    return name.encode().ljust(15, b" ") + struct.pack("<d", score)


def table(*entries):
    rows = list(entries) + [("", 0.0)] * (10 - len(entries))
    return b"".join(entry(n, s) for n, s in rows)


def restore_checks(site, data, out):
    b = Browser(out, before_page=HOOKS)
    b.data = data
    try:
        b.open(site.url)
        to_main_menu(b, data)
        day1 = new_game(b)
        save_into_slot1(b, "MINE", day1)
        kept_scores = table(("ANNA", 900), ("BEN", 500), ("CARL", 20))
        b.js("Module.files.store('Hiscore.dat', Uint8Array.from(atob(arguments[0]),"
             " c => c.charCodeAt(0)));", b64(kept_scores))
        before = kept(b)
        save = before["game1.sav"]
        damaged = bytearray(save)
        damaged[90:92] = struct.pack("<h", 9999)  # a day no game reaches
        nan_cash = bytearray(save)
        nan_cash[114:122] = struct.pack("<d", float("nan"))
        png = base64.b64decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAAAAAA6fptVAAAACklEQVR4nGNgAAAAAgAB"
                               "4iG8MwAAAABJRU5ErkJggg==")

        cases = [
            # what is brought, each [name, bytes or None, size]; the words the page must say
            ("a slot of an impossible day", [["game2.sav", bytes(damaged), 0]],
             ["game2.sav: it is damaged, or not a game saved by this game"]),
            ("a slot whose cash is no number", [["game3.sav", bytes(nan_cash), 0]],
             ["game3.sav: it is damaged"]),
            ("a slot cut short", [["game2.sav", save[:5000], 0]], ["game2.sav: it is damaged"]),
            ("a picture under a slot's name", [["game1.sav", png, 0]], ["game1.sav: it is damaged"]),
            ("a file of another program", [["holiday.png", png, 0]],
             ["holiday.png: it is not a file of this game"]),
            ("a slot too large", [["game2.sav", None, 2 << 20]],
             ["game2.sav: it is too large (2,097,152 bytes)"]),
            ("a score table cut short", [["Hiscore.dat", kept_scores[:100], 0]],
             ["Hiscore.dat: it is damaged: too short"]),
            ("a zip that is not one", [["saves.zip", b"PK\x03\x04broken", 0]],
             ["saves.zip: it is damaged: not a zip file"]),
            ("a zip of a good slot and a damaged one",
             [["stockgame-saves.zip", zip_of({"game2.sav": save, "game3.sav": bytes(damaged)}), 0]],
             ["stockgame-saves.zip: game3.sav: it is damaged"]),
            ("a zip of nothing of the game's", [["other.zip", zip_of({"a.txt": b"x"}), 0]],
             ["other.zip: it holds none of the game\u2019s files"]),
            ("a good slot beside a foreign file",
             [["game2.sav", save, 0], ["notes.txt", b"notes", 0]],
             ["notes.txt: it is not a file of this game"]),
        ]
        for what, files, words in cases:
            said = bring(b, "drop", files)
            if not said.startswith("Nothing was restored.") or \
                    not all(w in said for w in words):
                raise Failure(f"{what}: the page says {said!r}")
            if kept(b) != before:
                raise Failure(f"{what}: the kept files changed")
            note(f"{what}: {said!r}")

        note("a slot holding a game: the page asks; kept, then replaced")
        other = with_name(save, "OTHER")
        for answer in ("keep", "replace"):
            b.js("document.getElementById('saves-said').hidden = true;"
                 "window.bring('drop', arguments[0]);", [["game1.sav", b64(other), 0]])
            deadline = time.time() + TIMEOUT_S
            while not b.js("return document.getElementById('replace').open;"):
                if time.time() > deadline:
                    raise Failure("no question before replacing slot 1")
                time.sleep(0.1)
            question = b.js("return document.getElementById('replace-list').textContent;")
            if question != "Slot 1: \u201cMINE\u201d, replaced by \u201cOTHER\u201d":
                raise Failure(f"the question reads {question!r}")
            b.js("const d = document.getElementById('replace');"
                 "d.querySelector('button[value=' + arguments[0] + ']').click();", answer)
            said = b.wait_line("saves-said", "line about the restore")
            now = kept(b)["game1.sav"]
            if now != (save if answer == "keep" else other):
                raise Failure(f"{answer}: slot 1 holds the wrong game ({said!r})")
            note(f"{answer}: {said!r}")

        note("a score table restored: merged with the one kept")
        brought = table(("DORA", 950), ("ANNA", 900), ("EVE", 500), ("FINN", 10))
        said = bring(b, "drop", [["Hiscore.dat", brought, 0]])
        if "the high scores, merged" not in said:
            raise Failure(f"the page says {said!r} after restoring the score table")
        # the best ten of both, each once: a tie below the kept one, the blank places of both
        # tables one set
        merged = table(("DORA", 950), ("ANNA", 900), ("BEN", 500), ("EVE", 500), ("CARL", 20),
                       ("FINN", 10))
        if kept(b)["Hiscore.dat"] != merged:
            raise Failure("the score table kept is not the merge of both")
        note(f"merged: {said!r}")

        note("a second tab on its main menu while this one restores slot 2: it lists the slot")
        first = b.window
        b.new_window("window")
        second = b.window
        b.open(site.url)
        to_main_menu(b, data, "_second")
        b.switch_to(first)
        said = bring(b, "drop", [["game2.sav", with_name(save, "SECOND"), 0]])
        if said != "Restored: slot 2 \u201cSECOND\u201d.":
            raise Failure(f"the page says {said!r} after restoring slot 2")
        b.switch_to(second)
        b.press(DOWN, ENTER)
        b.settled("load_screen_second")
        browser.screen_check(os.path.join(out, "load_screen_second.png"), data,
                             f'text {SLOT_NAME_X} {SLOT2_NAME_Y} 47 27 "SECOND"',
                             f'text {SLOT_NAME_X} {SLOT1_NAME_Y} 47 27 "OTHER"')
        b.close_window()
        b.switch_to(first)

    finally:
        for line in b.console():
            print("console:", line)
        b.close()


# --- no room ------------------------------------------------------------------------------------

def no_room(site, data, out):
    """A restore into a browser without room (Chromium's quota for the site cut to 1 KB before
    its first start): nothing is kept, the page says why, the game finds no slot."""
    b = Browser(out)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        save = save_into_slot1(b, "ROOM", new_game(b))
        game = kept(b)["game1.sav"]
    finally:
        b.close()
    b = Browser(out, before_page=HOOKS)
    b.data = data
    try:
        b.open(site.url + "stockgame.webmanifest")
        storage_test.set_quota(b, site, 1024)
        b.open(site.url)
        to_main_menu(b, data, "_full")
        said = bring(b, "pick", [["stockgame-saves.zip", zip_of({"game1.sav": game}), 0]])
        if said != "Nothing was restored: the browser had no room left for it.":
            raise Failure(f"the page says {said!r} when the browser has no room")
        if kept(b):
            raise Failure(f"files are kept after the refused restore: {sorted(kept(b))}")
        b.press(DOWN, ENTER)
        b.settled("load_screen_full", lambda f: differs(f, save, LIST))
        if web_test.slot1_named(os.path.join(out, "load_screen_full.png"), data, "ROOM"):
            raise Failure("the game lists the slot that was not kept")
        note(f"no room: {said!r}, no slot")
    finally:
        b.close()


# --- lasting storage ------------------------------------------------------------------------------

def answer_lasting(b, granted):
    """The engine's answer to the page's request for lasting storage set to `granted`, as a
    player's would be, before the page asks."""
    if browser.engine == "chromium":
        b.driver.execute_cdp_cmd("Browser.setPermission", {
            "permission": {"name": "persistent-storage"},
            "setting": "granted" if granted else "denied"})


def lasting(site, data, out):
    for granted in (False, True):
        before = None
        if browser.engine == "firefox":
            # Firefox asks the player; its testing switch answers in the player's place
            import firefox
            firefox.PREFS.update({"dom.storageManager.prompt.testing": True,
                                  "dom.storageManager.prompt.testing.allow": granted})
        elif browser.engine == "webkit" and granted:
            # WebKitGTK's pages have no navigator.storage (no lasting storage to ask for): one
            # that a browser grants it is put in its place
            before = ("Object.defineProperty(navigator, 'storage', { configurable: true, value: {"
                      " persisted: () => Promise.resolve(true),"
                      " persist: () => Promise.resolve(true) } });")
        b = Browser(out, before_page=before)
        try:
            answer_lasting(b, granted)
            b.open(site.url)
            b.settled("info_" + ("granted" if granted else "refused"))
            time.sleep(1.0)
            answer = b.js_async("const done = arguments[0];"
                                "if (!navigator.storage) done(false);"
                                "else navigator.storage.persisted().then(done);")
            line = b.line("may-not-last")
            note(f"lasting storage {'granted' if granted else 'refused'} "
                 f"(persisted: {answer}): {line!r}")
            if answer != granted:
                raise Failure(f"the engine says persisted {answer}, not {granted}")
            if granted and line:
                raise Failure(f"a page granted lasting storage says {line!r}")
            if not granted and (not line or "backup" not in line):
                raise Failure(f"a page refused lasting storage says {line!r}")
        finally:
            b.close()


# --- the pictures, by hand --------------------------------------------------------------------------

def pictures(site, data, out):
    b = Browser(out)
    try:
        b.driver.execute_cdp_cmd("Browser.setPermission", {
            "permission": {"name": "persistent-storage"}, "setting": "denied"})
        for name, phone in (("web_backup", False), ("web_backup_phone", True)):
            if phone:
                b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 390, "height": 844, "deviceScaleFactor": 2, "mobile": True})
                b.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                         {"enabled": True, "maxTouchPoints": 5})
            else:
                b.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 1000, "height": 700, "deviceScaleFactor": 1, "mobile": False})
            b.open(site.url)
            b.settled("info_" + name)
            b.wait_line("may-not-last", "line about lasting storage")
            b.click_element("show-saves")
            time.sleep(0.5)
            width, height = b.js("return [innerWidth, innerHeight];")
            with open(os.path.join(out, name + ".png"), "wb") as f:
                f.write(b.screenshot((0, 0, width, height)))
            note(f"{name}.png: {width}x{height}")
    finally:
        b.close()


ENGINES = ("chromium", "firefox", "webkit")


def in_engine(engine, scenario):
    def run(*args):
        browser.engine = engine
        return scenario(*args)
    return run


SCENARIOS = {**{f"{engine}_{name}": in_engine(engine, walk) for engine in ENGINES
                for name, walk in (("backup", backup), ("restore_checks", restore_checks),
                                   ("lasting", lasting))},
             "no_room": no_room}

if __name__ == "__main__":
    sys.exit(web_test.run(sys.argv, SCENARIOS, __doc__, by_hand={"pictures": pictures}))
