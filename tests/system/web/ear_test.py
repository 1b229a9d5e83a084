#!/usr/bin/python3
"""The browser version by ear: a short game played from what a screen reader is told alone,
each announcement held against what the screen shows and what the game kept.

  ear_test.py ear <site> <data> <out>          in Chromium, from the accessibility tree
                                               (DevTools' Accessibility domain): the picture's
                                               role, label and focus, the page's buttons
                                               reached by Shift+Tab, then the walk below
  ear_test.py firefox_ear <site> <data> <out>  the walk in Firefox, from the live region's text
  ear_test.py webkit_ear <site> <data> <out>   the walk in WebKit, from the live region's text

The walk: the first screens, a new game, a purchase by number (Space, the number, Enter, +,
B), the whole screen by F2 (twice), a company's commentary by F3 and F4, the ticker running (nothing said), the next day, the
newspaper, days until the weekly bill (O closes it), a save into slot 1 by name. What the
region says on each screen is kept in <out>/said.txt, the screens read as PNG files beside it.
"""

import os
import struct
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser  # noqa: E402
from browser import (ENTER, TIMEOUT_S, ActionChains, Browser, Failure, Keys, note,  # noqa: E402
                     read_text)
from web_test import run  # noqa: E402

# The money panel's day and cash as the game draws them: place and colours (on the panel's 21).
DAY_TEXT, CASH_TEXT = (261, 117, 13, 21), (255, 133, 2, 21)
# The first company on the list, its shares on the market, and a purchase's step.
FIRST_ROW, SHARES_STEP = "01", 10
SAVE_NAME = "EAR"
# game1.sav: the slot's name, the day (16-bit) and the cash (double) at their offsets.
SLOT_NAME, SLOT_DAY, SLOT_CASH = (0, 30), 90, 114
# How long a screen that says nothing new is listened to.
MOMENT_S = 1.5
# Days played at most for a weekly bill to come.
WEEK = 8
# The page's log that readers read, and the picture that hands the game its keys.
LOG = "heard"


class Region:
    """What the page's live region has said, entry by entry, read from the page's own text
    (every engine): each call gives the entries that came since the last."""

    def __init__(self, b):
        self.b = b
        b.js("window.earSeen = new WeakSet();")

    def new(self):
        return self.b.js(
            "const fresh = [...document.getElementById(arguments[0]).children]"
            " .filter(e => !earSeen.has(e));"
            "fresh.forEach(e => earSeen.add(e));"
            "return fresh.map(e => [...e.children].map(p => p.textContent));", LOG)


class Tree(Region):
    """The same, read from Chromium's accessibility tree as a screen reader gets it: the log's
    entries (each a node of the tree, known by its DOM node) and their lines."""

    def __init__(self, b):
        self.b = b
        self.seen = set()

    def nodes(self):
        return self.b.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    def log(self):
        nodes = self.nodes()
        logs = [n for n in nodes if role(n) == "log"]
        if len(logs) != 1:
            raise Failure(f"{len(logs)} logs in the accessibility tree, not one")
        return logs[0], {n["nodeId"]: n for n in nodes}

    def new(self):
        log, by_id = self.log()
        fresh = []
        for entry_id in log.get("childIds", []):
            entry = by_id[entry_id]
            if entry.get("backendDOMNodeId") in self.seen:
                continue
            self.seen.add(entry.get("backendDOMNodeId"))
            fresh.append([text_of(by_id[c], by_id) for c in entry.get("childIds", [])])
        return fresh


def role(node):
    return node.get("role", {}).get("value")


def prop(node, name):
    return next((p["value"].get("value") for p in node.get("properties", [])
                 if p["name"] == name), None)


def text_of(node, by_id):
    """The words of a node as a reader says them: its static texts, in order."""
    if role(node) == "StaticText":
        return node.get("name", {}).get("value", "")
    return "".join(text_of(by_id[c], by_id) for c in node.get("childIds", []))


def words(lines):
    return " ".join(lines).split()


def money(text):
    return float(text) if text.replace(".", "", 1).lstrip("-").isdigit() else None


