#!/usr/bin/python3
"""The browser version on a touch screen and in small windows, in headless Chromium.

  touch_test.py touch <site> <data> <out>   a whole game on a 390x844 touch screen (touch
                                            emulated through the DevTools protocol) by taps and
                                            the key bar only: the information screen waits for
                                            a key (the page points to the bar's Space), the
                                            logos, a new game, a finger resting on the game
                                            screen (no core spent), a trade (+ held on the picture
                                            and on the bar, a held key slid off), the bank, the
                                            newspaper, the right button by two fingers and by
                                            the bar's key, a save named through the text field,
                                            a reload, the load, a score name on the
                                            phone's keyboard and the bar's letters
  touch_test.py layout <site> <data> <out>  the picture's box on a phone standing and lying and
                                            in small windows: the largest 4:3 box beside the
                                            page's lines and the bar, never below 320x200, the
                                            bar right below it on a phone standing; the page's
                                            buttons and link whole on their one line
  touch_test.py keypad <site> <data> <out>  the keypad with Num Lock off: its arrows move the
                                            main menu, its Enter chooses
  touch_test.py leave <site> <data> <out>   the question before the tab closes: not at the
                                            menu, after play, not after a save or a load
  touch_test.py release <site> <data> <out> a mouse button whose release the page never got
                                            (a move without it, a release of another button,
                                            the window's focus lost, the tab hidden): let go,
                                            the game takes keys and clicks again
"""

import itertools
import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import (DOWN, ENTER, H, W, Browser, Failure, note, palette,  # noqa: E402
                     pcx_picture, read_text)
from storage_test import slot_row, stored, wait_for  # noqa: E402
from web_test import (CASH, LIST, MENU_POINTER, PANEL, QUANTITY, QUANTITY_COLOURS,  # noqa: E402
                      QUANTITY_STEP, ROW1, differs, new_game, processor_share, run,
                      screen_check, to_main_menu)

PHONE = (390, 844)
# viewport, touch: the picture's box must be the largest 4:3 one in the room left to it
VIEWPORTS = [("phone_portrait", 390, 844, True), ("phone_landscape", 844, 390, True),
             ("small_phone_portrait", 320, 568, True), ("small_phone_landscape", 568, 320, True),
             ("window_700x500", 700, 500, False), ("window_480x360", 480, 360, False)]
PLACE1_NAME = (64, 53)
SCORE_LETTERS = "ZEFUR"                 # typed on the bar: letters no screen's command takes
GO_ON = "Tap Space to go on"            # the page's line while the information screen waits
RIGHT_CLICK = "Right click"             # the bar's key that makes the next tap the right button
MORE = (125, 84)                        # the trade dialog's +
NOWHERE = (300, 20)                     # on the game screen, no click acts there (ticker off)
ONE_LINE = 40                           # pixels of the page's title and buttons
NARROW = 500                            # a window this wide or less: a phone's layout
BAR_BELOW = 40                          # at most between the picture and the bar's first line
RESTING_LIMIT = 25                      # percent of a core a finger held on the picture may cost
TITLE_ROWS = 30                         # the main menu's title, above its items


