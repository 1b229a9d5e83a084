#!/usr/bin/python3
"""The browser version in headless Chromium, as a player meets it.

  web_test.py play <site> <data> <out>     start-up (the page says the first screen waits for a
                                           key), the menu against its picture, a new game, a
                                           trade by click, the newspaper, the next day, a save
                                           into slot 1, a reload of the page, slot 1 loaded (same
                                           day, cash and list), the score table on quitting, the
                                           closing line
  web_test.py reload_mid_save <site> <data> <out>
                                           slot 1 saved over and the page reloaded at once: the
                                           slot holds one of the two games, whole
  web_test.py page <site> <data> <out>     full screen by the button, F11 and Alt+Enter; the
                                           screen downloaded as a PNG by F12 and the button
  web_test.py files <site> <data> <out>    a missing font, a damaged picture and a damaged save
                                           give the messages of the desktop; a missing program
                                           one of the page
  web_test.py storage <site> <data> <out>  a browser that refuses storage still plays and says
                                           once that nothing will be kept
  web_test.py idle <site> <data> <out> [s] the tab's processor time on the idle main menu

Chromium comes from $CHROMIUM or PATH, chromedriver from $CHROMEDRIVER or PATH. Screens are
kept as PNG files in <out>.
"""

import os
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import (DOWN, ENTER, H, POINTER_CORNER, SCREEN, TIMEOUT_S, W,  # noqa: E402
                     ActionChains, Browser, Failure, Keys, Site, change_pack, copy_site, cpu_ticks,
                     crop, note, palette, pcx_picture, read_text, screen_check, site_file)

# The game's own texts and places (as the window tests check them), and the page's.
MISSING_FONT = "ERROR: the file stock.fnt is missing or shorter than 4098 bytes"
CHANGED_PICTURE = "ERROR #1: There's a missing pcx or the original pcx was change"
DAMAGED_SAVE = "THIS SAVE FILE IS DAMAGED"
PRESS_A_KEY = "Press a key to go on"  # the page's line while the information screen waits
MISSING_PROGRAM = "The game could not be loaded: both async and sync fetching of the wasm failed"
SLOT1_NAME = (70, 73)                 # the slot's name on the load and save screens
SLOT_NAME_COLOURS = (47, 27)
MENU_POINTER = (86, 65, 11, 7)        # the menu's pointer block at its first item
PANEL = (250, 55, 70, 85)             # the money panel: gauge, day, cash
LIST = (12, 35, 183, 112)             # the stock list: names, prices, shares
CASH = (255, 133, 50, 8)
ROW1 = (50, 41)                       # a click on the first row of the list
# Parts of the trade dialog and of the commentary strip beside the pointer on ROW1, which
# alone changes the list
DIALOG = (70, 32, 185, 110)
COMMENT = (70, 57, 221, 16)
ROW1_SHARES = (154, 37, 41, 8)
QUANTITY, QUANTITY_COLOURS = (75, 82), (0, 28)  # the trade dialog's quantity
QUANTITY_STEP = 10
SAVE_NAME = "WEB"
NAME_WIDTH = 30                       # letters a slot's name holds
PLACE1_NAME, PLACE1_SCORE = (64, 53), (169, 53)  # the score table's first place
PLACE1_COLOURS = (2, 14)              # its name and its score
TICKER_ROWS = (11, 8)                 # the ticker's first row and height
TICKER_STEP = 2                       # pixels a step


def outside(box, x, y):
    bx, by, bw, bh = box
    return not (bx <= x < bx + bw and by <= y < by + bh)


def differs(a, b, box):
    return crop(a, *box) != crop(b, *box)


# --- walking the game ------------------------------------------------------------------------

def to_main_menu(b, data, suffix=""):
    """The information screen, the two logos (a space each) and the main menu."""
    info = b.settled("info" + suffix)
    # the frame in colour 13, the speed calibration's figure in colour 40
    screen_check(os.path.join(b.out, f"info{suffix}.png"), data, "pixel 25 30 v13",
                 "has 131 61 60 6 v40")
    b.press(" ")
    logo1 = b.settled("logo1" + suffix, lambda f: f != info)
    b.press(" ")
    logo2 = b.settled("logo2" + suffix, lambda f: f != logo1)
    b.press(" ")
    b.park()
    return b.settled("menu" + suffix, lambda f: f != logo2)


