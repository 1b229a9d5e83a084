#!/usr/bin/python3
"""The browser version as an installed app: kept by its service worker, updated whole, cheap
while it waits.

  app_test.py offline <site> <data> <out>  one visit, the server stopped: a new tab starts the
                                           game, plays a day and saves; after a reload (still
                                           offline) the slot is there, and a backup is made
                                           and read back
  app_test.py update <site> <data> <out>   the site rebuilt with a changed program and served
                                           again: the open tab plays on with its version, the
                                           next start runs the new one whole, the slots kept
  app_test.py install <site> <data> <out>  the manifest's fields, icons that load, a worker that
                                           controls the page, Chromium's own word that it can be
                                           installed, the manual in a tab of its own; the first
                                           visit's requests and bytes, the time to the
                                           information screen cold and warm
  app_test.py drawing <site> <data> <out>  the page shows what the game drew, on its
                                           desynchronized canvas and on the OffscreenCanvas of
                                           a browser that does not honour that; the canvas
                                           kept in the processor's memory in WebKit alone
  app_test.py cost <site> <data> <out> [s] the tab's processor time on the main menu and the game
                                           screen, the ticker off and running, against the goals
                                           (the ticker beside a bare canvas strip's cost)
  app_test.py floor <site> <data> <out> [s] a benchmark: what the browser charges a bare page
                                           for a timer and for a strip changed 5 to 50 times a
                                           second (25 times in each way of drawing too)
"""

import contextlib
import io
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zipfile

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import backup_test  # noqa: E402
import browser  # noqa: E402
from browser import (DOWN, ENTER, SCREEN, TIMEOUT_S, H, W, Browser, Failure, Site,  # noqa: E402
                     copy_site, engine_class, note, site_file)
from web_test import (LIST, PANEL, check_ticker_pace, differs, load_average,  # noqa: E402
                      new_game, processor_share, run, slot1_named, to_main_menu)

HERE = os.path.dirname(os.path.abspath(__file__))
WEB_SOURCES = os.path.join(HERE, "..", "..", "..", "platform", "web")
# The information screen's frame is drawn at this pixel, black before it.
INFO_PIXEL = (25, 30)
# The page and what it loads before its service worker: index.html, files.js, the program
# (.js, .wasm), the data package, the manifest and its two icons, then the worker itself.
FIRST_VISIT_REQUESTS = 9
# Percent of one core: a waiting screen's renderer, the running ticker's renderer and whole
# browser.
WAITING_LIMIT, TICKER_LIMIT, TICKER_BROWSER_LIMIT = 0.2, 2.0, 4.0


def version(folder):
    with open(os.path.join(folder, "version.json")) as f:
        return json.load(f)


def wait_for(b, script, what):
    """Until the page's async `script` (given `done`) calls done(true)."""
    deadline = time.time() + TIMEOUT_S
    while time.time() < deadline:
        if b.js_async(
                "const done = arguments[arguments.length - 1];"
                "Promise.resolve().then(async () => {" + script + "})"
                ".then(done, e => done(String(e)));") is True:
            return
        time.sleep(0.2)
    raise Failure(f"{what} within {TIMEOUT_S} s")


KEPT_STATE = """
    const registration = await navigator.serviceWorker.getRegistration();
    const names = await caches.keys();
    const kept = names.length === 1 ? (await (await caches.open(names[0])).keys()).length : 0;
    const worker = w => w ? w.state : 'none';
    return `controller ${navigator.serviceWorker.controller ? 'yes' : 'none'}, active ` +
           `${worker(registration && registration.active)}, waiting ` +
           `${worker(registration && registration.waiting)}, ${names.length} caches, ` +
           `${kept} files kept`;"""


def kept_state(b):
    return b.js_async("const done = arguments[arguments.length - 1];"
                      "Promise.resolve().then(async () => {" + KEPT_STATE + "})"
                      ".then(done, e => done(String(e)));")


def is_kept(state):
    return (isinstance(state, str) and state.startswith("controller yes, active activated,")
            and " 1 caches, " in state and not state.endswith(" 0 files kept"))


def wait_kept(b):
    """The worker of this version active, controlling the page, every file in its cache."""
    deadline = time.time() + TIMEOUT_S
    while True:
        state = kept_state(b)
        if is_kept(state):
            return
        if time.time() > deadline:
            raise Failure(f"no service worker keeps the site within {TIMEOUT_S} s ({state})")
        time.sleep(0.2)