class TouchScreen:
    """A page on an emulated touch screen: taps and held fingers on the picture, one finger or
    two, taps and held fingers on the bar's keys, text typed by the phone's keyboard into the
    focused field."""

    def __init__(self, b):
        self.b = b

    def emulate(self, width, height, touch=True):
        d = self.b.driver
        d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                          {"width": width, "height": height, "deviceScaleFactor": 1,
                           "mobile": touch})
        d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                          {"enabled": touch, "maxTouchPoints": 5 if touch else 1})

    def touch(self, x, y, hold_s=0.05, second=None, after_s=0.03):
        """A finger on (x, y) held hold_s; with `second`, a second finger on that place after_s
        later, both lifted together."""
        send = lambda kind, points: self.b.driver.execute_cdp_cmd(  # noqa: E731
            "Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})
        fingers = [{"x": x, "y": y, "id": 0}]
        send("touchStart", fingers)
        if second:
            time.sleep(after_s)
            fingers.append({"x": second[0], "y": second[1], "id": 1})
            send("touchStart", fingers)
        time.sleep(hold_s)
        send("touchEnd", [])
        time.sleep(0.05)

    def picture_point(self, x, y):
        left, top, w, h = self.b.js("const r = document.getElementById('screen')"
                                    ".getBoundingClientRect(); return [r.left, r.top, r.width,"
                                    " r.height];")
        return left + (x + 0.5) * w / W, top + (y + 0.5) * h / H

    def tap(self, x, y):
        self.touch(*self.picture_point(x, y))

    def hold(self, x, y, seconds):
        self.touch(*self.picture_point(x, y), hold_s=seconds)

    def two_finger_tap(self, x, y):
        """Two fingers side by side, the first on (x, y), the second a moment later."""
        first = self.picture_point(x, y)
        self.touch(*first, hold_s=0.1, second=(first[0] + 30, first[1]))

    def key_point(self, label):
        point = self.b.js("""
            const key = [...document.querySelectorAll('#touchbar button')]
              .find(k => k.textContent === arguments[0]);
            if (!key) return null;
            const r = key.getBoundingClientRect();
            return [r.left + r.width / 2, r.top + r.height / 2];""", label)
        if point is None:
            raise Failure(f"the touch bar has no key {label!r}")
        return point

    def key(self, *labels):
        for label in labels:
            self.touch(*self.key_point(label))

    def hold_key(self, label, seconds):
        self.touch(*self.key_point(label), hold_s=seconds)

    def finger(self, kind, point=None):
        """One finger put on a point (touchStart), moved to one (touchMove) or lifted."""
        points = [{"x": point[0], "y": point[1], "id": 0}] if point else []
        self.b.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                      {"type": kind, "touchPoints": points})

    def lit(self, label):
        """Whether a key of the bar is lit: the right-click key set, Space pointed out."""
        return self.b.js("""
            const key = [...document.querySelectorAll('#touchbar button')]
              .find(k => k.textContent === arguments[0]);
            return key.getAttribute('aria-pressed') === 'true' ||
                   key.classList.contains('beckon');""", label)

    def type(self, text):
        """The phone's keyboard: opened by the bar's key, the text committed into the field."""
        self.key("\u2328")
        if self.b.js("return document.activeElement && document.activeElement.id;") != "typing":
            raise Failure("the keyboard key did not focus the text field")
        for c in text:
            self.b.driver.execute_cdp_cmd("Input.insertText", {"text": c})
            time.sleep(0.05)

    def focused(self):
        return self.b.js("return document.activeElement && document.activeElement.id;")


def quantity(b, data, name):
    """The trade dialog's quantity now, its screen kept as <out>/<name>.png."""
    text = read_text(b.save_png(name), data, *QUANTITY, *QUANTITY_COLOURS)
    if not text.isdigit():
        raise Failure(f"{name}: the trade dialog's quantity reads {text!r}")
    return int(text)


def menu_shown(frame, data):
    """The main menu's title rows, as its picture holds them."""
    picture, colours = pcx_picture(os.path.join(data, "pcx", "mainmen.pcx")), palette(data)
    return all(frame[y * W + x] == colours[picture[y][x]] for y in range(TITLE_ROWS)
               for x in range(W))


def through_logos(b, t, data, info, suffix=""):
    """From the information screen to the main menu by the bar's Space alone: one for the
    information screen and one for each logo."""
    frame = info
    for i in range(3):
        t.key("Space")
        frame = b.settled(f"logo{i + 1}{suffix}", lambda f, last=frame: f != last)
        if menu_shown(frame, data):
            break
    if not menu_shown(frame, data) or i != 2:
        reached = "reached" if menu_shown(frame, data) else "did not reach"
        raise Failure(f"{i + 1} Spaces of the bar {reached} the main menu, not three")
    return frame