def check_menu_against_picture(menu, data):
    """Every pixel of the menu is the picture file's through the palette, but for the menu's
    own pointer block and the parked pointer."""
    picture = pcx_picture(os.path.join(data, "pcx", "mainmen.pcx"))
    colours = palette(data)
    wrong = [(x, y) for y in range(H) for x in range(W)
             if outside(MENU_POINTER, x, y) and outside(POINTER_CORNER, x, y)
             and menu[y * W + x] != colours[picture[y][x]]]
    if wrong:
        raise Failure(f"{len(wrong)} menu pixels differ from pcx/mainmen.pcx, first at {wrong[0]}")


def new_game(b):
    b.press(ENTER)
    skill = b.settled("skill")
    b.press(ENTER)
    scenario = b.settled("scenario", lambda f: f != skill)
    b.press("o")
    b.park()
    return b.settled("day1", lambda f: f != scenario)


def quit_through_scores(b, data):
    """Q: the score table (a name for the new score, shown on place 1 with its score), the
    credits, the end of the program."""
    before = b.frame()
    b.press("q")
    scores = b.settled("scores", lambda f: differs(f, before, LIST))
    b.press("a", "b", "c", ENTER)
    table = b.settled("table", lambda f: f != scores)
    screen_check(os.path.join(b.out, "table.png"), data,
                 f"text {PLACE1_NAME[0]} {PLACE1_NAME[1]} {PLACE1_COLOURS[0]} 0 \"abc\"",
                 f"has {PLACE1_SCORE[0]} {PLACE1_SCORE[1]} 30 6 {PLACE1_COLOURS[1]}")
    b.press(" ")
    b.settled("credits", lambda f: f != table)
    # what the browser's build is made with, and where its notes are: not the window's
    screen_check(os.path.join(b.out, "credits.png"), data,
                 "text 13 36 45 0 'In the browser: WebAssembly made'",
                 "text 10 127 40 0 \"The manual: the page's link above\"")
    b.press(" ")
    return b.wait_line("ended", "closing line")


# --- scenarios -------------------------------------------------------------------------------

# Counts the bells the page sounds (oscillators started) and notes whether the browser's
# context menu was kept away.
COUNT_BELLS = ("window.bells = 0; window.menuKept = null;"
               "addEventListener('contextmenu', e => { window.menuKept = e.defaultPrevented; });"
               "const start = OscillatorNode.prototype.start;"
               "OscillatorNode.prototype.start = function (...a) { window.bells++;"
               " return start.apply(this, a); };")