def loaded(b):
    """The build this page runs: its own names and those it fetched. The worker's script is
    the registration's, not the page's, though WebKit counts each fetch of it (the update
    checks too) among the page's."""
    return b.js("return [window.stockgameBuild, performance.getEntriesByType('resource')"
                ".map(e => new URL(e.name).pathname.replace(/^\\//, ''))"
                ".filter(name => name !== 'sw.js')];")


def save_into(b, slot, name, before):
    b.press("g")
    screen = b.settled(f"save_screen_{slot}", lambda f: differs(f, before, LIST))
    b.press(slot, *name, ENTER)
    b.park()
    return b.settled(f"saved_{slot}", lambda f: f != screen and not differs(f, before, PANEL))


def next_day(b, name):
    before = b.frame()
    b.press("n")
    b.park()
    return b.settled(name, lambda f: differs(f, before, PANEL))


def check_slot1(b, data, suffix, name):
    """From the main menu to the load screen, where slot 1 is named `name`."""
    b.press(DOWN, ENTER)
    b.settled("load_screen" + suffix)
    png = os.path.join(b.out, f"load_screen{suffix}.png")
    if not slot1_named(png, data, name):
        raise Failure(f"slot 1 is not named {name} on the load screen")


# --- offline ---------------------------------------------------------------------------------

def offline(site, data, out):
    served = Site(site.folder)
    b = Browser(out)
    try:
        b.open(served.url)
        b.settled("info")
        wait_kept(b)
        served.close()
        if b.js_async(
                "const done = arguments[arguments.length - 1];"
                "fetch('version.json', { cache: 'no-store' }).then(() => done(true),"
                " () => done(false));"):
            raise Failure("the server still answers")
        note("kept by the worker; the server stopped")

        b.new_window("tab")
        b.open(served.url)
        to_main_menu(b, data)
        day1 = new_game(b)
        day2 = next_day(b, "day2")
        if not differs(day2, day1, PANEL):
            raise Failure("the day did not change")
        save_into(b, "1", "OFFLINE", day2)
        note("a new tab offline: a new game, a day played, saved into slot 1")

        b.reload()
        to_main_menu(b, data, "_reloaded")
        check_slot1(b, data, "_reloaded", "OFFLINE")
        note("reloaded offline: slot 1 is there")

        b.js(backup_test.HOOKS)  # the page's downloads kept for the test, files brought to it
        name, zipped = backup_test.back_up(b)
        with zipfile.ZipFile(io.BytesIO(zipped)) as z:
            if "game1.sav" not in z.namelist():
                raise Failure(f"the backup made offline holds {z.namelist()}")
        said = backup_test.bring(b, "drop", [[name, zipped, 0]])
        if said != "Nothing to restore: the same games are kept here already.":
            raise Failure(f"the backup restored offline: the page says {said!r}")
        note(f"offline, {name} made and read back")
    finally:
        for line in b.console():
            print("console:", line)
        b.close()
        served.close()


# --- update ----------------------------------------------------------------------------------

CHANGED_PROGRAM = "\nwindow.stockgameChanged = true;\n"


def rebuild(site_folder, data, change):
    """The site laid out again by the build's make_site.py from the parts of `site_folder`,
    after `change` to its program folder."""
    parts = tempfile.mkdtemp(prefix="stockgame-parts.")
    out = tempfile.mkdtemp(prefix="stockgame-site.")
    for suffix in (".js", ".wasm"):
        shutil.copy(site_file(site_folder, "stockgame.*" + suffix),
                    os.path.join(parts, "stockgame" + suffix))
    change(parts)
    icons = [f"--icon={name.split('-')[1].split('.')[0]}={os.path.join(site_folder, 'icons', name)}"
             for name in sorted(os.listdir(os.path.join(site_folder, "icons")))]
    subprocess.run([sys.executable, os.path.join(WEB_SOURCES, "make_site.py"), "--out", out,
                    "--web", WEB_SOURCES, "--program", parts, "--data", data,
                    "--zip", site_file(site_folder, "fflate.*.js"),
                    "--manual", os.path.join(site_folder, "manual"), *icons], check=True)
    shutil.rmtree(parts)
    return out


