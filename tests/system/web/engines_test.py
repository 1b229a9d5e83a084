#!/usr/bin/python3
"""The browser version in the other engines a player has: Firefox (headless firefox-esr over
WebDriver BiDi) and WebKit (WebKitGTK's MiniBrowser through WebKitWebDriver, under Xvfb), the
scenarios of the other scripts run as they are in Chromium.

  engines_test.py <engine>_play <site> <data> <out>     web_test.py play: start-up, the menu
                                           against its picture, a new game, a trade by click,
                                           the newspaper, a save, a reload, the load, the scores
  engines_test.py <engine>_tabs <site> <data> <out>     storage_test.py tabs: two windows
                                           writing in every order
  engines_test.py <engine>_offline <site> <data> <out>  app_test.py offline: a new tab starts,
                                           plays and saves with the server gone after one visit
  engines_test.py <engine>_drawing <site> <data> <out>  app_test.py drawing: the page shows what
                                           the game drew, on the canvas this engine draws on
  engines_test.py firefox_first_visit <site> <data> <out> [visits]
                                           fresh profiles' first visits (12 unless given), the
                                           page busy for a while or not: the worker takes the
                                           page over and the line about a new version never
                                           shows
  engines_test.py ticker_cost <site> <data> <out> [s]
                                           a benchmark, run by hand: in Chromium, Firefox and
                                           WebKit the running ticker's cost (and that of the
                                           site in $STOCKGAME_BEFORE_SITE) beside the
                                           engine's floor, the cheapest of its ways to draw
                                           a bare canvas strip, each over s seconds (30)
  engines_test.py <engine>_floor <site> <data> <out> [s]
                                           a benchmark, run by hand: app_test.py floor (a bare
                                           page's timer, a strip changed 5 to 50 times a
                                           second) in that engine

<engine> is firefox or webkit. Screens are kept as PNG files in <out>.
"""

import os
import sys
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import app_test  # noqa: E402
import browser  # noqa: E402
import storage_test  # noqa: E402
import web_test  # noqa: E402
from browser import Browser, Failure, Site, cpu_seconds, note  # noqa: E402

# Two tabs in the other engines: a save over the other tab's in one slot, a save beside a score
# and two scores, the cases that write one record over another, two records and the table
# merged (Chromium plays all of storage_test.TAB_CASES).
ENGINE_TAB_CASES = [c for c in storage_test.TAB_CASES
                    if c[0] in ("save/save, the same slot", "save/score", "score/score")]


def two_tabs(site, data, out):
    return storage_test.tabs(site, data, out, ENGINE_TAB_CASES)


# What a player does in every engine, as the other scripts play it in Chromium.
WALKS = {"play": web_test.play, "tabs": two_tabs, "offline": app_test.offline,
         "drawing": app_test.drawing, "update": app_test.update}
OTHER_ENGINES = ("firefox", "webkit")


def in_engine(engine, scenario):
    def run(*args):
        browser.engine = engine
        return scenario(*args)
    return run


# --- the first visit -------------------------------------------------------------------------

# The page kept busy for BUSY_MS right after it asks for its worker, as a slow phone or a
# loaded machine keeps it with the game's start: Firefox then tells the page that the new
# worker took it over (controllerchange from clients.claim()) before it tells of the install.
BUSY = """
const register = ServiceWorkerContainer.prototype.register;
ServiceWorkerContainer.prototype.register = function (...args) {
  const registered = register.apply(this, args);
  setTimeout(() => {
    const start = performance.now();
    while (performance.now() - start < BUSY_MS);
  });
  return registered;
};"""
FIRST_VISITS = 12
BUSY_STEP_MS = 400  # the visits are busy for 0, 400, 800 and 1200 ms in turn


def first_visit(site, data, out, visits=FIRST_VISITS):
    """Each visit a fresh profile opens the game once, the page busy for a while or not after
    it asks for its worker: the worker installs, takes the page over and keeps the site, and
    the page says nothing of a new version."""
    said = []
    for visit in range(1, int(visits) + 1):
        busy_ms = (visit - 1) % 4 * BUSY_STEP_MS
        served = Site(site.folder)
        b = Browser(out, before_page=BUSY.replace("BUSY_MS", str(busy_ms)) if busy_ms else None)
        try:
            b.open(served.url)
            app_test.wait_kept(b)
            # what the worker's install and takeover told the page has reached it by now
            time.sleep(1.0)
            line = b.line("update")
            if line:
                said.append(f"{visit} (busy {busy_ms} ms)")
            note(f"first visit {visit}, the page busy {busy_ms} ms: "
                 f"{'the line about a new version' if line else 'no line'}")
        finally:
            b.close()
            served.close()
    note(f"the line about a new version showed on {len(said)} of {int(visits)} first visits")
    if said:
        raise Failure(f"first visits say a new version is kept: {', '.join(said)}")