class Walk:
    """The game played by ear: a key, then what the reader is told, until it says what the
    screen is expected to say."""

    def __init__(self, b, region, data, out):
        self.b, self.region, self.data, self.out = b, region, data, out
        self.record = open(os.path.join(out, "said.txt"), "w")
        self.shots = 0

    def hear(self, screen, key=None, until=lambda lines: True, quiet=False):
        """`key` pressed (none: what the page said by itself), then the entries the region
        said, until one holds `until`; all of them recorded under `screen`. With `quiet` no
        entry may come at all (a screen put back is nothing new); with `until` None whatever
        comes within a moment."""
        if key is not None:
            self.b.press(*([key] if isinstance(key, str) else key))
        waits = not quiet and until is not None
        deadline = time.time() + (TIMEOUT_S if waits else MOMENT_S)
        said = []
        while time.time() < deadline:
            said += self.region.new()
            if said and waits and until(said[-1]):
                break
            time.sleep(0.1)
        else:
            if waits:
                raise Failure(f"{screen}: the reader was not told what was expected; it heard "
                              f"{said!r}")
        self.record.write(f"== {screen}\n" + "".join(
            "".join(f"  {line}\n" for line in entry) + "  --\n" for entry in said))
        self.record.flush()
        note(f"{screen}: {' / '.join(' | '.join(e) for e in said) or '(nothing)'}")
        if quiet and said:
            raise Failure(f"{screen}: nothing new was shown, yet the reader heard {said!r}")
        return said[-1] if said else []

    def shown(self, place):
        """The text the screen shows at `place` (x, y, colour, background), from its pixels."""
        self.shots += 1
        return read_text(self.b.save_png(f"shown{self.shots:02}"), self.data, *place)

    def close(self):
        self.record.close()


def said_in(figure, lines, what):
    if figure not in words(lines):
        raise Failure(f"{what} {figure!r} is not in what the reader heard: {lines!r}")


def has(text):
    return lambda lines: text.lower() in " ".join(lines).lower()


def row(lines, number):
    """The words of the company row `number` ("01") in an announcement, from its number on."""
    for line in lines:
        w = line.split()
        if number in w:
            return w[w.index(number):]
    raise Failure(f"no row {number} in {lines!r}")


def walk(b, region, data, out):
    w = Walk(b, region, data, out)
    try:
        w.hear("information screen", until=has("infos"))
        w.hear("first logo", " ", has("press a key"))
        w.hear("second logo", " ", has("press a key"))
        w.hear("main menu", " ", has("new game"))
        skill = w.hear("skill", ENTER, has("skill"))
        w.hear("scenario", ENTER, has("market"))
        day1 = w.hear("game screen, day 1", "o", has("trading floor"))
        cash = w.shown(CASH_TEXT)
        said_in(cash, day1, "the cash shown")
        said_in(cash, skill, "the first skill's starting cash")
        said_in(w.shown(DAY_TEXT), day1, "the day shown")
        # the first company's name, and its price and shares on the market: the figures after
        # its number
        first = row(day1, FIRST_ROW)
        name = first[1]
        price, on_market = [v for v in first[1:] if money(v) is not None][:2]

        note("a purchase by number: Space, 1, Enter, + and B")
        w.hear("stock number", " ", has("stock number"))
        said_in("1", w.hear("stock number typed", "1", has("1")), "the number typed")
        # the dialog's own lines first; the cash beside it, unchanged, is not said again
        dialog = w.hear("trade dialog", ENTER, has(name))
        said_in(price, dialog, "the price on the list")
        said_in(str(SHARES_STEP), w.hear("quantity", "+", has(str(SHARES_STEP))), "the quantity")
        bought = w.hear("bought", "b", has(str(int(on_market) - SHARES_STEP)))
        cash = w.shown(CASH_TEXT)
        said_in(cash, bought, "the cash after the purchase")
        # said once: the screen waiting for the next key says nothing again
        w.hear("waiting", quiet=True)

        note("F2: the whole screen, and again")
        whole = w.hear("the whole screen (F2)", Keys.F2, has("trading floor"))
        said_in(cash, whole, "the cash shown")
        if w.hear("the whole screen again (F2)", Keys.F2, has("trading floor")) != whole:
            raise Failure("F2 a second time said another screen")

        note("F3 and F4: a company's commentary, which only a right click opens")
        said_in(name, w.hear("pointed (F3)", Keys.F3, has("info")), "the company pointed at")
        w.hear("commentary (F4)", Keys.F4, has("any key"))
        w.hear("commentary closed", " ", None)

        note("the ticker: its moving strip is nothing new")
        w.hear("ticker on", "i", None)
        w.hear("ticker running", quiet=True)
        w.hear("ticker off", "i", None)

        day = next_day(w)
        said_in(day, w.hear("newspaper", "j", has("news")), "the day")
        w.hear("newspaper closed", " ", None)
        said_in(w.shown(CASH_TEXT), w.hear("back on the game screen (F2)", Keys.F2,
                                           has("trading floor")), "the cash shown")

        note("days until the weekly bill")
        for _ in range(WEEK):
            before = money(w.shown(CASH_TEXT))
            day = w.hear("next day", "n", lambda lines: True)
            if has("weekly expenses")(day):
                break
        else:
            raise Failure(f"no weekly bill in {WEEK} days")
        said = words(day)
        at = next(i for i, v in enumerate(said) if v.upper().startswith("TOTAL"))
        total = next(money(v) for v in said[at:] if money(v) is not None)
        after = w.hear("the bill closed", "o", lambda _: True)
        cash = w.shown(CASH_TEXT)
        if abs(before - total - money(cash)) > 0.011:
            raise Failure(f"the cash went from {before} to {cash}, not by the bill's {total}")
        said_in(cash, after, "the cash after the bill")

        note("a save into slot 1")
        w.hear("save screen", "g", has("save game"))
        w.hear("slot chosen", "1", lambda _: True)
        said_in(SAVE_NAME, w.hear("name typed", list(SAVE_NAME), has(SAVE_NAME)), "the name")
        w.hear("saved", ENTER, None)
        slot = saved_slot(b)
        w.hear("back on the game screen (F2)", Keys.F2, has("trading floor"))
        if slot != (SAVE_NAME, int(w.shown(DAY_TEXT)), money(cash)):
            raise Failure(f"slot 1 holds {slot}, not the game heard")
        note(f"slot 1 holds {slot}")
    finally:
        w.close()