def program_hashes(b):
    """The program's two files as this page's worker holds them, each hashed."""
    return b.js_async("""
        const done = arguments[arguments.length - 1];
        const hash = async name => {
          const bytes = await (await fetch(name)).arrayBuffer();
          const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
          return Array.from(digest, d => d.toString(16).padStart(2, '0')).join('').slice(0, 16);
        };
        const build = window.stockgameBuild;
        Promise.all([hash(build.js), hash(build.wasm)]).then(done, e => done(String(e)));""")


def name_hash(name):
    return name.split(".")[-2]


def update(site, data, out):
    old_folder = copy_site(site.folder)
    new_folder = rebuild(site.folder, data, lambda parts: open(
        os.path.join(parts, "stockgame.js"), "a").write(CHANGED_PROGRAM))
    old, new = version(old_folder), version(new_folder)
    changed = sorted(n for n in set(old["files"]) | set(new["files"])
                     if old["files"].get(n) != new["files"].get(n))
    note(f"version {old['version']} to {new['version']}: {', '.join(changed)} differ")
    if old["version"] == new["version"]:
        raise Failure("the rebuilt site has the old version")
    served = Site(old_folder)
    port = served.server.server_address[1]
    b = Browser(out)
    try:
        b.open(served.url)
        to_main_menu(b, data)
        day1 = new_game(b)
        save_into(b, "1", "BEFORE", day1)
        wait_kept(b)
        first = loaded(b)
        note(f"the open tab runs {first[0]['js']} and {first[0]['wasm']}")

        served.close()
        served = Site(new_folder, port)
        b.js("navigator.serviceWorker.getRegistration().then(r => r.update());")
        wait_for(b, "const r = await navigator.serviceWorker.getRegistration();"
                    "return !!r.waiting && r.waiting.state === 'installed';",
                 "the new version was not fetched")
        b.wait_line("update", "line about the new version")
        day2 = next_day(b, "open_tab_day2")
        save_into(b, "2", "DURING", day2)
        if loaded(b) != first:
            raise Failure("the open tab loaded files of the new version")
        note("the new version waits; the open tab played a day and saved with its own")

        # The next start: the old tab gone, the game opened again.
        old_tab = b.window
        fresh = b.new_window("tab")
        b.switch_to(old_tab)
        b.close_window()
        b.switch_to(fresh)
        # Opened again until it runs the new version and finds it kept. WebKit on a busy
        # machine can show a page that came up while the new worker activated that worker as
        # "activating" for good; the next start sees it activated.
        deadline = time.time() + TIMEOUT_S
        unkept = []
        while True:
            b.open(served.url)
            build, fetched = loaded(b)
            state = kept_state(b)
            if build["js"] != first[0]["js"]:
                if is_kept(state):
                    if unkept:
                        note(f"kept at start {len(unkept) + 1} of the new version; the first "
                             f"found {unkept[0]}")
                    break
                unkept.append(state)
            if time.time() > deadline:
                if build["js"] == first[0]["js"]:
                    break
                raise Failure(f"the next start of the new version finds no worker keeping the "
                              f"site within {TIMEOUT_S} s ({kept_state(b)})")
            # Left again before the next start, as a player leaves it: the waiting version
            # takes over only while no page of the old one is open, and a page opened over the
            # last one overlaps it (on a busy machine the closed tab can still be going when
            # the first start comes, and then every start finds the old version's page open).
            b.open("about:blank")
            time.sleep(0.5)
        names = set(new["files"])
        strays = [n for n in fetched if n not in names]
        if build["js"] not in names or build["wasm"] not in names or strays:
            raise Failure(f"the next start runs {build['js']}, {build['wasm']}"
                          f" and fetched {strays} beside the new version")
        js_hash, wasm_hash = program_hashes(b)
        if (js_hash, wasm_hash) != (name_hash(build["js"]), name_hash(build["wasm"])) or \
                new["files"][build["js"]] != js_hash or new["files"][build["wasm"]] != wasm_hash:
            raise Failure(f"the program's files hash to {js_hash} and {wasm_hash}, not as named")
        if b.js("return window.stockgameChanged;") is not True:
            raise Failure("the new program's change is not in what runs")
        note(f"the next start runs {build['js']} and {build['wasm']}, both as hashed")

        to_main_menu(b, data, "_new")
        check_slot1(b, data, "_new", "BEFORE")
        cfg = b.js("return Module.FS.readFile('/saves/stock.cfg', { encoding: 'utf8' });")
        if cfg != " 1 \r\n 1 \r\n 0 \r\n 0 \r\n":
            raise Failure(f"stock.cfg under the new version reads {cfg!r}")
        note("slots 1 and 2 kept")
    finally:
        for line in b.console():
            print("console:", line)
        b.close()
        served.close()
        shutil.rmtree(old_folder, ignore_errors=True)
        shutil.rmtree(new_folder, ignore_errors=True)