def play(site, data, out):
    b = Browser(out, before_page=COUNT_BELLS)
    try:
        b.open(site.url)
        width, height, css_w, css_h = b.canvas_size()
        if (width, height) != (W, H):
            raise Failure(f"the canvas is {width}x{height}, not {W}x{H}")
        if abs(css_w * 3 - css_h * 4) > 4:
            raise Failure(f"the canvas is shown {css_w}x{css_h}, not as a 4:3 picture")

        note("information screen (the page says it waits for a key), logos, main menu "
             "against its picture")
        b.settled("info")
        if b.line("go-on") != PRESS_A_KEY:
            raise Failure(f"the page says {b.line('go-on')!r} on the information screen, not "
                          f"{PRESS_A_KEY!r}")
        menu = to_main_menu(b, data)
        if b.line("go-on") is not None:
            raise Failure("the page still says to press a key after the information screen")
        check_menu_against_picture(menu, data)

        note("new game")
        day1 = new_game(b)

        note("a trade by click: the first row, + held for 1.5 s, B")
        b.click(*ROW1)
        dialog = b.settled("dialog", lambda f: differs(f, day1, DIALOG))
        # the keyboard repeats the held key faster than the dialog steps: a repeat is not
        # queued while the same key still waits, so the count stops within a step of the
        # release
        b.hold_key("+", "Equal", 187, 1.5)
        at_release = read_text(b.save_png("held"), data, *QUANTITY, *QUANTITY_COLOURS)
        time.sleep(1.0)
        held = b.settled("held_after")
        settled = read_text(os.path.join(out, "held_after.png"), data, *QUANTITY,
                            *QUANTITY_COLOURS)
        if not (at_release.isdigit() and settled.isdigit()) or int(settled) < 50 or \
                int(settled) - int(at_release) > 2 * QUANTITY_STEP:
            raise Failure(f"+ held: {at_release!r} at the release, {settled!r} a second later")
        note(f"+ held: {at_release} shares at the release, {settled} a second later")
        b.press("b")
        b.park()
        after = b.settled("traded", lambda f: f != held and differs(f, day1, CASH))
        if not differs(after, day1, ROW1_SHARES):
            raise Failure("the shares on the market of the first row did not change")

        note("a right click: the first company's commentary, a key closes it")
        b.click(*ROW1, right=True)
        comment = b.settled("commentary", lambda f: differs(f, after, COMMENT))
        if b.js("return window.menuKept;") is not True:
            raise Failure("the right click opened the browser's context menu")
        b.press(" ")
        b.park()
        b.settled("after_commentary", lambda f: f != comment and not differs(f, after, LIST))

        note("the newspaper")
        b.press("j")
        paper = b.settled("newspaper", lambda f: differs(f, after, LIST))
        b.press(" ")
        b.park()
        b.settled("after_newspaper", lambda f: f != paper and not differs(f, after, PANEL))
        b.press("n")
        b.park()
        back = b.settled("day2", lambda f: differs(f, after, PANEL))

        note("save into slot 1: the keypad's 1, a name too long (the bell), Backspace")
        b.press("g")
        save_screen = b.settled("save_screen", lambda f: differs(f, back, LIST))
        filler = NAME_WIDTH - len(SAVE_NAME)
        b.press(Keys.NUMPAD1, *SAVE_NAME, *"X" * (filler + 1), *[Keys.BACKSPACE] * filler)
        deadline = time.time() + TIMEOUT_S
        while b.js("return window.bells;") == 0 and time.time() < deadline:
            time.sleep(0.1)
        if b.js("return window.bells;") != 1:
            raise Failure(f"{b.js('return window.bells;')} bells for a name one too long, not 1")
        b.press(ENTER)
        b.park()
        saved = b.settled("saved", lambda f: f != save_screen and not differs(f, back, PANEL))
        size = b.js("return Module.FS.stat('/saves/game1.sav').size;")
        if size != 9742:
            raise Failure(f"game1.sav holds {size} bytes, not 9742")

        note("reload the page, load slot 1")
        b.reload()
        to_main_menu(b, data, "_2")
        index = b.js("return Module.FS.readFile('/saves/stock.cfg', { encoding: 'utf8' });")
        if index != " 1 \r\n 0 \r\n 0 \r\n 0 \r\n":
            raise Failure(f"stock.cfg after the reload reads {index!r}")
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_screen")
        screen_check(os.path.join(out, "load_screen.png"), data,
                     f'text {SLOT1_NAME[0]} {SLOT1_NAME[1]} {SLOT_NAME_COLOURS[0]} '
                     f'{SLOT_NAME_COLOURS[1]} "{SAVE_NAME}"')
        b.press("1")
        b.park()
        loaded = b.settled("loaded", lambda f: f != load_screen and not differs(f, saved, PANEL))
        if differs(loaded, saved, LIST):
            raise Failure("the stock list differs after the load")

        note("quit: the score table, the credits, the closing line")
        ended = quit_through_scores(b, data)
        if "ended" not in ended or not b.js("return !!document.getElementById('again');"):
            raise Failure(f"the closing line reads {ended!r}, without a button to start again")
        note(f"closing line: {ended}; start again")
        b.click_element("again")
        b.settled("info_again")
        if b.line("ended"):
            raise Failure("the closing line stayed after starting again")
        size = b.js("return Module.FS.stat('/saves/Hiscore.dat').size;")
        if size != 230:
            raise Failure(f"the new page finds a Hiscore.dat of {size} bytes, not 230")
    finally:
        for line in b.console():
            print("console:", line)
        b.close()


def png_pixels(path):
    raw = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def wait_file(folder, name):
    path = os.path.join(folder, name)
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        if os.path.isfile(path) and os.path.getsize(path) > 0:
            return path
        time.sleep(0.1)
    raise Failure(f"no download {name} within {TIMEOUT_S} s")