def touch(site, data, out):
    b = Browser(out)
    t = TouchScreen(b)
    try:
        t.emulate(*PHONE)
        b.open(site.url)
        info = b.settled("info")
        note("the information screen waits for a key: a tap does nothing, the page points to "
             "the bar's Space, which goes on")
        t.tap(160, 100)
        time.sleep(1.0)
        if b.frame() != info:
            raise Failure("a tap left the information screen")
        if b.line("go-on") != GO_ON or not t.lit("Space"):
            raise Failure(f"the page says {b.line('go-on')!r} on the information screen, and "
                          f"Space is {'' if t.lit('Space') else 'not '}lit")
        # the tap is dropped with the typed-ahead keys when the first logo has faded in, so it
        # skips no logo: a Space of the bar for each
        menu = through_logos(b, t, data, info)
        if b.line("go-on") is not None or t.lit("Space"):
            raise Failure("the page still points to Space after the information screen")

        note("a new game by the bar: Enter, Enter, O")
        t.key("Enter")
        skill = b.settled("skill", lambda f: f != menu)
        t.key("Enter")
        scenario = b.settled("scenario", lambda f: f != skill)
        t.key("O")
        day1 = b.settled("day1", lambda f: f != scenario)

        # the game screen's loop reads the buttons without a wait while one is held
        t.finger("touchStart", t.picture_point(*NOWHERE))
        time.sleep(0.5)
        tab, _, _ = processor_share(b, 3)
        t.finger("touchEnd")
        if tab > RESTING_LIMIT:
            raise Failure(f"a finger resting on the game screen costs the tab {tab:.0f}% of a "
                          f"core")
        note(f"a finger resting on the game screen: the tab takes {tab:.1f}% of a core")

        note("a trade: a tap on the first row; a finger held on + counts on, and so does the "
             "bar's + held, until the finger lifts or slides off it; B")
        t.tap(*ROW1)
        b.settled("dialog", lambda f: differs(f, day1, LIST))
        counted = 0
        for how, hold, least in [("a finger on + of the picture", lambda: t.hold(*MORE, 1.0), 5),
                                 ("the bar's + held", lambda: t.hold_key("+", 1.0), 3)]:
            before = counted
            hold()
            at_release = quantity(b, data, "at_release")
            time.sleep(1.0)
            counted = quantity(b, data, "after_release")
            if at_release - before < least * QUANTITY_STEP or \
                    counted - at_release > QUANTITY_STEP:
                raise Failure(f"{how} for 1 s: {before} shares to {at_release} at the release "
                              f"and {counted} a second later")
            note(f"{how} for 1 s: {before} shares to {at_release}, {counted} a second later")
        t.finger("touchStart", t.key_point("+"))
        time.sleep(1.0)
        t.finger("touchMove", t.key_point("\u2212"))
        time.sleep(0.3)
        slid = quantity(b, data, "slid_off")
        time.sleep(1.0)
        still = quantity(b, data, "slid_off_after")
        t.finger("touchEnd")
        if slid - counted < 3 * QUANTITY_STEP or still - slid > QUANTITY_STEP:
            raise Failure(f"the bar's + held 1 s, the finger then slid off it: {counted} shares "
                          f"to {slid}, and {still} a second later, the finger still down")
        note(f"the bar's + held 1 s, then the finger slid onto -: {counted} shares to {slid}, "
             f"{still} a second later")
        dialog = b.frame()
        t.key("B")
        traded = b.settled("traded", lambda f: f != dialog and differs(f, day1, CASH))

        note("the bank: L, B, an amount typed on the phone's keyboard, Enter")
        t.key("L")
        bank = b.settled("bank", lambda f: differs(f, traded, LIST))
        t.key("B")
        t.type("1000")
        if t.focused() != "typing":
            raise Failure("the text field lost the focus while the player typed")
        t.key("Enter")
        if t.focused() != "typing":
            raise Failure("a key of the bar took the focus from the text field")
        borrowed = b.settled("borrowed", lambda f: f != bank and differs(f, traded, CASH))

        note("the newspaper: J, Space")
        t.key("J")
        paper = b.settled("newspaper", lambda f: differs(f, borrowed, LIST))
        t.key("Space")
        back = b.settled("after_newspaper", lambda f: f != paper and
                         not differs(f, borrowed, LIST))

        note("the right button: a tap of two fingers on the first row shows the company's "
             "comment; so does a tap after the bar's Right click, which is lit until then")
        t.two_finger_tap(*ROW1)
        comment = b.settled("comment", lambda f: differs(f, back, LIST))
        t.key("Space")
        b.settled("after_comment", lambda f: f != comment and not differs(f, back, PANEL))
        t.key(RIGHT_CLICK)
        if not t.lit(RIGHT_CLICK):
            raise Failure("the bar's Right click is not lit once pressed")
        t.tap(*ROW1)
        if b.settled("comment_2", lambda f: differs(f, back, LIST)) != comment:
            raise Failure("a tap after Right click did not show the company's comment")
        if t.lit(RIGHT_CLICK):
            raise Failure("Right click is still lit after the tap it made the right button")
        t.key("Space")
        b.settled("after_comment_2", lambda f: f != comment and not differs(f, back, PANEL))
        note("Right click pressed twice is set off: the next tap opens the trade dialog")
        t.key(RIGHT_CLICK, RIGHT_CLICK)
        b.js("document.activeElement.blur();")
        t.tap(*ROW1)
        dialog2 = b.settled("dialog_again", lambda f: differs(f, back, LIST))
        if dialog2 == comment or quantity(b, data, "dialog_again") != 0:
            raise Failure("a tap after Right click twice did not open the trade dialog")
        t.key("C")
        b.settled("closed", lambda f: f != dialog2 and not differs(f, back, PANEL))

        note("a save into slot 1, named on the phone's keyboard")
        t.key("G")
        save_screen = b.settled("save_screen", lambda f: differs(f, back, LIST))
        t.key("1")
        t.type("TOUCH")
        t.key("\u232b")
        t.type("H")
        t.key("Enter")
        wait_for(b, "no save TOUCH in slot 1", lambda: stored(b)["slots"].get("1") == "TOUCH")
        saved = b.settled("saved", lambda f: f != save_screen)

        note("a reload, the load by the bar")
        b.reload()
        through_logos(b, t, data, b.settled("info_2"), "_2")
        t.key("\u2193", "Enter")
        load_screen = b.settled("load_screen")
        slot_row(os.path.join(out, "load_screen.png"), data, "1", "TOUCH")
        t.key("1")
        loaded = b.settled("loaded", lambda f: f != load_screen)
        if differs(loaded, saved, PANEL):
            raise Failure("the loaded game's money panel differs from the saved one")

        note("quit: a score name on the phone's keyboard and the bar's letters, which hold "
             "the whole alphabet")
        t.key("Q")
        scores = b.settled("scores", lambda f: differs(f, loaded, LIST))
        t.type("tap")
        t.key(*SCORE_LETTERS)
        t.key("Enter")
        b.settled("table", lambda f: f != scores)
        name = "tap" + SCORE_LETTERS
        screen_check(os.path.join(out, "table.png"), data,
                     f'text {PLACE1_NAME[0]} {PLACE1_NAME[1]} 2 0 "{name}"')
        wait_for(b, "no score in the table", lambda: stored(b)["table"] == [name])
        b.driver.save_screenshot(os.path.join(out, "phone_table.png"))
    finally:
        b.close()