# --- install ---------------------------------------------------------------------------------

def time_to_info(b, url):
    """Milliseconds from the start of the page's navigation to the information screen."""
    b.open(url)
    return b.driver.execute_async_script(f"""
        const done = arguments[arguments.length - 1];
        const c = {SCREEN};
        const look = () => {{
          const d = c.getImageData({INFO_PIXEL[0]}, {INFO_PIXEL[1]}, 1, 1).data;
          if (d[0] + d[1] + d[2] > 0) done(performance.now());
          else setTimeout(look, 2);
        }};
        look();""")


def install(site, data, out):
    served = Site(site.folder)
    b = Browser(out)
    try:
        cold = time_to_info(b, served.url)
        wait_kept(b)
        requests = list(served.sent)
        paths = [path for path, _, _ in requests]
        page_requests = requests[:paths.index("/sw.js") + 1] if "/sw.js" in paths else requests
        note(f"first visit: {len(page_requests)} requests, "
             f"{sum(s for _, _, s in page_requests)} bytes by the page; "
             f"{len(requests)} requests, {sum(s for _, _, s in requests)} bytes with the "
             f"worker's own (gzip copies served); the information screen after {cold:.0f} ms")
        for path, status, size in requests:
            print(f"  {status} {size:>8} {path}")
        if len(page_requests) > FIRST_VISIT_REQUESTS:
            raise Failure(f"the first visit makes {len(page_requests)} requests before the "
                          f"information screen, not at most {FIRST_VISIT_REQUESTS}")
        warm = time_to_info(b, served.url)
        note(f"time to the information screen: {cold:.0f} ms cold, {warm:.0f} ms warm")

        manifest = b.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const link = document.querySelector('link[rel=manifest]');"
            "fetch(link.href).then(r => r.json()).then(done, e => done(String(e)));")
        wrong = [f"{key} is {manifest.get(key)!r}" for key, ok in [
            ("name", lambda v: v == "stockgame"), ("short_name", bool),
            ("start_url", bool), ("display", lambda v: v in ("standalone", "fullscreen")),
            ("background_color", bool), ("theme_color", bool),
            ("orientation", lambda v: v is None)] if not ok(manifest.get(key))]
        sizes = sorted(icon["sizes"] for icon in manifest.get("icons", []))
        if sizes != ["192x192", "512x512"]:
            wrong.append(f"the icons are {sizes}")
        if wrong:
            raise Failure("manifest: " + "; ".join(wrong))
        for icon in manifest["icons"]:
            natural = b.driver.execute_async_script(
                "const done = arguments[arguments.length - 1]; const i = new Image();"
                "i.onload = () => done(i.naturalWidth + 'x' + i.naturalHeight);"
                "i.onerror = () => done('none'); i.src = arguments[0];", icon["src"])
            if natural != icon["sizes"]:
                raise Failure(f"icon {icon['src']} loads as {natural}, not {icon['sizes']}")
        note(f"manifest: display {manifest['display']}, icons {', '.join(sizes)} load")

        worker = b.js("return navigator.serviceWorker.controller &&"
                      " navigator.serviceWorker.controller.scriptURL;")
        if not worker or not worker.endswith("/sw.js"):
            raise Failure(f"the page is controlled by {worker!r}")
        errors = b.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        if errors.get("installabilityErrors"):
            raise Failure(f"Chromium would not install it: {errors['installabilityErrors']}")
        note(f"controlled by {worker}; Chromium finds it installable")

        link = b.js("const a = document.querySelector('#manual a');"
                    "return a && [a.getAttribute('href'), a.target, a.rel];")
        if not link or link[1:] != ["_blank", "noopener"] or not link[0].endswith(".html"):
            raise Failure(f"the manual's link is {link!r}")
        game = b.driver.current_window_handle
        b.driver.find_element("css selector", "#manual a").click()
        deadline = time.time() + TIMEOUT_S
        while len(b.driver.window_handles) < 2 and time.time() < deadline:
            time.sleep(0.1)
        tabs = [h for h in b.driver.window_handles if h != game]
        if not tabs:
            raise Failure("the manual opened in no tab of its own")
        b.driver.switch_to.window(tabs[0])
        wait_for(b, "return document.readyState === 'complete' && document.images.length > 0 &&"
                    " Array.from(document.images).every(i => i.complete && i.naturalWidth > 0);",
                 "the manual's page with its pictures did not load")
        title = b.js("return document.title;")
        b.driver.switch_to.window(game)
        if not b.js("return !!window.Module && !!window.stockgameBuild;"):
            raise Failure("the game's tab lost the game")
        note(f"the manual {title!r} in a tab of its own, its pictures loaded; the game plays on")
    finally:
        for line in b.console():
            print("console:", line)
        b.close()
        served.close()