def page_controls(site, data, out):
    """Full screen by the button, F11 and Alt+Enter; the screen as a PNG by F12 and the button,
    each the frame without the pointer."""
    downloads = os.path.join(out, "downloads")
    os.makedirs(downloads)
    b = Browser(out)
    try:
        b.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                 {"behavior": "allow", "downloadPath": downloads})
        b.open(site.url)
        info = b.settled("info")
        fullscreen = "return document.fullscreenElement ? document.fullscreenElement.id : '';"
        for how, act, expected in [
            ("the button", lambda: b.driver.find_element("id", "fullscreen").click(), "stage"),
            ("F11", lambda: b.press(Keys.F11), ""),
            ("Alt+Enter", lambda: ActionChains(b.driver).key_down(Keys.ALT).send_keys(ENTER)
             .key_up(Keys.ALT).perform(), "stage"),
            ("F11 again", lambda: b.press(Keys.F11), ""),
        ]:
            act()
            deadline = time.time() + TIMEOUT_S
            while b.js(fullscreen) != expected and time.time() < deadline:
                time.sleep(0.1)
            if b.js(fullscreen) != expected:
                raise Failure(f"{how}: full screen is {b.js(fullscreen)!r}, not {expected!r}")
            if expected:
                # the largest 4:3 picture the screen holds
                w, h = b.js("return [innerWidth, innerHeight];")
                _, _, css_w, css_h = b.canvas_size()
                if abs(css_w - min(w, h * 4 / 3)) > 2 or abs(css_h * 4 - css_w * 3) > 8:
                    raise Failure(f"{how}: the picture is {css_w}x{css_h} on a {w}x{h} screen")
            note(f"{how}: {'full screen' if expected else 'back in the page'}")
        if b.frame() != info:
            raise Failure("full screen changed the frame, or a key reached the game")

        b.press(Keys.F12)
        first = wait_file(downloads, "stockgame-000.png")
        b.driver.find_element("id", "screenshot").click()
        wait_file(downloads, "stockgame-001.png")
        if png_pixels(first) != info:
            raise Failure("the downloaded screen is not the frame")
        note("F12 and the button: stockgame-000.png and -001.png, the frame itself")
    finally:
        b.close()


def slot1_named(png, data, name):
    try:
        screen_check(png, data, f'text {SLOT1_NAME[0]} {SLOT1_NAME[1]} {SLOT_NAME_COLOURS[0]} '
                                f'{SLOT_NAME_COLOURS[1]} "{name}"')
        return True
    except Failure:
        return False


def reload_mid_save(site, data, out):
    """A save into slot 1 over an older one with the page reloaded at once: after the reload
    slot 1 holds one of the two games whole, and loads."""
    b = Browser(out)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        day1 = new_game(b)
        games = {}
        for name, day in [("FIRST", day1), ("SECOND", None)]:
            if day is None:
                b.press("n")
                b.park()
                day = b.settled("day2", lambda f: differs(f, day1, PANEL))
            b.press("g")
            b.settled("save_" + name, lambda f, d=day: differs(f, d, LIST))
            games[name] = crop(day, *PANEL)
            if name == "FIRST":
                b.press("1", *name, ENTER)
                b.park()
                b.settled("saved_" + name, lambda f, d=day: not differs(f, d, PANEL))
                time.sleep(0.5)
            else:
                # the page reloads the moment the game hands its files to storage
                b.js("const store = Module.files.store;"
                     "Module.files.store = (name, bytes) => {"
                     " const kept = store(name, bytes); location.reload(); return kept; };")
                b.press("1", *name, ENTER)
        note("reloaded right after the second save")
        to_main_menu(b, data, "_2")
        size = b.js("return Module.FS.stat('/saves/game1.sav').size;")
        if size != 9742:
            raise Failure(f"game1.sav holds {size} bytes after the reload, not 9742")
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_screen")
        png = os.path.join(out, "load_screen.png")
        kept = [name for name in games if slot1_named(png, data, name)]
        if len(kept) != 1:
            raise Failure("slot 1 is named neither FIRST nor SECOND after the reload")
        b.press("1")
        b.park()
        loaded = b.settled("loaded", lambda f: f != load_screen)
        if crop(loaded, *PANEL) != games[kept[0]]:
            raise Failure(f"slot 1 is named {kept[0]} but does not hold that game")
        note(f"slot 1 holds the {kept[0].lower()} save, whole")
    finally:
        b.close()