def layout(site, data, out):
    b = Browser(out)
    t = TouchScreen(b)
    try:
        for (name, width, height, on_touch), lasting in itertools.product(VIEWPORTS,
                                                                          (True, False)):
            # refused lasting storage, the page says so on its line: on a phone on a line of
            # its own below the buttons
            name += "" if lasting else "_may_not_last"
            b.driver.execute_cdp_cmd("Browser.setPermission", {
                "permission": {"name": "persistent-storage"},
                "setting": "granted" if lasting else "denied"})
            t.emulate(width, height, on_touch)
            b.open(site.url)
            b.settled("info_" + name)
            if not lasting:
                b.wait_line("may-not-last", "line that the games may not last")
            notice = b.js("return document.getElementById('may-not-last')"
                          ".getBoundingClientRect().height;")
            header, play_w, play_h, pic_w, pic_h, bar, below, cut = b.js("""
                const p = document.getElementById('play').getBoundingClientRect();
                const c = document.getElementById('screen').getBoundingClientRect();
                const bar = document.getElementById('touchbar');
                // the first thing the bar shows, from the bottom of the picture
                const first = [...bar.children].find(e => !e.hidden);
                // the page's buttons and link that do not show whole on their line
                const top = document.getElementById('top');
                const edge = Math.min(top.getBoundingClientRect().right, innerWidth);
                const cut = [...top.querySelectorAll('button, a, #manual')].filter(e =>
                  e.scrollWidth > e.clientWidth + 1 || e.getBoundingClientRect().width === 0 ||
                  e.getBoundingClientRect().right > edge + 0.5).map(e => e.textContent);
                return [document.querySelector('header').getBoundingClientRect().height,
                        p.width, p.height, c.width, c.height, !bar.hidden,
                        first ? first.getBoundingClientRect().top - c.bottom : null, cut];""")
            # the room the picture may take: all below the header, less the least of the bar
            # (100 pixels of keys below it when the screen stands, 150 beside it when it lies)
            if not on_touch:
                largest_w = min(play_w, play_h * 4 / 3)
            elif width < height:
                largest_w = min(play_w, (play_h - 100) * 4 / 3)
            else:
                largest_w = min(play_w - 150, play_h * 4 / 3)
            print(f"{name}: {width}x{height}, a header of {header:.0f} pixels, the picture "
                  f"{pic_w:.0f}x{pic_h:.0f} (the largest {largest_w:.0f} wide), touch bar "
                  f"{'shown' if bar else 'hidden'}")
            b.driver.save_screenshot(os.path.join(out, name + ".png"))
            if bar != on_touch:
                raise Failure(f"{name}: the touch bar is {'shown' if bar else 'hidden'}")
            lines = ONE_LINE + (notice if width <= NARROW else 0)
            if header > lines:
                raise Failure(f"{name}: the page's lines take {header} pixels, not {lines}")
            if lasting == bool(notice):
                raise Failure(f"{name}: the line that the games may not last is "
                              f"{'shown' if notice else 'hidden'}")
            if abs(pic_w - largest_w) > 1 or abs(pic_h * 4 - pic_w * 3) > 4:
                raise Failure(f"{name}: the picture is {pic_w}x{pic_h}, not {largest_w} wide")
            if pic_w < W or pic_h < H:
                raise Failure(f"{name}: the picture is {pic_w}x{pic_h}, below {W}x{H}")
            if cut:
                raise Failure(f"{name}: the page's line does not show {cut} whole")
            if on_touch and width < height and not 0 <= below <= BAR_BELOW:
                raise Failure(f"{name}: the bar's first line is {below:.0f} pixels below the "
                              f"picture, not right below it")

    finally:
        b.close()