# --- the ticker's cost, by hand ------------------------------------------------------------

PAGE_PROCESSES = {"chromium": "renderer", "firefox": "content process", "webkit": "web process"}


def shares(b, seconds):
    """Percent of one core the page's processes, the whole browser and the X server it draws
    on (WebKit's Xvfb; none for a headless browser) take over `seconds`."""
    page, everything = b.processes()
    display = [b.display_process] if hasattr(b, "display_process") else []
    groups = (page, everything, display)
    before, start = [cpu_seconds(g) for g in groups], time.time()
    time.sleep(seconds)
    elapsed = time.time() - start
    return [100.0 * (cpu_seconds(g) - t) / elapsed for g, t in zip(groups, before)]


def cheaper(b, seconds):
    """The cheaper of two halves of `seconds` (by the page's processes), after the page
    settled: a steady cost shows in both, the browser's own housekeeping lands in one."""
    time.sleep(app_test.SETTLE_S)
    return min(shares(b, seconds / 2) for _ in range(2))


def bare_page(out, seconds, html):
    with app_test.own_page(out, html) as b:
        return cheaper(b, seconds)


def ticker_shares(site_folder, data, out, seconds):
    served = Site(site_folder)
    b = Browser(out)
    try:
        b.open(served.url)
        web_test.to_main_menu(b, data, "_" + browser.engine)
        web_test.new_game(b)
        b.press("i")
        web_test.check_ticker_pace(b)
        return cheaper(b, seconds)
    finally:
        b.close()
        served.close()


# a site to measure beside the one given (the game's drawing before a change)
BEFORE_SITE = "STOCKGAME_BEFORE_SITE"


def ticker_cost(site, data, out, seconds=30.0):
    """A benchmark, not a test: in each engine the bare strip page (a 320x7 strip of a 320x200
    canvas changed 25 times a second) in each way a canvas offers (app_test.FLOOR_WAYS), the
    cheapest of them the engine's floor, and then the game screen with the ticker running
    (also that of the site in $STOCKGAME_BEFORE_SITE, when set), the page's processes, the
    whole browser and the X server, one after the other in the same run. Each figure is the
    cheaper of two halves of `seconds`."""
    sites = [("the game's ticker", site.folder)]
    if os.environ.get(BEFORE_SITE):
        sites.insert(0, ("the game's ticker before", os.environ[BEFORE_SITE]))
    rows = {}
    for engine in browser.ENGINES:
        browser.engine = engine
        strips = [(f"a bare strip, {way}", bare_page(out, seconds, app_test.strip_page(way=way)))
                  for way in app_test.FLOOR_WAYS]
        floor = min(shares for _, shares in strips)
        games = [(name, ticker_shares(folder, data, out, seconds)) for name, folder in sites]
        rows[engine] = (strips, floor, games)
        for page, (tab, whole, display) in strips + games:
            print(f"{engine}: {page}: the {PAGE_PROCESSES[engine]} {tab:.2f}% of one core, the "
                  f"whole browser {whole:.2f}%, the X server {display:.2f}%", flush=True)
        print(f"(load average {web_test.load_average()})", flush=True)
    print(f"\n{seconds:g} s a figure, the cheaper of two halves\n"
          "| engine | page | the page's processes | whole browser | X server | to the floor |\n"
          "|---|---|---|---|---|---|")
    for engine, (strips, floor, games) in rows.items():
        for page, (tab, whole, display) in strips + games:
            ratio = f"{tab / floor[0]:.2f}x" if floor[0] else "-"
            print(f"| {engine} | {page} | {tab:.2f} % ({PAGE_PROCESSES[engine]}) | {whole:.2f} % "
                  f"| {f'{display:.2f} %' if engine == 'webkit' else '-'} | {ratio} |")


SCENARIOS = {f"{engine}_{name}": in_engine(engine, walk)
             for engine in OTHER_ENGINES for name, walk in WALKS.items()}
SCENARIOS["firefox_first_visit"] = in_engine("firefox", first_visit)

if __name__ == "__main__":
    BY_HAND = {"ticker_cost": ticker_cost,
               **{f"{engine}_floor": in_engine(engine, app_test.floor) for engine in OTHER_ENGINES}}
    sys.exit(web_test.run(sys.argv, SCENARIOS, __doc__, by_hand=BY_HAND))