def remove_all(path):
    """A file of the site and its compressed copies."""
    for name in [path, path + ".gz", path + ".br"]:
        if os.path.exists(name):
            os.remove(name)


def files(site, data, out):
    cases = [
        # case, what is done to a copy of the site, the page's message, spaces to reach it,
        # whether the program ran (and the page says it ended)
        ("missing font", lambda d: change_pack(d, lambda f: f.pop("stock.fnt")),
         MISSING_FONT, 0, True),
        ("changed picture",
         lambda d: change_pack(d, lambda f: f.update(
             {"pcx/mainmen.pcx": f["pcx/mainmen.pcx"][:300]})),
         CHANGED_PICTURE, 3, True),
        ("missing program", lambda d: remove_all(site_file(d, "stockgame.*.wasm")),
         MISSING_PROGRAM, 0, False),
    ]
    for case, damage, expected, spaces, ran in cases:
        note(case)
        folder = copy_site(site.folder)
        damage(folder)
        served = Site(folder)
        b = Browser(out)
        try:
            b.open(served.url)
            for i in range(spaces):
                b.settled(f"{case.replace(' ', '_')}_{i}")
                b.press(" ")
            message = b.wait_line("message", "message")
            if message != expected:
                raise Failure(f"{case}: the page says {message!r}, not {expected!r}")
            if ran:
                note(f"{case}: {message!r}, then {b.wait_line('ended', 'closing line')!r}")
            else:
                time.sleep(0.5)
                still = b.line("ended") or b.line("status")
                if still:
                    raise Failure(f"{case}: the page still says {still!r}")
                note(f"{case}: {message!r}")
        finally:
            b.close()
            served.close()
            shutil.rmtree(folder, ignore_errors=True)

    note("damaged save in slot 1")
    b = Browser(out)
    try:
        b.open(site.url)
        b.settled("info_save")
        b.js("Module.files.store('game1.sav', new Uint8Array(100));")
        time.sleep(0.5)
        b.reload()
        to_main_menu(b, data, "_save")
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_damaged")
        b.press("1")
        b.settled("told_damaged", lambda f: f != load_screen)
        screen_check(os.path.join(out, "told_damaged.png"), data,
                     f'text {SLOT1_NAME[0]} {SLOT1_NAME[1]} {SLOT_NAME_COLOURS[0]} '
                     f'{SLOT_NAME_COLOURS[1]} "{DAMAGED_SAVE}"')
    finally:
        b.close()


def storage(site, data, out):
    refuse = ("Object.defineProperty(window, 'indexedDB', { configurable: true, value: {"
              " open() { throw new DOMException('refused', 'SecurityError'); } } });")
    b = Browser(out, before_page=refuse)
    try:
        b.open(site.url)
        line = b.wait_line("storage", "line about storage")
        if "will not be kept" not in line:
            raise Failure(f"the storage line reads {line!r}")
        note(f"storage refused: {line!r}")
        to_main_menu(b, data)
        day1 = new_game(b)
        b.press("n")
        b.park()
        b.settled("day2", lambda f: differs(f, day1, PANEL))
        if b.line("message"):
            raise Failure(f"a message came up: {b.line('message')!r}")
    finally:
        b.close()


def load_average():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


def processor_share(b, seconds):
    """Percent of one core the page's processes (the tab) and the whole browser take over
    `seconds`."""
    hz = os.sysconf("SC_CLK_TCK")
    tab, everything = b.processes()
    if not tab:
        raise Failure("no process of the page found")
    before_tab, before_all, start = cpu_ticks(tab), cpu_ticks(everything), time.time()
    time.sleep(seconds)
    elapsed = time.time() - start
    share = lambda ticks: 100.0 * ticks / hz / elapsed  # noqa: E731
    return share(cpu_ticks(tab) - before_tab), share(cpu_ticks(everything) - before_all), elapsed


def ticker_rows(b, wait_ms):
    """The ticker's rows now and wait_ms later (page time), as colour-index-free bytes."""
    return b.js_async(f"""
        const done = arguments[arguments.length - 1];
        const c = {SCREEN};
        const rows = () =>
          Array.from(c.getImageData(0, {TICKER_ROWS[0]}, {W}, {TICKER_ROWS[1]}).data);
        const first = rows(), t0 = performance.now();
        setTimeout(() => done([first, rows(), performance.now() - t0]), {wait_ms});""")