def keypad_key(b, key, code, key_code):
    """A key of the keypad as the browser gives it (Num Lock off: the arrow's name)."""
    for kind in ("keyDown", "keyUp"):
        b.driver.execute_cdp_cmd("Input.dispatchKeyEvent",
                                 {"type": kind, "key": key, "code": code,
                                  "windowsVirtualKeyCode": key_code, "location": 3})
    time.sleep(0.3)


def keypad(site, data, out):
    b = Browser(out)
    try:
        b.open(site.url)
        menu = to_main_menu(b, data)
        keypad_key(b, "ArrowDown", "Numpad2", 40)
        down = b.settled("keypad_down", lambda f: differs(f, menu, MENU_POINTER))
        keypad_key(b, "ArrowUp", "Numpad8", 38)
        b.settled("keypad_up", lambda f: f == menu)
        note("Num Lock off: the keypad's 2 and 8 moved the menu's pointer down and up")
        keypad_key(b, "ArrowDown", "Numpad2", 40)
        b.settled("keypad_down_2", lambda f: f == down)
        keypad_key(b, "Enter", "NumpadEnter", 13)
        b.settled("keypad_load", lambda f: f != down)
        note("and its Enter opened the second item, the load screen")
    finally:
        b.close()


def asks(b):
    """Whether the page would ask before the tab closes."""
    return b.js("const e = new Event('beforeunload', { cancelable: true });"
                "dispatchEvent(e); return e.defaultPrevented;")


