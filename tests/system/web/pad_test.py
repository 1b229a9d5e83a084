#!/usr/bin/python3
"""The browser version with a gamepad, in Chromium, Firefox and WebKit: a pad of the test's own
put into the page (navigator.getGamepads answers with it, gamepadconnected tells the page).

  pad_test.py <engine>_pad <site> <data> <out>
                                           the page's line names Start; Start passes the
                                           information screen and both logos,
                                           takes the menu's new game and the first skill; the
                                           stick moves the pointer onto the list, a press there
                                           opens the trade dialog; the pad pulled out mid-hold
                                           lets the button go (the dialog, closed, stays
                                           closed); plugged in again, it plays on
  pad_test.py pad_cost <site> <data> <out> [s]
                                           a benchmark, run by hand: the tab's processor time on
                                           the waiting game screen without a pad and with one
                                           connected and idle, over s seconds each (10)

<engine> is chromium, firefox or webkit. Screens are kept as PNG files in <out>.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import browser  # noqa: E402
import web_test  # noqa: E402
from browser import ENTER, Browser, Failure, W, note  # noqa: E402

# The test's pad in the standard layout: 0 the bottom face button, 9 Start; axis 0 the left
# stick's x. It is plugged in at once, before the game starts.
TEST_PAD = """
const pad = {id: 'the test pad', index: 0, connected: true, mapping: 'standard', timestamp: 0,
             axes: [0, 0, 0, 0], buttons: []};
for (let i = 0; i < 17; i++) pad.buttons.push({pressed: false, touched: false, value: 0});
let plugged = true;
Object.defineProperty(navigator, 'getGamepads',
                      {configurable: true, value: () => [plugged ? pad : null]});
window.testPad = {
  button: (i, down) => { pad.buttons[i] = {pressed: down, touched: down, value: down ? 1 : 0}; },
  axis: (i, value) => { pad.axes[i] = value; },
  plug: on => {
    plugged = on;
    pad.connected = on;
    dispatchEvent(new Event(on ? 'gamepadconnected' : 'gamepaddisconnected'));
  },
};
addEventListener('load', () => window.testPad.plug(true));"""
BUTTON_A, BUTTON_START, AXIS_X = 0, 9, 0
GO_ON = "Press a key or Start to go on"  # the page's line on the information screen
FRAME_S = 0.1  # a few of the page's frames, so that its next read sees a change
LIST = web_test.LIST
MIDDLE = (160, 100)


def pad(b, kind, *args):
    b.js(f"window.testPad.{kind}(...arguments)", *args)
    time.sleep(FRAME_S)


def tap(b, button):
    pad(b, "button", button, True)
    pad(b, "button", button, False)


def same_list(a, b):
    return not web_test.differs(a, b, LIST)


def changed_columns(a, b):
    return {i % W for i, (p, q) in enumerate(zip(a, b)) if p != q}


def walk(site, data, out):
    b = Browser(out, before_page=TEST_PAD)
    try:
        b.open(site.url)
        note("the page names Start beside a key for the information screen")
        frame = b.settled("info")
        if b.line("go-on") != GO_ON:
            raise Failure(f"with a pad the page says {b.line('go-on')!r}, not {GO_ON!r}")
        note("Start passes the information screen and both logos")
        for name in ("logo1", "logo2", "menu"):
            tap(b, BUTTON_START)
            frame = b.settled(name, lambda f, last=frame: f != last)
        note("Start takes the menu's new game and the first skill")
        tap(b, BUTTON_START)
        skill = b.settled("skill", lambda f: f != frame)
        tap(b, BUTTON_START)
        scenario = b.settled("scenario", lambda f: f != skill)
        b.move(*MIDDLE)
        b.press("o")
        game = b.settled("game", lambda f: f != scenario)

        note("a press in the middle of the screen opens nothing")
        tap(b, BUTTON_A)
        middle = b.settled("middle")
        if not same_list(game, middle):
            raise Failure("a press beside the list changed the game screen")

        note("the stick pushed left for a second moves the pointer onto the list")
        pad(b, "axis", AXIS_X, -0.73)
        time.sleep(0.8)
        pad(b, "axis", AXIS_X, 0)
        moved = b.settled("moved", lambda f: f != middle)
        columns = changed_columns(middle, moved)
        if not columns or min(columns) > LIST[0] + 70:
            raise Failure(f"the pointer did not reach the list (columns {sorted(columns)[:3]}…)")
        note("a press there opens the trade dialog")
        pad(b, "button", BUTTON_A, True)
        dialog = b.settled("dialog", lambda f: not same_list(f, moved))

        note("the pad pulled out while the button is held: closed, the dialog stays closed")
        pad(b, "plug", False)
        b.press("c")
        closed = b.settled("closed", lambda f: f != dialog, still_s=0.6)
        if not same_list(closed, moved):
            raise Failure("the dialog opened again: the pulled-out pad's button still holds")

        note("plugged in again, the pad plays on")
        pad(b, "plug", True)
        tap(b, BUTTON_A)
        b.settled("again", lambda f: not same_list(f, closed))
        note(f"played by the pad after {b.shots} screens")
    finally:
        b.close()


def cost(site, data, out, seconds=10.0):
    """The waiting game screen's cost to the tab without a pad, and with one connected."""
    b = Browser(out, before_page=TEST_PAD.replace("plug(true))", "plug(false))"))
    try:
        b.open(site.url)
        web_test.to_main_menu(b, data)
        web_test.new_game(b)
        for with_pad in (False, True):
            if with_pad:
                pad(b, "plug", True)
                time.sleep(1)
            tab, whole, elapsed = web_test.processor_share(b, seconds)
            print(f"the waiting game screen, {'a pad connected' if with_pad else 'no pad'}: "
                  f"the tab {tab:.2f}% of one core, the whole browser {whole:.2f}% "
                  f"({elapsed:.1f} s; load average {web_test.load_average()})")
    finally:
        b.close()


def in_engine(engine, scenario):
    def run(*args):
        browser.engine = engine
        return scenario(*args)
    return run


SCENARIOS = {f"{engine}_pad": in_engine(engine, walk)
             for engine in ("chromium", "firefox", "webkit")}

if __name__ == "__main__":
    BY_HAND = {"pad_cost": cost,
               **{f"{engine}_pad_cost": in_engine(engine, cost) for engine in ("firefox", "webkit")}}
    sys.exit(web_test.run(sys.argv, SCENARIOS, __doc__, by_hand=BY_HAND))