def check_ticker_pace(b):
    """The ticker moves two pixels a step at 25 steps a second, as in the window."""
    first, second, elapsed_ms = ticker_rows(b, 2000)
    width = W * 4

    def mismatch(shift):
        # the text moved left by `shift`: first[x] is at second[x - shift]
        bad = 0
        for row in range(TICKER_ROWS[1]):
            for x in range(shift, W):
                i, j = row * width + x * 4, row * width + (x - shift) * 4
                bad += first[i:i + 3] != second[j:j + 3]
        return bad / max(1, (W - shift) * TICKER_ROWS[1])
    shift = min(range(0, 200, TICKER_STEP), key=mismatch)
    rate = shift / TICKER_STEP / (elapsed_ms / 1000)
    print(f"ticker: {rate:.1f} steps a second ({shift} pixels in {elapsed_ms:.0f} ms)")
    if not 22 <= rate <= 26:
        raise Failure(f"the ticker moves {rate:.1f} steps a second, not 25")


# The page's repeating timers of under a second (the ticker's beat; the service worker's
# hourly look for an update is not one), counted as the page starts and stops them.
SHORT_INTERVALS = """
window.shortIntervals = new Set();
const startInterval = window.setInterval, stopInterval = window.clearInterval;
window.setInterval = function(callback, ms, ...rest) {
  const id = startInterval.call(this, callback, ms, ...rest);
  if (Number(ms) < 1000) window.shortIntervals.add(id);
  return id;
};
window.clearInterval = function(id) {
  window.shortIntervals.delete(id);
  return stopInterval.call(this, id);
};
"""


def short_intervals(b):
    return b.js("return window.shortIntervals.size")


def idle(site, data, out, seconds=10.0):
    b = Browser(out, before_page=SHORT_INTERVALS)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        tab, browser, elapsed = processor_share(b, seconds)
        print(f"idle main menu: the tab {tab:.2f}% of one core, the whole browser {browser:.2f}% "
              f"({elapsed:.1f} s; load average {load_average()})")
        if tab > float(os.environ.get("WEB_IDLE_LIMIT", "1")):
            raise Failure(f"the idle tab takes {tab:.2f}% of a core")
        # For comparison, a screen with work: the game screen and its moving ticker.
        new_game(b)
        b.press("i")
        check_ticker_pace(b)
        tab, browser, elapsed = processor_share(b, seconds)
        print(f"game screen with the ticker: the tab {tab:.2f}% of one core, the whole browser "
              f"{browser:.2f}% ({elapsed:.1f} s; load average {load_average()})")
        # The ticker's steps keep the beat of one repeating timer, which stops with them: the
        # game screen without the ticker wakes the tab no more than the menu did.
        if short_intervals(b) != 1:
            raise Failure(f"{short_intervals(b)} repeating timers beat while the ticker runs, "
                          "not one")
        b.press("i")
        time.sleep(0.5)
        if short_intervals(b):
            raise Failure(f"{short_intervals(b)} repeating timers still beat with the ticker off")
    finally:
        b.close()


SCENARIOS = {"play": play, "reload_mid_save": reload_mid_save, "page": page_controls,
             "files": files, "storage": storage, "idle": idle}


def run(argv, scenarios, doc, by_hand=None):
    """The scenario named in argv against the site, its screens kept in <out>; --list names
    the scenarios, one a line (the build makes a test of each), but not the benchmarks run
    by hand (`by_hand`)."""
    if len(argv) == 2 and argv[1] == "--list":
        print("\n".join(scenarios))
        return 0
    scenarios = {**scenarios, **(by_hand or {})}
    if len(argv) < 5 or argv[1] not in scenarios:
        print(doc, file=sys.stderr)
        return 2
    name, folder, data, out = argv[1], argv[2], os.path.realpath(argv[3]), argv[4]
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print(f"FAIL: no site in {folder} (./web.sh --build-only builds it)", file=sys.stderr)
        return 1
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    site = Site(folder)
    site.folder = folder
    try:
        scenarios[name](site, data, out, *[float(a) for a in argv[5:]])
    except Failure as e:
        print(f"FAIL: {e}", file=sys.stderr)
        return 1
    finally:
        site.close()
    note(f"{name}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv, SCENARIOS, __doc__))