def leave(site, data, out):
    b = Browser(out)
    try:
        b.open(site.url)
        cases = []
        to_main_menu(b, data)
        cases.append(("the main menu", asks(b), False))
        day1 = new_game(b)
        b.press("n")
        b.park()
        day2 = b.settled("day2", lambda f: differs(f, day1, PANEL))
        cases.append(("a game played a day", asks(b), True))
        b.press("g")
        save_screen = b.settled("save_screen", lambda f: differs(f, day2, LIST))
        b.press("1", *"LEAVE", ENTER)
        wait_for(b, "no save", lambda: stored(b)["slots"].get("1") == "LEAVE")
        b.park()
        b.settled("saved", lambda f: f != save_screen)
        cases.append(("right after the save", asks(b), False))
        b.press("n")
        b.park()
        day3 = b.settled("day3", lambda f: differs(f, day2, PANEL))
        cases.append(("a day after the save", asks(b), True))
        b.press("m")
        scores = b.settled("scores", lambda f: differs(f, day3, LIST))
        b.press("l", "v", ENTER)
        table = b.settled("table", lambda f: f != scores)
        b.press(" ")
        b.park()
        b.settled("menu_again", lambda f: f != table)
        cases.append(("back at the menu", asks(b), False))
        b.press(DOWN, ENTER)
        load_screen = b.settled("load_screen")
        b.press("1")
        b.park()
        b.settled("loaded", lambda f: f != load_screen)
        cases.append(("right after the load", asks(b), False))
        wrong = [f"{case}: {'asks' if got else 'does not ask'}" for case, got, want in cases
                 if got != want]
        for case, got, _ in cases:
            note(f"{case}: {'asks' if got else 'does not ask'} before the tab closes")
        if wrong:
            raise Failure("; ".join(wrong))
    finally:
        b.close()


def mouse(b, kind, x, y, button="none", buttons=0):
    """A mouse event at the picture's pixel (x, y), as the browser's input gives it."""
    left, top, w, h = b.js("const r = document.getElementById('screen')"
                           ".getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")
    b.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
        "type": kind, "x": left + (x + 0.5) * w / W, "y": top + (y + 0.5) * h / H,
        "button": button, "buttons": buttons, "clickCount": 1 if button != "none" else 0})


# What tells the page a button was let go without its release: (case, script or mouse event).
LOST_RELEASES = [
    ("a move with no button held", ("mouseMoved", "none", 0)),
    ("the release of the left button instead (WebKitWebDriver's right click)",
     ("mouseReleased", "left", 0)),
    ("the window losing the focus", "dispatchEvent(new FocusEvent('blur'));"),
    ("the tab hidden", """
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
        Object.defineProperty(document, 'visibilityState',
                              { configurable: true, get: () => 'hidden' });
        document.dispatchEvent(new Event('visibilitychange'));
        delete document.hidden;
        delete document.visibilityState;
        document.dispatchEvent(new Event('visibilitychange'));"""),
]


def release(site, data, out):
    """The right button pressed on the game screen and its release lost: while the page holds
    it, the game drops every key (a held button is a pass without a key, as in the window);
    each way the page learns the button is up lets it go, and N plays the next day again."""
    b = Browser(out)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        day = new_game(b)
        for i, (case, tell) in enumerate(LOST_RELEASES):
            mouse(b, "mousePressed", *NOWHERE, "right", 2)
            b.press("n")
            time.sleep(1.0)
            if differs(b.frame(), day, PANEL):
                raise Failure(f"{case}: N played a day while the right button was held")
            if isinstance(tell, str):
                b.js(tell)
            else:
                mouse(b, tell[0], *NOWHERE, tell[1], tell[2])
            b.press("n")
            try:
                day = b.settled(f"day_after_{i + 1}", lambda f, d=day: differs(f, d, PANEL))
            except Failure:
                raise Failure(f"{case}: the page still holds the button, N plays no day")
            note(f"{case}: the right button held, N did nothing; then let go, N played a day")
        b.click(*ROW1)
        dialog = b.settled("dialog", lambda f: differs(f, day, LIST))
        if quantity(b, data, "dialog") != 0:
            raise Failure("a click on the first row opened no fresh trade dialog")
        b.press("c")
        b.park()
        b.settled("closed", lambda f: f != dialog and not differs(f, day, LIST))
        note("and a click on the first row opens its trade dialog, not the company's comment")
    finally:
        b.close()


if __name__ == "__main__":
    sys.exit(run(sys.argv, {"touch": touch, "layout": layout, "keypad": keypad, "leave": leave,
                            "release": release}, __doc__))