def next_day(w):
    """N, heard until the reader is told the day after the one shown; the day now shown."""
    day = str(int(w.shown(DAY_TEXT)) + 1)
    w.hear(f"next day, {day}", "n", lambda lines: day in words(lines))
    if w.shown(DAY_TEXT) != day:
        raise Failure(f"the reader was told of day {day}, the screen shows {w.shown(DAY_TEXT)}")
    return day


def saved_slot(b):
    """Slot 1 as the game wrote it: its name, day and cash."""
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        data = b.js("try { return Array.from(Module.FS.readFile('/saves/game1.sav')); }"
                    " catch (e) { return null; }")
        if data:
            raw = bytes(data)
            return (raw[SLOT_NAME[0]:SLOT_NAME[1]].decode().strip(),
                    struct.unpack_from("<h", raw, SLOT_DAY)[0],
                    round(struct.unpack_from("<d", raw, SLOT_CASH)[0], 2))
        time.sleep(0.2)
    raise Failure("no game1.sav")


def ear(site, data, out):
    b = Browser(out)
    try:
        b.open(site.url)
        tree = Tree(b)
        deadline = time.time() + TIMEOUT_S
        while time.time() < deadline and not b.js("return !!Module.calledRun"):
            time.sleep(0.1)
        nodes = tree.nodes()
        app = [n for n in nodes if role(n) == "application"]
        if len(app) != 1:
            raise Failure(f"{len(app)} applications in the accessibility tree, not one")
        label = app[0].get("name", {}).get("value", "")
        if "F2" not in label or prop(app[0], "focused") is not True:
            raise Failure(f"the picture is named {label!r}, focused {prop(app[0], 'focused')}")
        log, _ = tree.log()
        if prop(log, "live") != "polite":
            raise Failure(f"the log is {prop(log, 'live')!r}, not polite")
        note(f"the picture: an application named {label!r}, focused; the log polite")
        buttons = {n.get("name", {}).get("value") for n in nodes if role(n) == "button"}
        if not {"Full screen", "Keys", "Saves"} <= buttons:
            raise Failure(f"the page's buttons in the tree are {buttons}")
        # Shift+Tab from the picture reaches the page's buttons, Tab comes back
        for shift, expected in [(True, "button"), (False, "application")]:
            keys = ActionChains(b.driver)
            (keys.key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT) if shift
             else keys.send_keys(Keys.TAB)).perform()
            focused = [role(n) for n in tree.nodes()
                       if prop(n, "focused") is True and role(n) != "RootWebArea"]
            if focused != [expected]:
                raise Failure(f"after {'Shift+' if shift else ''}Tab the focus is on {focused}, "
                              f"not a {expected}")
        note("Shift+Tab from the picture: a page's button; Tab: the picture again")
        walk(b, tree, data, out)
    finally:
        for line in b.console():
            print("console:", line)
        b.close()


def other_engine(engine):
    def scenario(site, data, out):
        browser.engine = engine
        b = Browser(out)
        try:
            b.open(site.url)
            walk(b, Region(b), data, out)
        finally:
            b.close()
    return scenario


SCENARIOS = {"ear": ear, "firefox_ear": other_engine("firefox"),
             "webkit_ear": other_engine("webkit")}

if __name__ == "__main__":
    sys.exit(run(sys.argv, SCENARIOS, __doc__))