# --- drawing -------------------------------------------------------------------------------

# A browser that does not honour a desynchronized canvas, as Firefox and Safari do not.
REFUSE_DESYNCHRONIZED = """
const realGetContext = HTMLCanvasElement.prototype.getContext;
HTMLCanvasElement.prototype.getContext = function (kind, options) {
  const context = realGetContext.call(this, kind, options);
  if (context && kind === '2d') {
    const attributes = context.getContextAttributes();
    context.getContextAttributes = () => ({ ...attributes, desynchronized: false });
  }
  return context;
};"""
# A browser without an OffscreenCanvas to hand the drawing to either.
REFUSE_OFFSCREEN = REFUSE_DESYNCHRONIZED + """
delete window.OffscreenCanvasRenderingContext2D;"""
# What the page asked of each 2D context it took, in window.contextOptions.
RECORD_OPTIONS = """
window.contextOptions = [];
for (const kind of [HTMLCanvasElement, window.OffscreenCanvas]) {
  if (!kind) continue;
  const realGetContext = kind.prototype.getContext;
  kind.prototype.getContext = function (type, options) {
    if (type === '2d') window.contextOptions.push(options || {});
    return realGetContext.call(this, type, options);
  };
}"""
# The engine whose canvas lives in the processor's memory: WebKitGTK's software compositor
# otherwise draws the canvas's own layer again whole at every step, while Chromium pays for it.
KEPT_CANVAS_ENGINE = "webkit"
# The ways the page draws its screen, by the context it draws with (the canvas's own, or an
# OffscreenCanvas the canvas hands its drawing to): the script that makes a browser that would
# take the other way take this one, and the context's kind.
WAYS = {"canvas": (REFUSE_OFFSCREEN, "CanvasRenderingContext2D"),
        "offscreen": (REFUSE_DESYNCHRONIZED, "OffscreenCanvasRenderingContext2D")}


def shown_on_page(b, out, name):
    """The picture as the page shows it: the canvas shown at twice its size (so that every game
    pixel is two by two on the page), a screenshot of its box, one pixel of each two by two,
    as W*H (r, g, b) tuples."""
    box = b.js_async("""
        const done = arguments[arguments.length - 1];
        const canvas = document.getElementById('screen');
        canvas.style.width = '640px';
        canvas.style.height = '400px';
        const frames = then => requestAnimationFrame(() => requestAnimationFrame(then));
        frames(() => {
          // on whole pixels of the page, where the centring left it between two
          const r = canvas.getBoundingClientRect();
          canvas.style.position = 'relative';
          canvas.style.left = (Math.ceil(r.left) - r.left) + 'px';
          canvas.style.top = (Math.ceil(r.top) - r.top) + 'px';
          frames(() => {
            const r = canvas.getBoundingClientRect();
            done([r.left, r.top, r.width, r.height]);
          });
        });""")
    path = os.path.join(out, name + "_page.png")
    with open(path, "wb") as f:
        f.write(b.screenshot(box))
    raw = subprocess.run(["convert", path, "-sample", f"{W}x{H}!", "-depth", "8", "rgb:-"],
                         check=True, stdout=subprocess.PIPE).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, W * H * 3, 3)]


def drawing(site, data, out):
    """The page shows what the game drew, in each way this browser's page draws: the one it
    takes by itself (the canvas's own context in Chromium, which honours a desynchronized
    canvas, and in WebKit, which says it does; an OffscreenCanvas in Firefox) and the other one
    where the browser has both (Chromium on the OffscreenCanvas a browser that does not honour
    a desynchronized canvas gets): the main menu pixel for pixel on the page, the ticker at its
    pace; the context asked to live in the processor's memory in WebKit alone."""
    ways = engine_class().DRAWS
    for way in ways:
        before_page, expected = WAYS[way]
        b = Browser(out, before_page=RECORD_OPTIONS + (before_page if way != ways[0] else ""))
        try:
            b.open(site.url)
            kind = b.js("return Module.page.screen.constructor.name;")
            if kind != expected:
                raise Failure(f"{way}: the page draws with a {kind}, not a {expected}")
            kept = b.js("return window.contextOptions.map(o => !!o.willReadFrequently);")
            if kept[-1:] != [browser.engine == KEPT_CANVAS_ENGINE]:
                raise Failure(f"{way}: the page's contexts in {browser.engine} are asked to "
                              f"live in the processor's memory: {kept}")
            menu = to_main_menu(b, data, "_" + way)
            shown = shown_on_page(b, out, "menu_" + way)
            wrong = [i for i in range(W * H) if shown[i] != menu[i]]
            if wrong:
                raise Failure(f"{way}: {len(wrong)} pixels on the page differ from the canvas, "
                              f"first at {(wrong[0] % W, wrong[0] // W)}")
            new_game(b)
            b.press("i")
            check_ticker_pace(b)
            note(f"{way}: the menu on the page as drawn, the ticker at its pace")
        finally:
            b.close()


# --- cost ------------------------------------------------------------------------------------

# What this browser charges for any strip of a canvas changed 25 times a second, whoever draws
# it: a page of the game's layout whose canvas gets a 320x7 strip every 40 ms (every INTERVAL
# ms; with DRAW false the timer runs and nothing changes), drawn in one of the ways a canvas
# offers, with none of the game page's own requests: on the canvas's own context
# ("plain"), on a desynchronized one ("desynchronized", a plain one where the browser does not
# honour that), on an OffscreenCanvas the canvas hands its drawing to ("offscreen"), or on one
# asked to live in the processor's memory ("kept", as the page draws for WebKit).
STRIP_PAGE = """<!doctype html><html><body style="margin:0;height:100vh;display:flex;
align-items:center;justify-content:center;background:#000">
<canvas width="320" height="200" style="width:min(100vw,133vh);height:min(75vw,100vh);
image-rendering:pixelated"></canvas><script>
const way = 'WAY';
const canvas = document.querySelector('canvas');
const c = way === 'offscreen' ? canvas.transferControlToOffscreen().getContext('2d') :
  canvas.getContext('2d', way === 'desynchronized' ? { desynchronized: true } :
                          way === 'kept' ? { willReadFrequently: true } : {});
const strip = new ImageData(320, 7);
let n = 0;
setInterval(() => {
  n++;
  for (let i = 0; i < strip.data.length; i += 4) {
    strip.data[i] = (i + 8 * n) & 255;
    strip.data[i + 3] = 255;
  }
  if (DRAW) c.putImageData(strip, 0, 11);
}, INTERVAL);
</script></body></html>
"""
# The ways a bare strip is drawn to find what a browser charges at least; Chromium's cheapest
# is the desynchronized canvas.
FLOOR_WAYS = ("plain", "desynchronized", "offscreen")


def strip_page(interval_ms=40, draw=True, way="desynchronized"):
    return (STRIP_PAGE.replace("INTERVAL", str(interval_ms)).replace("DRAW", str(draw).lower())
            .replace("WAY", way))


@contextlib.contextmanager
def own_page(out, html):
    """A browser on a page of our own, served from a scratch folder while it is open."""
    folder = tempfile.mkdtemp(prefix="stockgame-strip.")
    with open(os.path.join(folder, "index.html"), "w") as f:
        f.write(html)
    site = Site(folder)
    b = Browser(out)
    try:
        b.open(site.url)
        yield b
    finally:
        b.close()
        site.close()
        shutil.rmtree(folder, ignore_errors=True)


def page_shares(out, html, seconds):
    """The (renderer, whole browser, seconds) shares of a page of our own over the two halves
    of `seconds`, after it settled."""
    with own_page(out, html) as b:
        time.sleep(SETTLE_S)
        return [processor_share(b, seconds / 2) for _ in range(2)]


SETTLE_S = 5


def cost(site, data, out, seconds=30.0):
    """The goals hold for every waiting screen. A running ticker's cost is set beside that of
    the bare strip page in the same browser: the game may add at most the goals' figures to it
    (the goals themselves are printed, met or not). Each figure is the cheaper of two halves of
    `seconds`: a steady cost shows in both, the browser's own housekeeping now and then (a
    collection, a purge of its caches) lands in one."""
    rows, wrong = [], []

    def report(screen, shares):
        tab, whole, elapsed = min(shares)
        rows.append((screen, tab, whole))
        print(f"{screen}: the renderer {tab:.2f}% of one core, the whole browser {whole:.2f}% "
              f"({elapsed:.1f} s, the cheaper of {', '.join(f'{t:.2f}%' for t, _, _ in shares)}"
              f"; load average {load_average()})", flush=True)
        return tab, whole

    def measure(b, screen):
        time.sleep(SETTLE_S)
        return report(screen, [processor_share(b, seconds / 2) for _ in range(2)])

    strip_tab, strip_whole = report("a bare canvas strip, 25 steps a second",
                                    page_shares(out, strip_page(), seconds))
    b = Browser(out)
    try:
        b.open(site.url)
        to_main_menu(b, data)
        for screen in ("main menu", "game screen, ticker off"):
            if screen != "main menu":
                new_game(b)
            tab, _ = measure(b, screen)
            if tab > WAITING_LIMIT:
                wrong.append(f"{screen}: the renderer takes {tab:.2f}%, not at most "
                             f"{WAITING_LIMIT}%")
        b.press("i")
        check_ticker_pace(b)
        tab, whole = measure(b, "game screen, ticker running")
        print(f"the ticker's goals: the renderer {tab:.2f}% against {TICKER_LIMIT}%, the "
              f"browser {whole:.2f}% against {TICKER_BROWSER_LIMIT}% "
              f"({'met' if tab <= TICKER_LIMIT and whole <= TICKER_BROWSER_LIMIT else 'not met'})"
              f"; the game's own share above the bare strip: {tab - strip_tab:.2f}% and "
              f"{whole - strip_whole:.2f}%")
        if tab - strip_tab > TICKER_LIMIT:
            wrong.append(f"the ticker costs the renderer {tab - strip_tab:.2f}% more than a bare "
                         f"strip, not at most {TICKER_LIMIT}%")
        if whole - strip_whole > TICKER_BROWSER_LIMIT:
            wrong.append(f"the ticker costs the browser {whole - strip_whole:.2f}% more than a "
                         f"bare strip, not at most {TICKER_BROWSER_LIMIT}%")
    finally:
        b.close()
    print("| screen | renderer | whole browser |\n|---|---|---|")
    for screen, tab, whole in rows:
        print(f"| {screen} | {tab:.2f} % | {whole:.2f} % |")
    if wrong:
        raise Failure("; ".join(wrong))


# Changes a second of the bare strip page in the floor benchmark.
FLOOR_RATES = (5, 12.5, 25, 50)


def floor(site, data, out, seconds=30.0):
    """A benchmark, not a test: what this browser charges a page of ours for nothing but a
    timer, and for a desynchronized canvas strip changed 5 to 50 times a second (and 25 times
    in the other ways of drawing), to set the ticker's cost beside. `site` and `data` are not
    used."""
    print("| page | renderer | whole browser | renderer a change | browser a change |")
    print("|---|---|---|---|---|")
    tab, whole, _ = min(page_shares(out, strip_page(40, draw=False), seconds))
    print(f"| a timer 25 times a second, nothing drawn | {tab:.2f} % | {whole:.2f} % | | |",
          flush=True)
    for rate, way in [(rate, "desynchronized") for rate in FLOOR_RATES] + \
            [(25, way) for way in FLOOR_WAYS + ("kept",) if way != "desynchronized"]:
        tab, whole, _ = min(page_shares(out, strip_page(1000 / rate, way=way), seconds))
        print(f"| a strip {rate:g} times a second, {way} | {tab:.2f} % | {whole:.2f} % "
              f"| {10 * tab / rate:.2f} ms | {10 * whole / rate:.2f} ms |", flush=True)
    print(f"(load average {load_average()})")


SCENARIOS = {"offline": offline, "update": update, "install": install, "drawing": drawing,
             "cost": cost}

if __name__ == "__main__":
    sys.exit(run(sys.argv, SCENARIOS, __doc__, by_hand={"floor": floor}))
